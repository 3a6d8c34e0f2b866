#pragma once
// The quality of compositing; kept for the caller, Cairo composites the same way for all values.

namespace System::Drawing::Drawing2D {

enum class CompositingQuality : int {
    Invalid = -1,
    Default = 0,
    HighSpeed = 1,
    HighQuality = 2,
    GammaCorrected = 3,
    AssumeLinear = 4,
};

}  // namespace System::Drawing::Drawing2D
