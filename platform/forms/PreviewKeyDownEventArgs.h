#pragma once
// Raised before a key goes through the dialog-key processing; setting
// IsInputKey sends the key straight to the control (as if IsInputKey had
// answered true).
#include "platform/forms/Keys.h"
#include "platform/system/Event.h"

namespace System::Windows::Forms {

class PreviewKeyDownEventArgs : public System::EventArgs {
public:
    explicit PreviewKeyDownEventArgs(Keys keyData) : keyData_(keyData) {}

    Keys GetKeyData() const { return keyData_; }
    Keys GetKeyCode() const { return keyData_ & Keys::KeyCode; }
    Keys GetModifiers() const { return keyData_ & Keys::Modifiers; }
    int GetKeyValue() const { return static_cast<int>(keyData_ & Keys::KeyCode); }
    bool GetShift() const { return HasFlag(keyData_, Keys::Shift); }
    bool GetControl() const { return HasFlag(keyData_, Keys::Control); }
    bool GetAlt() const { return HasFlag(keyData_, Keys::Alt); }
    bool GetIsInputKey() const { return isInputKey_; }
    void SetIsInputKey(bool value) { isInputKey_ = value; }

private:
    Keys keyData_;
    bool isInputKey_ = false;
};

}  // namespace System::Windows::Forms
