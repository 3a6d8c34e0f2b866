#pragma once
// The setter contract of the controls, written once for the platform and the
// library: a value equal to the stored one changes nothing; a different one
// is stored and the control (when there is one) is invalidated. Returns
// whether it stored, so a setter with more to do runs it only then. The
// library's Helpers::ControlProperty::Store is this function.
#include <utility>

#include "platform/forms/Control.h"

namespace System::Windows::Forms::Detail {

template <class T, class V>
bool StoreAndInvalidate(Control* control, T& field, V&& value) {
    if (field == value) return false;
    field = std::forward<V>(value);
    if (control) control->Invalidate();
    return true;
}

}  // namespace System::Windows::Forms::Detail
