#pragma once
// The setter contract that the library's controls share: a setter compares
// the new value with the stored one; an equal value changes nothing, a
// different one is stored and the control is invalidated. Every control
// setter of the library that follows the contract goes through Store, so
// that the comparison (colours compare with colour inequality, shared
// objects by reference) and the repaint are written once.
//
// A setter with more to do (tell the shadow, re-place children, keep a
// range) runs the extra steps when Store returns true.
#include <utility>

#include "platform/forms/Control.h"
#include "platform/forms/Detail/StoreAndInvalidate.h"

namespace Orva::Qiv::WinForms::Helpers {

class ControlProperty {
public:
    ControlProperty() = delete;

    // Stores a value that differs from `field` and invalidates `control`;
    // returns whether it did.
    template <class T, class V>
    static bool Store(System::Windows::Forms::Control& control, T& field, V&& value) {
        return Store(&control, field, std::forward<V>(value));
    }
    // The same for an object that repaints the control it belongs to (a
    // state or decoration object): without one it only stores.
    template <class T, class V>
    static bool Store(System::Windows::Forms::Control* control, T& field, V&& value) {
        return System::Windows::Forms::Detail::StoreAndInvalidate(control, field, std::forward<V>(value));
    }
};

}  // namespace Orva::Qiv::WinForms::Helpers
