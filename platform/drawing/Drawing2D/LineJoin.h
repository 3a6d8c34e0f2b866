#pragma once
// How consecutive segments of a stroke are joined.

namespace System::Drawing::Drawing2D {

enum class LineJoin : int {
    Miter = 0,
    Bevel = 1,
    Round = 2,
    MiterClipped = 3,
};

}  // namespace System::Drawing::Drawing2D
