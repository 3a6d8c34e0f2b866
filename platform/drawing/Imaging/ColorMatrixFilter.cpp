/*
 * Rewrites the pixels of a Cairo image surface in place through a colour matrix. Apply unpacks
 * each pixel to straight colour, and TransformPixel runs it through the public Transform and packs
 * it again. Within one call the result depends on the input pixel alone, and Apply relies on this
 * to reuse earlier results; an adjustment that depended on position would break that.
 */
#include "platform/drawing/Imaging/ColorMatrixFilter.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/drawing/codecs/PixelOps.h"
#include "platform/system/Exception.h"

namespace System::Drawing::Imaging {

namespace {

std::uint32_t ToByte(float v) {
    // NaN and values below 0 give 0; above 1 give 255.
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    // Halves round away from zero: 0.5 gives 127.5 and so 128. NaN must be caught before this, as
    // lround has no defined result for it.
    return static_cast<std::uint32_t>(std::lround(v * 255.0f));
}

std::uint32_t TransformPixel(const ColorMatrix& m, std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    const Color c = ColorMatrixFilter::Transform(m, Color::FromArgb(int(a), int(r), int(g), int(b)));
    return Codecs::PackPremultiplied(c.GetA(), c.GetR(), c.GetG(), c.GetB());
}

}  // namespace

Color ColorMatrixFilter::Transform(const ColorMatrix& m, Color color) {
    const float in[4] = {color.GetR() / 255.0f, color.GetG() / 255.0f, color.GetB() / 255.0f, color.GetA() / 255.0f};
    float out[4];
    for (int j = 0; j < 4; ++j)
        out[j] = in[0] * m[0][j] + in[1] * m[1][j] + in[2] * m[2][j] + in[3] * m[3][j] + m[4][j];
    return Color::FromArgb(int(ToByte(out[3])), int(ToByte(out[0])), int(ToByte(out[1])), int(ToByte(out[2])));
}

void ColorMatrixFilter::Apply(cairo_surface_t* surface, const ColorMatrix& matrix, ColorMatrixFlag flags,
                              const ColorMatrix* grayMatrix) {
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE)
        throw ArgumentException("Parameter is not valid.");
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) throw ArgumentException("Parameter is not valid.");
    // Cairo must finish its pending drawing before the pixel memory is read and written directly.
    cairo_surface_flush(surface);
    const bool hasAlpha = format == CAIRO_FORMAT_ARGB32;
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const ColorMatrix& grays = grayMatrix ? *grayMatrix : matrix;

    // Images are mostly runs of equal pixels, and a gradient repeats its
    // colours row after row: remember the last result, and the results of
    // recent colours in a small table indexed by a hash of the pixel.
    std::uint32_t lastIn = 0, lastOut = 0;
    // Needed because 0 is a valid pixel, so lastIn alone cannot show that nothing is remembered
    // yet.
    bool haveLast = false;
    constexpr int kRecentBits = 10;
    struct Recent {
        std::uint32_t in = 0, out = 0;
        bool valid = false;
    };
    std::vector<Recent> recent(std::size_t{1} << kRecentBits);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            // Cairo leaves the top byte of RGB24 undefined. Setting it makes the pixel opaque and
            // lets equal colours match in the table.
            std::uint32_t p = hasAlpha ? row[x] : (row[x] | 0xFF000000u);
            if (haveLast && p == lastIn) {
                row[x] = lastOut;
                continue;
            }
            // The unsigned product wraps, and the shift by 22 keeps its top 10 bits, an index in
            // 0..1023. Different pixels can share a slot, so the stored input is compared before
            // its result is used, and a newer pixel replaces the older one.
            Recent& slot = recent[(p * 2654435761u) >> (32 - kRecentBits)];
            if (slot.valid && slot.in == p) {
                row[x] = slot.out;
                lastIn = p;
                lastOut = slot.out;
                haveLast = true;
                continue;
            }
            Codecs::StraightArgb c = Codecs::UnpackPremultiplied(p);
            // Tested on the straight colour, before the matrix is applied.
            const bool gray = c.r == c.g && c.g == c.b;
            std::uint32_t result;
            // Returning p itself spares skipped greys the rounding of unpacking and packing.
            if (gray && flags == ColorMatrixFlag::SkipGrays)
                result = p;
            else
                result = TransformPixel(gray && flags == ColorMatrixFlag::AltGrays ? grays : matrix, c.a, c.r, c.g, c.b);
            // The matrix can still yield an alpha below 255, which TransformPixel has multiplied
            // into the colour; unpacking takes it out again.
            if (!hasAlpha) {
                // RGB24 has no alpha: keep the straight colour.
                Codecs::StraightArgb o = Codecs::UnpackPremultiplied(result);
                result = 0xFF000000u | (std::uint32_t(o.r) << 16) | (std::uint32_t(o.g) << 8) | o.b;
            }
            row[x] = result;
            slot = Recent{p, result, true};
            lastIn = p;
            lastOut = result;
            haveLast = true;
        }
    }
    cairo_surface_mark_dirty(surface);
}

// The first three columns are equal, so red, green and blue receive the same sum. The weights add
// up to 1, which keeps white white; pure red gives 0.299 * 255 = 76.2, so 76 in each channel.
ColorMatrix ColorMatrixFilter::Grayscale() {
    const float values[5][5] = {
        {0.299f, 0.299f, 0.299f, 0, 0},
        {0.587f, 0.587f, 0.587f, 0, 0},
        {0.114f, 0.114f, 0.114f, 0, 0},
        {0, 0, 0, 1, 0},
        {0, 0, 0, 0, 1},
    };
    return ColorMatrix(values);
}

}  // namespace System::Drawing::Imaging
