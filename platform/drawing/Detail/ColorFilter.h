#pragma once
// A colour filter for a Graphics: every colour on its way to the surface
// (a solid brush or pen, a gradient's stops, a texture's pixels, text, Clear,
// an image) goes through a colour matrix that maps the straight colour and
// keeps alpha. Such a map is linear in premultiplied colour and alpha
// together, so painting every colour already mapped gives the picture that
// painting unmapped and filtering the result would give (up to rounding at
// antialiased edges), with no layer to paint into.
#include <cairo.h>

#include <vector>

#include "platform/drawing/Color.h"
#include "platform/drawing/Imaging/ColorMatrix.h"

namespace System::Drawing::Detail {

class ColorFilter {
public:
    // Whether the matrix maps each colour on its own: alpha passes through
    // unchanged (column 3 is the unit column) and plays no part in the
    // colour (row 3 has no colour terms), and every colour term is finite.
    static bool IsPerColorMap(const Imaging::ColorMatrix& matrix);
    // The matrix must be a per-colour map (the caller checks).
    explicit ColorFilter(const Imaging::ColorMatrix& matrix) : matrix_(matrix) {}

    const Imaging::ColorMatrix& GetMatrix() const { return matrix_; }
    // The colour mapped, rounded as the image filter rounds each pixel.
    Color Map(Color color) const;
    // A straight colour in 0..1 mapped in place (clamped to 0..1).
    void Map(double& r, double& g, double& b) const;
    // A new pattern that paints what `pattern` paints, mapped: solid colours,
    // gradient stops, mesh corners, and the pixels of an image surface
    // (copied and filtered). Takes no reference from `pattern`.
    cairo_pattern_t* MapPattern(cairo_pattern_t* pattern) const;
    // A new ARGB32 image surface holding `surface`'s pixels mapped; null
    // when `surface` is not an image surface.
    cairo_surface_t* MapSurface(cairo_surface_t* surface) const;
    // Appends the map to a raster cache key.
    void AppendKey(std::vector<double>& key) const;

private:
    Imaging::ColorMatrix matrix_;
};

}  // namespace System::Drawing::Detail
