#pragma once
// The direction of a linear gradient made from a rectangle.

namespace System::Drawing::Drawing2D {

enum class LinearGradientMode : int {
    Horizontal = 0,
    Vertical = 1,
    ForwardDiagonal = 2,
    BackwardDiagonal = 3,
};

}  // namespace System::Drawing::Drawing2D
