#pragma once
// The type byte of each point of a GraphicsPath: the low three bits give the
// kind of point, the flags mark the last point of a closed figure.
#include <cstdint>

namespace System::Drawing::Drawing2D {

enum class PathPointType : std::uint8_t {
    Start = 0,
    Line = 1,
    Bezier = 3,
    Bezier3 = 3,
    PathTypeMask = 0x07,
    DashMode = 0x10,
    PathMarker = 0x20,
    CloseSubpath = 0x80,
};

}  // namespace System::Drawing::Drawing2D
