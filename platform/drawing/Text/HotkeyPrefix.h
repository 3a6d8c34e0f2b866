#pragma once
// What an '&' in drawn text does: nothing (None), underline the next character
// (Show) or disappear without underlining (Hide). "&&" is one '&' in Show and Hide.

namespace System::Drawing::Text {

enum class HotkeyPrefix : int {
    None = 0,
    Show = 1,
    Hide = 2,
};

}  // namespace System::Drawing::Text
