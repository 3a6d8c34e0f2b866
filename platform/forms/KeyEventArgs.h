#pragma once
// A key that went down or up, with the modifiers held at the time.
// Handled stops the default processing of the key; SuppressKeyPress also
// drops the character the key would type (KeyPress is not raised).
#include "platform/forms/Keys.h"
#include "platform/system/Event.h"

namespace System::Windows::Forms {

class KeyEventArgs : public System::EventArgs {
public:
    explicit KeyEventArgs(Keys keyData) : keyData_(keyData) {}

    // The key code and the modifiers.
    Keys GetKeyData() const { return keyData_; }
    // The key code alone.
    Keys GetKeyCode() const { return keyData_ & Keys::KeyCode; }
    // The modifier bits alone.
    Keys GetModifiers() const { return keyData_ & Keys::Modifiers; }
    int GetKeyValue() const { return static_cast<int>(keyData_ & Keys::KeyCode); }
    bool GetShift() const { return HasFlag(keyData_, Keys::Shift); }
    bool GetControl() const { return HasFlag(keyData_, Keys::Control); }
    bool GetAlt() const { return HasFlag(keyData_, Keys::Alt); }

    bool GetHandled() const { return handled_; }
    void SetHandled(bool value) { handled_ = value; }
    bool GetSuppressKeyPress() const { return suppressKeyPress_; }
    // Also sets Handled.
    void SetSuppressKeyPress(bool value) {
        suppressKeyPress_ = value;
        handled_ = value;
    }

private:
    Keys keyData_;
    bool handled_ = false;
    bool suppressKeyPress_ = false;
};

}  // namespace System::Windows::Forms
