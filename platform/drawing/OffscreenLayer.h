#pragma once
// Sizing of off-screen layers (back buffers, layers a control paints into and
// then composites): a layer covers only the part of what it is for that can
// show, and never more than a surface can hold, so that a control of any size
// paints what it can instead of failing to allocate its layer.
//
//     Rectangle area = OffscreenLayer::Bounds(wholeControl, OffscreenLayer::VisibleBounds(g));
//     if (auto layer = OffscreenLayer::Create(area)) { ... paint at -area.X, -area.Y, then draw it at area ... }
#include <cstdint>
#include <memory>

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/Rectangle.h"

namespace System::Drawing {

class OffscreenLayer {
public:
    // Largest side and area of a layer: 32767 pixels (Cairo's limit), and
    // 32 Mi pixels (128 MiB), more than any screen shows at once.
    static constexpr int MaxSide = Image::GetMaxDimension();
    static constexpr std::int64_t MaxPixels = std::int64_t{1} << 25;

    // The part of `wanted` that a layer must cover for what `visible` lets
    // through: their intersection, cut from its far sides to MaxSide and
    // MaxPixels (the top-left corner stays). Width and height 0 when nothing
    // shows.
    static Rectangle Bounds(const Rectangle& wanted, const Rectangle& visible);
    // Bounds(wanted, wanted): the layer for something painted whole.
    static Rectangle Bounds(const Rectangle& wanted) { return Bounds(wanted, wanted); }

    // What a graphics can still change, in its own coordinates: its visible
    // clip rounded out to whole pixels (saturated for an unbounded clip).
    static Rectangle VisibleBounds(const Graphics& graphics);

    // A transparent ARGB bitmap of the size of `bounds`, or null when bounds
    // is empty. bounds normally comes from Bounds(), so it always fits.
    static std::unique_ptr<Bitmap> Create(const Rectangle& bounds);
};

}  // namespace System::Drawing
