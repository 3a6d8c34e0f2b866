#pragma once
// How images are resampled when scaled or transformed.

namespace System::Drawing::Drawing2D {

enum class InterpolationMode : int {
    Invalid = -1,
    Default = 0,
    Low = 1,
    High = 2,
    Bilinear = 3,
    Bicubic = 4,
    NearestNeighbor = 5,
    HighQualityBilinear = 6,
    HighQualityBicubic = 7,
};

}  // namespace System::Drawing::Drawing2D
