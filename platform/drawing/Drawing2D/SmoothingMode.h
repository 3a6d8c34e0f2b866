#pragma once
// Whether lines, curves and fill edges are antialiased (AntiAlias and HighQuality) or not.

namespace System::Drawing::Drawing2D {

enum class SmoothingMode : int {
    Invalid = -1,
    Default = 0,
    HighSpeed = 1,
    HighQuality = 2,
    None = 3,
    AntiAlias = 4,
};

}  // namespace System::Drawing::Drawing2D
