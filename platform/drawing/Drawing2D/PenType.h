#pragma once
// The kind of fill a pen strokes with.

namespace System::Drawing::Drawing2D {

enum class PenType : int {
    SolidColor = 0,
    HatchFill = 1,
    TextureFill = 2,
    PathGradient = 3,
    LinearGradient = 4,
};

}  // namespace System::Drawing::Drawing2D
