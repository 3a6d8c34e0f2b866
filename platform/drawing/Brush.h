#pragma once
// The base of all brushes. A brush turns into a Cairo pattern that paints in
// the user space of the context it is set on; Graphics asks for a fill
// pattern with what it knows of the fill, so that a brush can align itself
// with device pixels.
#include <cairo.h>

#include <memory>
#include <vector>

namespace System::Drawing {

// What Graphics knows about one fill when it asks a brush for its pattern.
struct BrushFillInfo {
    cairo_matrix_t userToDevice;  // the context's matrix at fill time
    double pixelOffset = 0.0;     // the Graphics' device half-pixel offset (0.5 or 0)
};

class Brush {
public:
    virtual ~Brush() = default;
    virtual std::unique_ptr<Brush> Clone() const = 0;

    // A new pattern reference (the caller destroys it) in user-space
    // coordinates; nullptr when the brush paints nothing.
    virtual cairo_pattern_t* CreateNativePattern() const = 0;
    // The pattern for one fill; by default the plain pattern.
    virtual cairo_pattern_t* CreateFillPattern(const BrushFillInfo& info) const {
        (void)info;
        return CreateNativePattern();
    }
    // Gradient brushes, whose pattern is costly to rasterise, describe
    // everything that decides their pixels here and return true: Graphics then
    // renders a fill once and reuses the raster for an equal fill (the same
    // device path and description). Others return false.
    virtual bool AppendRasterCacheKey(std::vector<double>& key) const {
        (void)key;
        return false;
    }

protected:
    Brush() = default;
    Brush(const Brush&) = default;
    Brush& operator=(const Brush&) = default;
};

}  // namespace System::Drawing
