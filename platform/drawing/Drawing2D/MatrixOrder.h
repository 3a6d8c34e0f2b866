#pragma once
// Prepend applies a new transform before the existing one (in user space); Append after it (in device space).

namespace System::Drawing::Drawing2D {

enum class MatrixOrder : int {
    Prepend = 0,
    Append = 1,
};

}  // namespace System::Drawing::Drawing2D
