/*
 * Holds a gradient's colour stops as two parallel public vectors, so whoever fills them keeps
 * index i in both for the same stop.
 */
#pragma once
// A multi-colour gradient: Colors[i] at Positions[i] (0..1, first 0, last 1).
#include <vector>

#include "platform/drawing/Color.h"

namespace System::Drawing::Drawing2D {

class ColorBlend {
public:
    ColorBlend() : ColorBlend(1) {}
    // A zero or negative count gives two empty vectors; otherwise each position starts at 0 until
    // the caller sets it.
    explicit ColorBlend(int count) : Colors(count > 0 ? count : 0), Positions(count > 0 ? count : 0, 0.0f) {}
    ColorBlend(std::vector<Color> colors, std::vector<float> positions)
        : Colors(std::move(colors)), Positions(std::move(positions)) {}

    const std::vector<Color>& GetColors() const { return Colors; }
    const std::vector<float>& GetPositions() const { return Positions; }
    void SetColors(std::vector<Color> v) { Colors = std::move(v); }
    void SetPositions(std::vector<float> v) { Positions = std::move(v); }

    std::vector<Color> Colors;
    std::vector<float> Positions;
};

}  // namespace System::Drawing::Drawing2D
