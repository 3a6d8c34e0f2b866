#pragma once
// Shared helpers of the text tests: the fixed face check, rendering into a
// white bitmap and the bounding box of the ink.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Text/FontConfiguration.h"

namespace TextTest {

using namespace System::Drawing;

// Exact widths hold only for the face the shipped configuration maps to.
#define ORVA_REQUIRE_NOTO_SANS()                                                                          \
    do {                                                                                                  \
        if (System::Drawing::Text::FontConfiguration::ResolvedFamily("Segoe UI") != "Noto Sans")        \
            GTEST_SKIP() << "Noto Sans (Debian package fonts-noto-core) is not installed; exact text "   \
                            "metrics cannot be checked";                                                  \
    } while (0)

struct InkBox {
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty when right < left
    bool Empty() const { return right < left; }
    int Width() const { return Empty() ? 0 : right - left + 1; }
    int Height() const { return Empty() ? 0 : bottom - top + 1; }
    double CentreX() const { return (left + right + 1) / 2.0; }
    double CentreY() const { return (top + bottom + 1) / 2.0; }
};

// Premultiplied ARGB32 pixel straight from the surface (the test draws opaque
// white backgrounds, so premultiplied equals straight).
inline std::uint32_t RawPixel(const Bitmap& bitmap, int x, int y) {
    cairo_surface_t* s = bitmap.GetNativeSurface();
    cairo_surface_flush(s);
    const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

// Pixels whose darkest channel is at least `threshold` below white count as ink.
inline InkBox FindInk(const Bitmap& bitmap, int threshold = 64) {
    InkBox box;
    box.left = bitmap.GetWidth();
    box.top = bitmap.GetHeight();
    for (int y = 0; y < bitmap.GetHeight(); ++y) {
        for (int x = 0; x < bitmap.GetWidth(); ++x) {
            std::uint32_t p = RawPixel(bitmap, x, y);
            int darkest = std::min({int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)});
            if (255 - darkest < threshold) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    if (box.right < 0) box = InkBox{};
    return box;
}

// A white bitmap with whatever `draw` paints on it.
inline std::unique_ptr<Bitmap> Render(int width, int height, const std::function<void(Graphics&)>& draw) {
    auto bitmap = std::make_unique<Bitmap>(width, height);
    {
        auto g = Graphics::FromImage(*bitmap);
        g->Clear(Color::White);
        draw(*g);
    }
    return bitmap;
}

}  // namespace TextTest
