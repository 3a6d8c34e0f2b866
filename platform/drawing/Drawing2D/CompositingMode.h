#pragma once
// SourceOver blends with what is below; SourceCopy replaces it.

namespace System::Drawing::Drawing2D {

enum class CompositingMode : int {
    SourceOver = 0,
    SourceCopy = 1,
};

}  // namespace System::Drawing::Drawing2D
