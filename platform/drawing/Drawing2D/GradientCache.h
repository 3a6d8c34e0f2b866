#pragma once
// The gradient raster cache. Pixman computes gradients per pixel (slowly
// for diagonal ones), and controls fill the same gradient shapes on every
// paint. So a gradient fill is rendered once into an image surface the size
// of the fill's device extents, and later fills with the same key are a
// plain copy of that raster. The key holds everything that decides the
// pixels: raster size, the device transform, the device-space path, fill
// rule and antialiasing, and the brush's own description (angle or mode,
// rectangle, colours, blend, wrap mode). Graphics takes the transform and the
// path relative to the raster's device origin, so the same fill at another
// whole-pixel position (a row of equal controls) is served by one raster.
// The raster is rendered with the same transform and path as a direct fill,
// moved by whole pixels, so a hit gives exactly the pixels the computed
// pattern gives.
// A small LRU (at most MaxEntries rasters and MaxBytes in all); all methods
// are thread-safe, so back buffers painted on several threads may share it.
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace System::Drawing::Drawing2D {

class GradientCache {
public:
    static constexpr std::size_t MaxEntries = 64;
    static constexpr std::size_t MaxBytes = 32u << 20;
    // Fills outside this pixel range are computed directly.
    static constexpr std::int64_t MinPixels = 64;
    static constexpr std::int64_t MaxPixels = 4 << 20;

    struct Key {
        cairo_rectangle_int_t rect{};  // the raster's size (and the device offset it is rendered at)
        std::vector<double> data;      // transform, path, fill settings and brush description
        bool operator==(const Key& o) const {
            return rect.x == o.rect.x && rect.y == o.rect.y && rect.width == o.rect.width &&
                   rect.height == o.rect.height && data == o.data;
        }
    };

    static GradientCache& Instance();

    // A new reference to the raster for key (an ARGB32 surface of
    // key.rect's size whose pixel (0, 0) is device pixel (rect.x, rect.y)).
    // On a miss, render is called with a context on a new raster whose
    // device space matches the target's; the raster is then kept.
    cairo_surface_t* Get(const Key& key, const std::function<void(cairo_t*)>& render);

    void Clear();
    void SetEnabled(bool enabled);
    bool IsEnabled() const;
    std::size_t Hits() const;
    std::size_t Misses() const;
    std::size_t Count() const;

private:
    GradientCache() = default;
    struct Impl;
    Impl& impl() const;
};

}  // namespace System::Drawing::Drawing2D
