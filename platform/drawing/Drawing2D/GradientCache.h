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
// A gradient brush filled under many different paths while the brush stays
// put (a block moving over a fixed gradient) would miss on every fill, so
// Graphics also keeps brush rasters here: the brush alone rendered over its
// own device-space rectangle, from which each such fill takes its pixels as
// an image source at a whole-pixel offset (see Graphics.cpp); a path filled
// twice in a row from it gets its own raster as before. Only brushes
// whose direct fill gives every pixel a value that does not depend on where
// Cairo starts a span get one (see there), so the pixels are the same.
//
// A small LRU (at most MaxEntries rasters and MaxBytes in all); all methods
// are thread-safe, so back buffers painted on several threads may share it.
//
// A second instance, CoverageMasks(), holds A8 coverage masks of
// antialiased solid path fills with curves (rounded tracks, thumbs, pills):
// Cairo tessellates and rasterises such a path on every paint, which costs
// far more than compositing a colour through a ready mask. The mask key has
// no colour, so hover and pressed colours share one mask. Graphics keys it by
// the device-space path relative to the mask's origin, fill rule,
// antialiasing and tolerance. The mask holds the same coverage as a direct
// fill, and the colour is applied so that the pixels are the same too: a
// translucent colour through cairo_mask_surface (the same blend a direct
// fill uses), an opaque one blended by Graphics itself with the rounding of
// Cairo's direct opaque fill (a mask composite would round edge pixels one
// level differently). An opaque fill on a target Graphics cannot blend into
// directly (not an image surface, or a clip that is not whole-pixel
// rectangles) is drawn directly. A mask is made only the second time a path
// is seen, so a one-off fill costs just its key.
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
        cairo_format_t format = CAIRO_FORMAT_ARGB32;  // A8 for coverage masks
        bool operator==(const Key& o) const {
            return format == o.format && rect.x == o.rect.x && rect.y == o.rect.y && rect.width == o.rect.width &&
                   rect.height == o.rect.height && data == o.data;
        }
    };

    static GradientCache& Instance();
    // The cache of A8 coverage masks of antialiased solid fills.
    static GradientCache& CoverageMasks();

    // A new reference to the raster for key (a surface of key.format and
    // key.rect's size whose pixel (0, 0) is device pixel (rect.x, rect.y)).
    // On a miss, render is called with a context on a new raster whose
    // device space matches the target's; the raster is then kept.
    cairo_surface_t* Get(const Key& key, const std::function<void(cairo_t*)>& render);
    // Like Get, but the first time a key is asked for nothing is rendered
    // and nullptr is returned (the caller draws directly); only the keys
    // seen at least twice are rendered and kept.
    cairo_surface_t* GetIfRepeated(const Key& key, const std::function<void(cairo_t*)>& render);
    // A hash of everything a key compares.
    static std::size_t Hash(const Key& key);
    // The kept raster for key as a new reference (a hit), or nullptr:
    // nothing is rendered and no miss is counted.
    cairo_surface_t* Find(const Key& key);

    void Clear();
    void SetEnabled(bool enabled);
    bool IsEnabled() const;
    std::size_t Hits() const;
    std::size_t Misses() const;
    std::size_t Count() const;

private:
    struct Impl;
    GradientCache();
    // The kept raster for key, moved to the front, as a new reference; null
    // when there is none. Called with the lock held.
    static cairo_surface_t* FindKept(Impl& m, const Key& key);
    // Renders the raster for key and keeps it (a miss already counted).
    cairo_surface_t* Render(const Key& key, const std::function<void(cairo_t*)>& render);
    Impl& impl() const { return *impl_; }
    Impl* impl_;  // lives for the process; rasters may be drawn during static teardown
};

}  // namespace System::Drawing::Drawing2D
