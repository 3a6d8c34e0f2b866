#pragma once
// The cap drawn at both ends of every dash.

namespace System::Drawing::Drawing2D {

enum class DashCap : int {
    Flat = 0,
    Round = 2,
    Triangle = 3,
};

}  // namespace System::Drawing::Drawing2D
