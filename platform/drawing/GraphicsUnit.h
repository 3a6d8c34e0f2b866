#pragma once
// Units of measure for images and fonts.

namespace System::Drawing {

enum class GraphicsUnit : int {
    World = 0,
    Display = 1,
    Pixel = 2,
    Point = 3,
    Inch = 4,
    Document = 5,
    Millimeter = 6,
};

}  // namespace System::Drawing
