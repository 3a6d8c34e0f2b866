#pragma once
// From X key symbols and modifier state to the forms layer's Keys.
#include <string>

#include "platform/forms/Keys.h"

namespace System::Windows::Forms {

class X11Keys {
public:
    X11Keys() = delete;

    // The key code of a key symbol; Keys::None for one without a code.
    static Keys FromKeySym(unsigned long keysym);
    // True for the keypad's key symbols, whose meaning follows Num Lock.
    static bool IsKeypad(unsigned long keysym);
    // Shift, Control and Alt from an X event's modifier state.
    static Keys ModifiersFromState(unsigned int state);
    // The modifier a key code holds (Keys::ShiftKey: Keys::Shift), or None.
    static Keys ModifierOfKey(Keys keyCode);
    // The text a key typed: XLookupString's Latin-1 bytes, or the code point
    // of a Unicode key symbol, as UTF-8. Delete types nothing.
    static std::string TextOf(unsigned long keysym, const char* latin1, int length);
};

}  // namespace System::Windows::Forms
