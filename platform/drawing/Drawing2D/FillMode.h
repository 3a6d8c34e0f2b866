#pragma once
// The fill rule: Alternate is even-odd, Winding is non-zero.

namespace System::Drawing::Drawing2D {

enum class FillMode : int {
    Alternate = 0,
    Winding = 1,
};

}  // namespace System::Drawing::Drawing2D
