/*
 * Keeps colour adjustments per kind of object and renders them into a new surface. Setters and
 * clearers change exactly the slot they name through At, while HasColorAdjustments and
 * CreateAdjustedSurface read through Effective, which may fall back to the Default slot.
 * CreateAdjustedSurface copies the source while applying the colour key, then runs the matrix and
 * the gamma on the copy, so the source keeps its pixels. The wrap settings are only stored here,
 * once for the whole object and not per kind.
 */
#include "platform/drawing/Imaging/ImageAttributes.h"

#include <cmath>
#include <cstring>

#include "platform/drawing/Imaging/ColorMatrixFilter.h"
#include "platform/drawing/codecs/PixelOps.h"
#include "platform/system/Exception.h"

namespace System::Drawing::Imaging {

namespace {
[[noreturn]] void ThrowInvalidParameter() { throw ArgumentException("Parameter is not valid."); }
}  // namespace

ImageAttributes::Adjustments& ImageAttributes::At(ColorAdjustType type) {
    const int index = static_cast<int>(type);
    // Count is 5, so the accepted indexes 0..4 match the five slots; Count and Any both fail.
    if (index < 0 || index >= static_cast<int>(ColorAdjustType::Count)) ThrowInvalidParameter();
    return adjustments_[static_cast<std::size_t>(index)];
}

const ImageAttributes::Adjustments& ImageAttributes::Effective(ColorAdjustType type) const {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(ColorAdjustType::Count)) ThrowInvalidParameter();
    const Adjustments& own = adjustments_[static_cast<std::size_t>(index)];
    // The choice is between whole slots, with no merging: if Bitmap has only a gamma and Default
    // has a matrix, bitmaps get the gamma alone. A no-op flag or a gamma of 1 also counts as set,
    // and so shuts out the Default settings while changing nothing itself.
    return own.AnySet() ? own : adjustments_[0];
}

void ImageAttributes::SetWrapMode(Drawing2D::WrapMode mode) { SetWrapMode(mode, Color::FromArgb(0, 0, 0, 0), false); }

void ImageAttributes::SetWrapMode(Drawing2D::WrapMode mode, Color color) { SetWrapMode(mode, color, false); }

void ImageAttributes::SetWrapMode(Drawing2D::WrapMode mode, Color color, bool clamp) {
    const int m = static_cast<int>(mode);
    // Relies on Tile being the lowest enumerator and Clamp the highest. The test comes before the
    // assignments, so a rejected mode leaves all three wrap settings as they were.
    if (m < static_cast<int>(Drawing2D::WrapMode::Tile) || m > static_cast<int>(Drawing2D::WrapMode::Clamp))
        ThrowInvalidParameter();
    wrapMode_ = mode;
    wrapColor_ = color;
    clamp_ = clamp;
}

void ImageAttributes::SetColorMatrix(const ColorMatrix& matrix, ColorMatrixFlag flags, ColorAdjustType type) {
    if (flags == ColorMatrixFlag::AltGrays) ThrowInvalidParameter();  // needs a grey matrix
    if (flags != ColorMatrixFlag::Default && flags != ColorMatrixFlag::SkipGrays) ThrowInvalidParameter();
    Adjustments& a = At(type);
    a.colorMatrix = matrix;
    // Drops a grey matrix left by an earlier SetColorMatrices on this slot.
    a.grayMatrix.reset();
    a.matrixFlags = flags;
}

void ImageAttributes::SetColorMatrices(const ColorMatrix& colorMatrix, const ColorMatrix& grayMatrix,
                                       ColorMatrixFlag flags, ColorAdjustType type) {
    const int f = static_cast<int>(flags);
    // AltGrays is allowed here because a grey matrix comes with the call. That matrix is stored
    // for the other flags too, but the filter uses it only with AltGrays.
    if (f < 0 || f > static_cast<int>(ColorMatrixFlag::AltGrays)) ThrowInvalidParameter();
    Adjustments& a = At(type);
    a.colorMatrix = colorMatrix;
    a.grayMatrix = grayMatrix;
    a.matrixFlags = flags;
}

void ImageAttributes::ClearColorMatrix(ColorAdjustType type) {
    Adjustments& a = At(type);
    a.colorMatrix.reset();
    a.grayMatrix.reset();
    a.matrixFlags = ColorMatrixFlag::Default;
}

void ImageAttributes::SetColorKey(Color colorLow, Color colorHigh, ColorAdjustType type) {
    // The bounds are stored as given. If a low channel lies above its high one, the key matches no
    // pixel.
    At(type).colorKey = std::make_pair(colorLow, colorHigh);
}

void ImageAttributes::ClearColorKey(ColorAdjustType type) { At(type).colorKey.reset(); }

void ImageAttributes::SetGamma(float gamma, ColorAdjustType type) {
    // Written as a negated comparison so that NaN is refused as well; infinity fails the second
    // test.
    if (!(gamma > 0.0f) || !std::isfinite(gamma)) ThrowInvalidParameter();
    At(type).gamma = gamma;
}

void ImageAttributes::ClearGamma(ColorAdjustType type) { At(type).gamma.reset(); }

// The other settings stay in the slot, so ClearNoOp brings them back into effect.
void ImageAttributes::SetNoOp(ColorAdjustType type) { At(type).noOp = true; }

void ImageAttributes::ClearNoOp(ColorAdjustType type) { At(type).noOp = false; }

bool ImageAttributes::HasColorAdjustments(ColorAdjustType type) const { return Effective(type).Changes(); }

cairo_surface_t* ImageAttributes::CreateAdjustedSurface(cairo_surface_t* src, ColorAdjustType type) const {
    if (!src || cairo_surface_get_type(src) != CAIRO_SURFACE_TYPE_IMAGE) ThrowInvalidParameter();
    const cairo_format_t format = cairo_image_surface_get_format(src);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) ThrowInvalidParameter();
    const Adjustments& adj = Effective(type);
    // Returns before anything is allocated, under the same test that HasColorAdjustments uses.
    if (!adj.Changes()) return nullptr;

    cairo_surface_flush(src);
    const int width = cairo_image_surface_get_width(src);
    const int height = cairo_image_surface_get_height(src);
    // The copy is ARGB32 even for an RGB24 source, because keyed pixels need an alpha channel.
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // On failure Cairo returns a surface in an error state, not null; it is released here before
    // the throw.
    if (cairo_surface_status(out) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(out);
        throw OutOfMemoryException("Out of memory.");
    }
    const int srcStride = cairo_image_surface_get_stride(src);
    const int dstStride = cairo_image_surface_get_stride(out);
    const unsigned char* srcData = cairo_image_surface_get_data(src);
    unsigned char* dstData = cairo_image_surface_get_data(out);
    const bool opaqueSource = format == CAIRO_FORMAT_RGB24;

    std::uint8_t gammaTable[256];
    const bool useGamma = adj.gamma && *adj.gamma != 1.0f;
    // The table replaces a pow call per channel. With gamma 2, entry 128 is 255 * (128 / 255)^2 =
    // 64.3, so 64; entries 0 and 255 keep their values. It is filled and read only when useGamma
    // is true.
    if (useGamma)
        for (int i = 0; i < 256; ++i)
            gammaTable[i] = static_cast<std::uint8_t>(std::lround(255.0 * std::pow(i / 255.0, static_cast<double>(*adj.gamma))));

    // Colour key first, gamma last; the matrix runs in between over the whole surface.
    for (int y = 0; y < height; ++y) {
        const auto* s = reinterpret_cast<const std::uint32_t*>(srcData + static_cast<std::ptrdiff_t>(y) * srcStride);
        auto* d = reinterpret_cast<std::uint32_t*>(dstData + static_cast<std::ptrdiff_t>(y) * dstStride);
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = opaqueSource ? (s[x] | 0xFF000000u) : s[x];
            if (adj.colorKey) {
                // The key is compared with the straight colour and ignores alpha, so a
                // half-transparent pixel of a keyed colour is removed too.
                Codecs::StraightArgb c = Codecs::UnpackPremultiplied(p);
                const Color& lo = adj.colorKey->first;
                const Color& hi = adj.colorKey->second;
                if (c.r >= lo.GetR() && c.r <= hi.GetR() && c.g >= lo.GetG() && c.g <= hi.GetG() && c.b >= lo.GetB() &&
                    c.b <= hi.GetB())
                    p = 0;
            }
            d[x] = p;
        }
    }
    if (adj.colorMatrix) {
        // Reports the direct writes above to Cairo before the filter works on the surface; the
        // flush afterwards allows direct access again for the gamma pass.
        cairo_surface_mark_dirty(out);
        ColorMatrixFilter::Apply(out, *adj.colorMatrix, adj.matrixFlags,
                                 adj.grayMatrix ? &*adj.grayMatrix : nullptr);
        cairo_surface_flush(out);
    }
    if (useGamma) {
        for (int y = 0; y < height; ++y) {
            auto* d = reinterpret_cast<std::uint32_t*>(dstData + static_cast<std::ptrdiff_t>(y) * dstStride);
            for (int x = 0; x < width; ++x) {
                // Gamma is defined on straight channels, so each pixel is unpacked, looked up and
                // packed again, with its alpha unchanged.
                Codecs::StraightArgb c = Codecs::UnpackPremultiplied(d[x]);
                d[x] = Codecs::PackPremultiplied(c.a, gammaTable[c.r], gammaTable[c.g], gammaTable[c.b]);
            }
        }
    }
    // Covers the last direct writes, so that Cairo uses the current pixels when the caller draws
    // the surface.
    cairo_surface_mark_dirty(out);
    return out;
}

}  // namespace System::Drawing::Imaging
