#pragma once
// The keys that move a focus through rows, items or text: the four arrows,
// Page Up and Page Down, Home and End. The list-like controls and the text
// boxes take them as input instead of letting the dialog move the focus.
#include "platform/forms/Keys.h"

namespace System::Windows::Forms::Detail {

// True when the key code of keyData (modifiers are not looked at) is one of
// the arrows, Page Up, Page Down, Home or End.
inline bool IsNavigationKey(Keys keyData) {
    switch (keyData & Keys::KeyCode) {
        case Keys::Up:
        case Keys::Down:
        case Keys::Left:
        case Keys::Right:
        case Keys::PageUp:
        case Keys::PageDown:
        case Keys::Home:
        case Keys::End: return true;
        default: return false;
    }
}

}  // namespace System::Windows::Forms::Detail
