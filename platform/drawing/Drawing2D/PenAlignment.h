#pragma once
// Where a stroke lies relative to the outline of a closed figure.

namespace System::Drawing::Drawing2D {

enum class PenAlignment : int {
    Center = 0,
    Inset = 1,
    Outset = 2,
    Left = 3,
    Right = 4,
};

}  // namespace System::Drawing::Drawing2D
