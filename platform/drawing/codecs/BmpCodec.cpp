// Windows bitmap files, decoded and encoded here. Decoding reads 1, 4 and
// 8 bpp with a palette (uncompressed, RLE8, RLE4), 16 and 32 bpp with or
// without bit-field masks, and 24 bpp, bottom-up or top-down. Every read is
// checked against the data: a header, palette or pixel array that runs past
// the end of the file is a truncated file.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/drawing/codecs/ImageCodec.h"
#include "platform/drawing/codecs/PixelOps.h"

namespace System::Drawing::Codecs {
namespace {

// Turns a bitmap held in memory into one 32 bpp premultiplied cairo frame, and writes a cairo
// surface back as bitmap bytes. Decoding goes in a fixed order: header fields, then consistency
// checks between depth and compression, then masks or palette, then a size check on the pixel
// array, and only then allocation and the pixel loop. Bounds-checked reads cover the header and
// the run-length stream, while uncompressed rows are read through raw pointers that depend on the
// size check made beforehand. Encoding works out sizes first, emits the headers field by field,
// then appends padded rows.
constexpr std::uint32_t BiRgb = 0;
constexpr std::uint32_t BiRle8 = 1;
constexpr std::uint32_t BiRle4 = 2;
constexpr std::uint32_t BiBitfields = 3;
constexpr std::uint32_t BiAlphaBitfields = 6;

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> data) : data_(data) {}
    std::size_t Size() const { return data_.size(); }
    // The count is compared with the space left after offset instead of adding the two, because a
    // sum of large values from the file could wrap round and pass. An offset equal to the size is
    // accepted only with a count of 0.
    bool Has(std::size_t offset, std::size_t count) const {
        return offset <= data_.size() && count <= data_.size() - offset;
    }
    std::uint8_t U8(std::size_t offset) const {
        if (!Has(offset, 1)) ThrowInvalid();
        return data_[offset];
    }
    std::uint16_t U16(std::size_t offset) const {
        if (!Has(offset, 2)) ThrowInvalid();
        return static_cast<std::uint16_t>(data_[offset] | (data_[offset + 1] << 8));
    }
    std::uint32_t U32(std::size_t offset) const {
        if (!Has(offset, 4)) ThrowInvalid();
        return std::uint32_t(data_[offset]) | (std::uint32_t(data_[offset + 1]) << 8) |
               (std::uint32_t(data_[offset + 2]) << 16) | (std::uint32_t(data_[offset + 3]) << 24);
    }
    std::int32_t I32(std::size_t offset) const { return static_cast<std::int32_t>(U32(offset)); }
    // Does no checking of its own, so a caller must have covered the whole range with Has first.
    const std::uint8_t* At(std::size_t offset) const { return data_.data() + offset; }

private:
    std::span<const std::uint8_t> data_;
};

// One channel of a bit-field pixel, scaled to 0..255.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t max = 0;

    // For mask 0x7C00 the shift is 10, the shifted bits are 0x1F, the width is 5 and max is 31. A
    // zero mask returns early with max 0, since its trailing zero count of 32 would be an invalid
    // shift. A full 32-bit mask gets its max as a constant for the same reason.
    explicit Channel(std::uint32_t m = 0) : mask(m) {
        if (m == 0) return;
        shift = std::countr_zero(m);
        std::uint32_t bits = m >> shift;
        // A mask with holes counts only its low run of bits.
        int width = std::countr_one(bits);
        max = width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1);
    }
    // Scales with rounding to nearest: with max 31, a value of 16 gives (16 * 255 + 15) / 31 =
    // 132, and 31 gives exactly 255. The product is formed in 64 bits because a wide mask would
    // overflow 32. An absent channel reads as 0, so callers must handle a missing alpha mask
    // themselves.
    std::uint32_t Get(std::uint32_t pixel) const {
        if (max == 0) return 0;
        std::uint32_t v = ((pixel & mask) >> shift) & max;
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(v) * 255 + max / 2) / max);
    }
};

void Put(std::uint32_t* row, int x, std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    row[x] = PackPremultiplied(a, r, g, b);
}

}  // namespace

DecodedImage DecodeBmp(std::span<const std::uint8_t> data) {
    Reader in(data);
    if (in.Size() < 18 || in.U16(0) != 0x4D42) ThrowInvalid();
    const std::uint32_t pixelOffset = in.U32(10);
    const std::uint32_t headerSize = in.U32(14);
    // Two header families are accepted: the 12-byte one with 16-bit sizes and 3-byte palette
    // entries, and those of 40 bytes or more, whose first 40 bytes share one layout.
    if (headerSize != 12 && headerSize < 40) ThrowInvalid();
    if (!in.Has(14, headerSize)) ThrowInvalid();

    // Held in 64 bits so that negating the lowest 32-bit height and multiplying out the row size
    // cannot overflow.
    std::int64_t width = 0, height = 0;
    std::uint32_t bpp = 0, compression = BiRgb, colorsUsed = 0;
    std::int32_t ppmX = 0, ppmY = 0;
    std::size_t paletteOffset = 14 + headerSize;
    std::size_t paletteEntrySize = 4;
    std::uint32_t masks[4] = {0, 0, 0, 0};
    bool hasMasks = false;
    if (headerSize == 12) {
        width = in.U16(18);
        height = in.U16(20);
        bpp = in.U16(24);
        paletteEntrySize = 3;
    } else {
        width = in.I32(18);
        height = in.I32(22);
        bpp = in.U16(28);
        compression = in.U32(30);
        ppmX = in.I32(38);
        ppmY = in.I32(42);
        colorsUsed = in.U32(46);
        if (compression == BiBitfields || compression == BiAlphaBitfields) {
            hasMasks = true;
            const int count = compression == BiAlphaBitfields ? 4 : 3;
            // Masks sit in the header from its version 2 on, after it otherwise.
            std::size_t maskOffset = 54;
            if (headerSize == 40) paletteOffset += static_cast<std::size_t>(count) * 4;
            for (int i = 0; i < count; ++i) masks[i] = in.U32(maskOffset + i * 4);
            // Offset 66 is the fourth mask slot, 54 + 3 * 4. A header of at least 56 bytes
            // contains it, so alpha is picked up even when the compression value announces only
            // three masks.
            if (headerSize >= 56) masks[3] = in.U32(66);
        }
    }
    // A negative height marks rows stored from the top. The sign has to be removed before the
    // dimension check and every later size calculation; topDown keeps the information for rowAt.
    const bool topDown = height < 0;
    if (topDown) height = -height;
    CheckDimensions(width, height);
    if (topDown && (compression == BiRle4 || compression == BiRle8)) ThrowInvalid();

    using Imaging::PixelFormat;
    PixelFormat format;
    switch (bpp) {
    case 1: format = PixelFormat::Format1bppIndexed; break;
    case 4: format = PixelFormat::Format4bppIndexed; break;
    case 8: format = PixelFormat::Format8bppIndexed; break;
    case 16: format = PixelFormat::Format16bppRgb555; break;
    case 24: format = PixelFormat::Format24bppRgb; break;
    case 32: format = PixelFormat::Format32bppRgb; break;
    default: ThrowInvalid();
    }
    const bool rle = compression == BiRle8 || compression == BiRle4;
    if (compression == BiRle8 && bpp != 8) ThrowInvalid();
    if (compression == BiRle4 && bpp != 4) ThrowInvalid();
    if (hasMasks && bpp != 16 && bpp != 32) ThrowInvalid();
    if (!rle && !hasMasks && compression != BiRgb) ThrowInvalid();  // JPEG/PNG inside BMP, unknown

    // Channels for 16/32 bpp: the file's masks, or the defaults (5-5-5 for
    // 16 bpp, 8-8-8 with alpha ignored for 32 bpp).
    if (!hasMasks) {
        if (bpp == 16) {
            masks[0] = 0x7C00; masks[1] = 0x03E0; masks[2] = 0x001F;
        } else if (bpp == 32) {
            masks[0] = 0x00FF0000; masks[1] = 0x0000FF00; masks[2] = 0x000000FF;
        }
    } else if (bpp == 16 && masks[0] == 0xF800 && masks[1] == 0x07E0 && masks[2] == 0x001F) {
        // The format is only a label on the result. Pixels are extracted through the masks and
        // stored as 32 bpp whatever is reported here.
        format = PixelFormat::Format16bppRgb565;
    }
    if (hasMasks && masks[3] != 0 && (bpp == 16 || bpp == 32))
        format = bpp == 16 ? PixelFormat::Format16bppArgb1555 : PixelFormat::Format32bppArgb;
    const Channel red(masks[0]), green(masks[1]), blue(masks[2]), alpha(masks[3]);

    std::uint32_t palette[256];
    // Entries the file does not supply stay opaque black, so a pixel index above the stored colour
    // count still finds a defined colour.
    std::fill(std::begin(palette), std::end(palette), 0xFF000000u);
    if (bpp <= 8) {
        const std::uint32_t maxColors = 1u << bpp;
        // A count of 0 means a full palette, and a larger count than the depth allows is cut down
        // to it, which also keeps the loop inside the 256 entries. At 4 bpp, both 0 and 300 give
        // 16.
        std::uint32_t count = colorsUsed == 0 || colorsUsed > maxColors ? maxColors : colorsUsed;
        if (!in.Has(paletteOffset, static_cast<std::size_t>(count) * paletteEntrySize)) ThrowInvalid();
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint8_t* e = in.At(paletteOffset + i * paletteEntrySize);
            // Entries are stored blue, green, red. With alpha forced to 255, straight and
            // premultiplied values are equal, so indexed pixels can be copied from the palette
            // without Put.
            palette[i] = 0xFF000000u | (std::uint32_t(e[2]) << 16) | (std::uint32_t(e[1]) << 8) | e[0];
        }
    }

    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // Rows are padded to 4 bytes: 3 pixels at 24 bpp are 72 bits, (72 + 31) / 32 = 3 words, so 12
    // bytes.
    const std::int64_t rowBytes = ((width * bpp + 31) / 32) * 4;
    if (pixelOffset >= in.Size()) ThrowInvalid();
    // Covers every uncompressed row, padding included, and is what allows the loop below to use
    // At. Run-length data has no size known in advance and is checked as it is consumed.
    if (!rle && !in.Has(pixelOffset, static_cast<std::size_t>(rowBytes * height))) ThrowInvalid();

    DecodedImage image;
    image.width = w;
    image.height = h;
    image.rawFormat = Imaging::ImageFormat::Bmp();
    image.pixelFormat = format;
    // Converts pixels per metre to dots per inch, so 3780 becomes about 96.01. Unless both values
    // are positive, the resolution keeps its default.
    if (ppmX > 0 && ppmY > 0) {
        image.dpiX = static_cast<float>(ppmX * 0.0254);
        image.dpiY = static_cast<float>(ppmY * 0.0254);
    }
    Detail::SurfacePtr frame = AllocateFrame(w, h);
    unsigned char* pixels = cairo_image_surface_get_data(frame.get());
    const int stride = cairo_image_surface_get_stride(frame.get());
    // Maps a row in file order to its place in the surface. In a bottom-up file with h = 10, file
    // row 0 lands on surface row 9.
    auto rowAt = [&](int fileRow) {
        int y = topDown ? fileRow : h - 1 - fileRow;
        return reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride);
    };

    if (rle) {
        // Pixels that the runs skip (delta escapes, early line ends) stay transparent.
        std::size_t pos = pixelOffset;
        int x = 0, fileRow = 0;
        const bool four = compression == BiRle4;
        // x saturates just past the row so that long runs cannot overflow it.
        auto put = [&](std::uint32_t index) {
            if (x < w && fileRow < h) rowAt(fileRow)[x] = palette[index & 0xFF];
            if (x <= w) ++x;
        };
        // Each round consumes at least two bytes or throws, so damaged data cannot loop for ever.
        // The loop ends at the end-of-bitmap code or once fileRow reaches h, which a delta may
        // also jump past.
        while (fileRow < h) {
            if (!in.Has(pos, 2)) ThrowInvalid();
            std::uint8_t count = in.U8(pos), value = in.U8(pos + 1);
            pos += 2;
            if (count > 0) {
                // An encoded run repeats one byte. For RLE4 that byte holds two indices used
                // alternately, high half first: count 3 with value 0x12 gives 1, 2, 1.
                for (int i = 0; i < count; ++i) put(four ? ((i & 1) ? (value & 0x0F) : (value >> 4)) : value);
                continue;
            }
            if (value == 0) {  // end of line
                x = 0;
                ++fileRow;
            } else if (value == 1) {  // end of bitmap
                break;
            } else if (value == 2) {  // delta
                if (!in.Has(pos, 2)) ThrowInvalid();
                // Limited to w + 1, the same ceiling put uses, so repeated deltas cannot grow x
                // without bound.
                x = std::min(x + in.U8(pos), w + 1);
                fileRow += in.U8(pos + 1);
                pos += 2;
            } else {  // absolute run of `value` pixels, padded to 16 bits
                // Five RLE4 pixels take 3 bytes and pos then moves by 4; five RLE8 pixels take 5
                // and it moves by 6. Only the pixel bytes are checked here; if the padding byte is
                // absent, the check at the top of the loop rejects the position.
                const std::size_t bytes = four ? (value + 1u) / 2 : value;
                if (!in.Has(pos, bytes)) ThrowInvalid();
                for (int i = 0; i < value; ++i) {
                    std::uint8_t b = in.U8(pos + (four ? i / 2 : i));
                    put(four ? ((i & 1) ? (b & 0x0F) : (b >> 4)) : b);
                }
                pos += (bytes + 1) & ~std::size_t{1};
            }
        }
    } else {
        for (int fileRow = 0; fileRow < h; ++fileRow) {
            const std::uint8_t* src = in.At(pixelOffset + static_cast<std::size_t>(fileRow) * rowBytes);
            std::uint32_t* dst = rowAt(fileRow);
            for (int x = 0; x < w; ++x) {
                switch (bpp) {
                // The leftmost pixel is the highest bit: x = 10 reads byte 1 and shifts by 7 - 2 =
                // 5.
                case 1: dst[x] = palette[(src[x >> 3] >> (7 - (x & 7))) & 1]; break;
                case 4: dst[x] = palette[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F]; break;
                case 8: dst[x] = palette[src[x]]; break;
                case 24: Put(dst, x, 255, src[x * 3 + 2], src[x * 3 + 1], src[x * 3]); break;
                case 16:
                case 32: {
                    std::uint32_t p = bpp == 16 ? std::uint32_t(src[x * 2] | (src[x * 2 + 1] << 8))
                                                : std::uint32_t(src[x * 4]) | (std::uint32_t(src[x * 4 + 1]) << 8) |
                                                      (std::uint32_t(src[x * 4 + 2]) << 16) |
                                                      (std::uint32_t(src[x * 4 + 3]) << 24);
                    // Without an alpha mask the pixel is opaque; asking the empty channel would
                    // give 0 and make the whole image transparent.
                    std::uint32_t a = alpha.mask ? alpha.Get(p) : 255;
                    Put(dst, x, a, red.Get(p), green.Get(p), blue.Get(p));
                    break;
                }
                }
            }
        }
    }
    // Cairo has to be told that the pixels were written directly, or it may go on using cached
    // contents.
    cairo_surface_mark_dirty(frame.get());
    image.frames.push_back(std::move(frame));
    // Delays run parallel to frames, so the single still frame gets an entry too.
    image.delays.push_back(0);
    return image;
}

namespace {
// Appends the low 16 bits, least significant byte first, whatever the byte order of the machine.
// PutU32 builds on it, low half first.
void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}
std::uint32_t PixelsPerMeter(float dpi) {
    double ppm = std::round(static_cast<double>(dpi) / 0.0254);
    // Written as a negated comparison so that NaN takes the fallback together with zero and
    // negative values. The fallback equals the result for 96 dpi: 96 / 0.0254 = 3779.5, rounded to
    // 3780.
    if (!(ppm >= 1.0)) return 3780;
    // Capped at the largest signed value because DecodeBmp reads the field as signed and ignores a
    // negative one.
    return ppm > 2147483647.0 ? 2147483647u : static_cast<std::uint32_t>(ppm);
}
}  // namespace

// 32 bpp with an alpha mask (version 4 header) when the image has alpha,
// 24 bpp otherwise; bottom-up, straight colours.
std::vector<std::uint8_t> EncodeBmp(cairo_surface_t* surface, const EncodeOptions& options) {
    // Pending cairo drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    const std::uint32_t bpp = options.hasAlpha ? 32 : 24;
    const std::uint32_t headerSize = options.hasAlpha ? 108 : 40;
    const std::uint64_t rowBytes = ((static_cast<std::uint64_t>(width) * bpp + 31) / 32) * 4;
    const std::uint64_t imageBytes = rowBytes * static_cast<std::uint64_t>(height);
    const std::uint64_t offset = 14 + headerSize;
    // File size and pixel offset are 32-bit fields. The sums are made in 64 bits and rejected
    // here, so the narrowing casts below cannot lose anything.
    if (offset + imageBytes > 0xFFFFFFFFull) ThrowInvalid();

    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(offset + imageBytes));
    PutU16(out, 0x4D42);
    PutU32(out, static_cast<std::uint32_t>(offset + imageBytes));
    PutU32(out, 0);
    PutU32(out, static_cast<std::uint32_t>(offset));
    PutU32(out, headerSize);
    PutU32(out, static_cast<std::uint32_t>(width));
    // A positive height declares bottom-up rows and must agree with the descending row loop below.
    PutU32(out, static_cast<std::uint32_t>(height));
    PutU16(out, 1);
    PutU16(out, bpp);
    // With bit fields in a 108-byte header the masks lie inside the header, where DecodeBmp looks
    // for them at offsets 54 to 66.
    PutU32(out, options.hasAlpha ? BiBitfields : BiRgb);
    PutU32(out, static_cast<std::uint32_t>(imageBytes));
    PutU32(out, PixelsPerMeter(options.dpiX));
    PutU32(out, PixelsPerMeter(options.dpiY));
    PutU32(out, 0);
    PutU32(out, 0);
    if (options.hasAlpha) {
        PutU32(out, 0x00FF0000);
        PutU32(out, 0x0000FF00);
        PutU32(out, 0x000000FF);
        PutU32(out, 0xFF000000);
        PutU32(out, 0x73524742);  // colour space 'sRGB'
        // These 48 bytes complete the declared size: 40 basic + 16 for masks + 4 for colour space
        // + 48 = 108. Changing the number of fields would put the pixels at a different place from
        // the offset already written.
        for (int i = 0; i < 12; ++i) PutU32(out, 0);  // end points and gamma, unused with sRGB
    }
    for (int y = height - 1; y >= 0; --y) {
        auto* src = reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride);
        // Padding is measured from the row's start: 5 pixels at 24 bpp give 15 bytes, and one zero
        // brings them to the 16 of rowBytes. Rows with alpha are already a multiple of 4.
        std::size_t start = out.size();
        for (int x = 0; x < width; ++x) {
            StraightArgb c = UnpackPremultiplied(src[x]);
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
            if (options.hasAlpha) out.push_back(c.a);
        }
        while (out.size() - start < rowBytes) out.push_back(0);
    }
    return out;
}

}  // namespace System::Drawing::Codecs
