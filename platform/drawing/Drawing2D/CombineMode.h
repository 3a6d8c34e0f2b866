#pragma once
// How a new area combines with a region or clip.

namespace System::Drawing::Drawing2D {

enum class CombineMode : int {
    Replace = 0,
    Intersect = 1,
    Union = 2,
    Xor = 3,
    Exclude = 4,
    Complement = 5,
};

}  // namespace System::Drawing::Drawing2D
