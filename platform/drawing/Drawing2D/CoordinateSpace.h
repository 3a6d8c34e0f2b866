#pragma once
// A coordinate space of a Graphics.

namespace System::Drawing::Drawing2D {

enum class CoordinateSpace : int {
    World = 0,
    Page = 1,
    Device = 2,
};

}  // namespace System::Drawing::Drawing2D
