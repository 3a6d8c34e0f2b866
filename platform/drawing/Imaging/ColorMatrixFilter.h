#pragma once
// Applies colour matrices to ARGB32 (premultiplied) Cairo surfaces: each
// pixel is un-premultiplied, multiplied by the matrix, clamped to 0..255 and
// premultiplied again. Used by image attributes and by greyed (disabled)
// image drawing.
#include <cairo.h>

#include "platform/drawing/Color.h"
#include "platform/drawing/Imaging/ColorMatrix.h"
#include "platform/drawing/Imaging/ColorMatrixFlag.h"

namespace System::Drawing::Imaging {

class ColorMatrixFilter {
public:
    // Transforms the surface in place (flushes it first, marks it dirty
    // after). The surface must be an image surface in CAIRO_FORMAT_ARGB32 or
    // CAIRO_FORMAT_RGB24; anything else throws ArgumentException.
    // With AltGrays, grey pixels go through grayMatrix (the colour matrix
    // when grayMatrix is null); with SkipGrays they are left as they are.
    static void Apply(cairo_surface_t* surface, const ColorMatrix& matrix,
                      ColorMatrixFlag flags = ColorMatrixFlag::Default, const ColorMatrix* grayMatrix = nullptr);

    // One straight (not premultiplied) colour through the matrix, clamped
    // and rounded as Apply does each pixel.
    static Color Transform(const ColorMatrix& matrix, Color color);

    // A matrix that turns colours into their luminance grey with the weights
    // 0.299, 0.587, 0.114, keeping alpha.
    static ColorMatrix Grayscale();
};

}  // namespace System::Drawing::Imaging
