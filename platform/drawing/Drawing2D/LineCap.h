#pragma once
// The cap drawn at the start or end of an open figure.

namespace System::Drawing::Drawing2D {

enum class LineCap : int {
    Flat = 0,
    Square = 1,
    Round = 2,
    Triangle = 3,
    NoAnchor = 0x10,
    SquareAnchor = 0x11,
    RoundAnchor = 0x12,
    DiamondAnchor = 0x13,
    ArrowAnchor = 0x14,
    Custom = 0xff,
    AnchorMask = 0xf0,
};

}  // namespace System::Drawing::Drawing2D
