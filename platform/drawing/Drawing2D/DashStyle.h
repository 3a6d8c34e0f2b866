#pragma once
// The dash pattern of a pen; lengths are multiples of the pen width.

namespace System::Drawing::Drawing2D {

enum class DashStyle : int {
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    Custom = 5,
};

}  // namespace System::Drawing::Drawing2D
