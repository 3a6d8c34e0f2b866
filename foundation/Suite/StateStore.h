#pragma once
// The setter rule of the state objects: a value that differs from the stored
// one is stored and repaints the owning control, when there is one.
#include <utility>

#include "platform/forms/Control.h"

namespace Orva::Qiv::WinForms::Suite::Detail {

template <class T, class U>
bool StoreAndInvalidate(T& field, U&& value, System::Windows::Forms::Control* parent) {
    if (field == value) return false;
    field = std::forward<U>(value);
    if (parent) parent->Invalidate();
    return true;
}

}  // namespace Orva::Qiv::WinForms::Suite::Detail
