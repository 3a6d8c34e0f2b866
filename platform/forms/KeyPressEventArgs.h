#pragma once
// A character typed on the keyboard, as a Unicode code point (control
// characters included: '\r' for Enter, '\b' for Backspace, 1 for Ctrl+A).
#include "platform/system/Event.h"

namespace System::Windows::Forms {

class KeyPressEventArgs : public System::EventArgs {
public:
    explicit KeyPressEventArgs(char32_t keyChar) : keyChar_(keyChar) {}

    char32_t GetKeyChar() const { return keyChar_; }
    // A handler may replace the character before the control sees it.
    void SetKeyChar(char32_t value) { keyChar_ = value; }
    bool GetHandled() const { return handled_; }
    void SetHandled(bool value) { handled_ = value; }

private:
    char32_t keyChar_;
    bool handled_ = false;
};

}  // namespace System::Windows::Forms
