#pragma once
// Where pixel centres lie: at integer coordinates (Default, HighSpeed, None) or at half-pixels (Half, HighQuality).

namespace System::Drawing::Drawing2D {

enum class PixelOffsetMode : int {
    Invalid = -1,
    Default = 0,
    HighSpeed = 1,
    HighQuality = 2,
    None = 3,
    Half = 4,
};

}  // namespace System::Drawing::Drawing2D
