/*
 * Sizes and allocates off-screen layers: VisibleBounds turns a clip into whole pixels, Bounds cuts
 * the wanted area to it and to the size limits, and Create makes the bitmap.
 */
#include "platform/drawing/OffscreenLayer.h"

#include <algorithm>
#include <cmath>

#include "platform/drawing/Detail/Saturate.h"

namespace System::Drawing {

Rectangle OffscreenLayer::Bounds(const Rectangle& wanted, const Rectangle& visible) {
    Rectangle r = Rectangle::Intersect(wanted, visible);
    if (r.Width <= 0 || r.Height <= 0) return Rectangle(r.X, r.Y, 0, 0);
    r.Width = std::min(r.Width, MaxSide);
    r.Height = std::min(r.Height, MaxSide);
    // The side limit alone still allows about 1 Gi pixels. For 32767 x 32767 the height drops to
    // 33554432 / 32767 = 1024; the width is kept.
    if (static_cast<std::int64_t>(r.Width) * r.Height > MaxPixels)
        r.Height = static_cast<int>(std::max<std::int64_t>(1, MaxPixels / r.Width));
    return r;
}

Rectangle OffscreenLayer::VisibleBounds(const Graphics& graphics) {
    const RectangleF v = graphics.GetVisibleClipBounds();
    // Rounding outwards keeps partly covered edge pixels: a clip from 0.5 to 10.5 becomes 0 to 11.
    const double left = std::floor(v.X), top = std::floor(v.Y);
    const double right = std::ceil(static_cast<double>(v.X) + v.Width);
    const double bottom = std::ceil(static_cast<double>(v.Y) + v.Height);
    const int x = Detail::SaturateToInt(left), y = Detail::SaturateToInt(top);
    return Rectangle(x, y, Detail::SaturateToInt(std::max(0.0, right - x)),
                     Detail::SaturateToInt(std::max(0.0, bottom - y)));
}

std::unique_ptr<Bitmap> OffscreenLayer::Create(const Rectangle& bounds) {
    if (bounds.Width <= 0 || bounds.Height <= 0) return nullptr;
    return std::make_unique<Bitmap>(bounds.Width, bounds.Height);
}

}  // namespace System::Drawing
