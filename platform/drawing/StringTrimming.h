#pragma once
// How a line that does not fit its layout rectangle is cut.

namespace System::Drawing {

enum class StringTrimming : int {
    None = 0,
    Character = 1,
    Word = 2,
    EllipsisCharacter = 3,
    EllipsisWord = 4,
    EllipsisPath = 5,
};

}  // namespace System::Drawing
