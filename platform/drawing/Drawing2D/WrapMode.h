#pragma once
// How a brush repeats beyond its own area.

namespace System::Drawing::Drawing2D {

enum class WrapMode : int {
    Tile = 0,
    TileFlipX = 1,
    TileFlipY = 2,
    TileFlipXY = 3,
    Clamp = 4,
};

}  // namespace System::Drawing::Drawing2D
