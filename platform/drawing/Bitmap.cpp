/*
 * Creates, copies and edits bitmaps whose pixels are reached as 32-bit premultiplied ARGB words in
 * a cairo image surface. The pixel format is kept beside that storage and decides how alpha is
 * treated. Constructors start from a blank surface, a scaled drawing of another image, decoded
 * bytes or a direct copy. Code that touches pixels directly flushes the surface before reading and
 * marks it dirty after writing, so that cairo and the memory agree.
 */
#include "platform/drawing/Bitmap.h"

#include <cmath>

#include "platform/drawing/codecs/ImageCodec.h"
#include "platform/drawing/codecs/PixelOps.h"
#include "platform/system/Exception.h"

namespace System::Drawing {

namespace {

[[noreturn]] void ThrowInvalidParameter() { throw ArgumentException("Parameter is not valid."); }

void CheckNewSize(int width, int height) {
    if (width <= 0 || height <= 0) ThrowInvalidParameter();
    // The product is taken in 64 bits, since two large int sides could overflow before the
    // comparison with the pixel limit.
    if (width > Image::GetMaxDimension() || height > Image::GetMaxDimension() ||
        static_cast<std::int64_t>(width) * height > Image::GetMaxPixels())
        ThrowInvalidParameter();
}

// The SOURCE operator replaces the pixels, alpha included, instead of blending over them.
void FillOpaqueBlack(cairo_surface_t* surface) {
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
}

// The stride counts bytes and x counts pixels: with a stride of 12, pixel (1, 2) starts at byte 2
// * 12 + 1 * 4 = 28. Nothing is checked here, so callers must keep x and y inside the surface.
std::uint32_t* PixelAt(cairo_surface_t* surface, int x, int y) {
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride) + x;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Imaging::PixelFormat format) {
    CheckNewSize(width, height);
    if (!Imaging::IsValidPixelFormat(format)) ThrowInvalidParameter();
    InitializeBlank(width, height, format);
    // Formats without alpha start as opaque black, so their stored alpha is 255 from the
    // beginning.
    if (!Imaging::IsAlphaPixelFormat(format)) FillOpaqueBlack(GetNativeSurface());
}

Bitmap::Bitmap(Size size, Imaging::PixelFormat format) : Bitmap(size.Width, size.Height, format) {}

Bitmap::Bitmap(const Image& original) : Bitmap(original, original.GetWidth(), original.GetHeight()) {}

// The cast selects the Image overload; without it this constructor would delegate to itself. The
// image is redrawn at its own size, unlike Clone(), which goes through CopyFrom.
Bitmap::Bitmap(const Bitmap& original) : Bitmap(static_cast<const Image&>(original)) {}

Bitmap::Bitmap(const Image& original, int width, int height) : Bitmap(width, height) {
    cairo_surface_t* source = original.GetNativeSurface();
    const int sw = original.GetWidth(), sh = original.GetHeight();
    cairo_surface_flush(source);
    cairo_t* cr = cairo_create(GetNativeSurface());
    // Drawing is done in source units: a 100 x 50 original going to 200 x 200 is scaled by 2 and
    // 4, and the sw x sh rectangle below then covers the whole target.
    cairo_scale(cr, static_cast<double>(width) / sw, static_cast<double>(height) / sh);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(cr);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    // Pad, so that the edges are not blended with the transparency beyond them.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(cr, 0, 0, sw, sh);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(GetNativeSurface());
}

Bitmap::Bitmap(const Image& original, Size newSize) : Bitmap(original, newSize.Width, newSize.Height) {}

Bitmap::Bitmap(const std::string& filename) {
    std::vector<std::uint8_t> bytes = ReadAllBytes(filename);
    Assign(Codecs::Decode(bytes));
}

Bitmap::Bitmap(std::span<const std::uint8_t> bytes) { Assign(Codecs::Decode(bytes)); }

Bitmap::Bitmap(std::istream& stream) {
    std::vector<std::uint8_t> bytes = ReadAllBytes(stream);
    Assign(Codecs::Decode(bytes));
}

Bitmap::Bitmap(DecodeTag, Codecs::DecodedImage&& decoded) { Assign(std::move(decoded)); }

Bitmap::Bitmap(CloneTag, const Bitmap& source) { CopyFrom(source); }

Bitmap::~Bitmap() = default;

void Bitmap::CheckPixelBounds(int x, int y) const {
    if (x < 0 || x >= GetWidth()) throw ArgumentOutOfRangeException("x", "Parameter must be positive and < Width.");
    if (y < 0 || y >= GetHeight()) throw ArgumentOutOfRangeException("y", "Parameter must be positive and < Height.");
}

// Colours are stored multiplied by alpha in 8 bits, so a translucent colour may read back slightly
// different from the one set.
Color Bitmap::GetPixel(int x, int y) const {
    CheckPixelBounds(x, y);
    cairo_surface_t* surface = GetNativeSurface();
    cairo_surface_flush(surface);
    Codecs::StraightArgb c = Codecs::UnpackPremultiplied(*PixelAt(surface, x, y));
    return Color::FromArgb(c.a, c.r, c.g, c.b);
}

void Bitmap::SetPixel(int x, int y, Color color) {
    // Tested before the bounds, so an indexed image reports this error even for a position outside
    // it.
    if (Imaging::IsIndexedPixelFormat(GetPixelFormat()))
        throw InvalidOperationException("SetPixel is not supported for images with indexed pixel formats.");
    CheckPixelBounds(x, y);
    cairo_surface_t* surface = GetNativeSurface();
    cairo_surface_flush(surface);
    // A format without alpha ignores the colour's alpha and stores the pixel as opaque.
    const std::uint32_t a = Imaging::IsAlphaPixelFormat(GetPixelFormat()) ? color.GetA() : 255;
    *PixelAt(surface, x, y) = Codecs::PackPremultiplied(a, color.GetR(), color.GetG(), color.GetB());
    cairo_surface_mark_dirty_rectangle(surface, x, y, 1, 1);
}

void Bitmap::SetResolution(float xDpi, float yDpi) {
    ThrowIfDisposed();
    // The negated comparisons also reject NaN, which fails every ordering test; isfinite catches
    // infinity.
    if (!(xDpi > 0.0f) || !(yDpi > 0.0f) || !std::isfinite(xDpi) || !std::isfinite(yDpi)) ThrowInvalidParameter();
    SetResolutionValues(xDpi, yDpi);
}

// Takes the bottom-left pixel as the colour to remove.
void Bitmap::MakeTransparent() {
    Color corner = GetPixel(0, GetHeight() - 1);
    // A corner that is already see-through names no colour to remove.
    if (corner.GetA() < 255) return;
    MakeTransparent(corner);
}

// Builds the result in a second surface and swaps it in at the end, so the source pixels stay
// unaltered while they are being read.
void Bitmap::MakeTransparent(Color transparentColor) {
    ThrowIfDisposed();
    cairo_surface_t* source = GetNativeSurface();
    cairo_surface_flush(source);
    const int w = GetWidth(), h = GetHeight();
    Detail::SurfacePtr result = Codecs::AllocateFrame(w, h);
    // All four channels must match exactly. For opaque magenta the key is 0xFFFF00FF; a pixel with
    // red 254, or the same colour with alpha 254, is kept.
    const std::uint32_t key = static_cast<std::uint32_t>(transparentColor.ToArgb());
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* src = PixelAt(source, 0, y);
        std::uint32_t* dst = PixelAt(result.get(), 0, y);
        for (int x = 0; x < w; ++x) {
            Codecs::StraightArgb c = Codecs::UnpackPremultiplied(src[x]);
            const std::uint32_t argb = (std::uint32_t(c.a) << 24) | (std::uint32_t(c.r) << 16) |
                                       (std::uint32_t(c.g) << 8) | c.b;
            // Zero is fully transparent in premultiplied form; other pixels are copied as stored,
            // avoiding the rounding of a repack.
            dst[x] = argb == key ? 0 : src[x];
        }
    }
    cairo_surface_mark_dirty(result.get());
    ReplaceWithSingleFrame(std::move(result));
    SetPixelFormatValue(Imaging::PixelFormat::Format32bppArgb);
    SetRawFormatValue(Imaging::ImageFormat::MemoryBmp());
}

std::shared_ptr<Bitmap> Bitmap::Clone(const Rectangle& rect, Imaging::PixelFormat format) const {
    ThrowIfDisposed();
    // A zero size is an ArgumentException, while a negative size or a rectangle reaching outside
    // the image is reported below as OutOfMemoryException.
    if (rect.Width == 0 || rect.Height == 0)
        throw ArgumentException("Rectangle '" + rect.ToString() + "' cannot have a width or height equal to 0.");
    if (!Imaging::IsValidPixelFormat(format)) ThrowInvalidParameter();
    // Added in 64 bits: X = 2147483647 with Width = 1 gives 2147483648, which fails the bounds
    // test instead of wrapping to a negative number.
    const std::int64_t right = static_cast<std::int64_t>(rect.X) + rect.Width;
    const std::int64_t bottom = static_cast<std::int64_t>(rect.Y) + rect.Height;
    if (rect.X < 0 || rect.Y < 0 || rect.Width < 0 || rect.Height < 0 || right > GetWidth() || bottom > GetHeight())
        throw OutOfMemoryException("Out of memory.");

    // Created with an alpha format, which skips the black fill; the loop writes every pixel and
    // the requested format is set afterwards.
    auto copy = std::make_shared<Bitmap>(rect.Width, rect.Height, Imaging::PixelFormat::Format32bppArgb);
    cairo_surface_t* source = GetNativeSurface();
    cairo_surface_flush(source);
    cairo_surface_t* target = copy->GetNativeSurface();
    const bool opaque = !Imaging::IsAlphaPixelFormat(format);
    for (int y = 0; y < rect.Height; ++y) {
        const std::uint32_t* src = PixelAt(source, rect.X, rect.Y + y);
        std::uint32_t* dst = PixelAt(target, 0, y);
        for (int x = 0; x < rect.Width; ++x) {
            if (opaque) {
                Codecs::StraightArgb c = Codecs::UnpackPremultiplied(src[x]);
                // Undoes the premultiplication before forcing alpha to 255: half-transparent red,
                // stored as alpha 128 and red 128, becomes full red rather than dark red.
                dst[x] = Codecs::PackPremultiplied(255, c.r, c.g, c.b);
            } else {
                dst[x] = src[x];
            }
        }
    }
    cairo_surface_mark_dirty(target);
    copy->SetPixelFormatValue(format);
    copy->SetResolutionValues(GetHorizontalResolution(), GetVerticalResolution());
    return copy;
}

std::shared_ptr<Bitmap> Bitmap::Clone(const RectangleF& rect, Imaging::PixelFormat format) const {
    auto whole = [](float v) {
        // Converting a float outside the int range is undefined in C++, so it is refused first.
        // The upper limit is 2 to the power 31 because a float cannot represent 2147483647
        // exactly.
        if (!std::isfinite(v) || v >= 2147483648.0f || v < -2147483648.0f) throw OutOfMemoryException("Out of memory.");
        // Fractions are cut towards zero for each field separately: a width of 10.9 becomes 10,
        // and 0.5 becomes 0, which the integer overload rejects.
        return static_cast<int>(v);
    };
    return Clone(Rectangle(whole(rect.X), whole(rect.Y), whole(rect.Width), whole(rect.Height)), format);
}

std::shared_ptr<Image> Bitmap::Clone() const {
    ThrowIfDisposed();
    // The tag selects the constructor that uses CopyFrom, not the one that redraws the image.
    return std::shared_ptr<Image>(new Bitmap(CloneTag{}, *this));
}

}  // namespace System::Drawing
