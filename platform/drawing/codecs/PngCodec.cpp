// PNG through libpng, reading from memory. libpng reports errors by longjmp
// to the setjmp in the calling function, so every function that calls into
// libpng keeps only trivially destructible locals; buffers live in the
// callers. Cairo's own PNG reader is never used: it has no size limit.
#include <png.h>

#include <bit>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <new>

#include "platform/drawing/ImageDecoderSettings.h"
#include "platform/drawing/codecs/ImageCodec.h"
#include "platform/drawing/codecs/PixelOps.h"

namespace System::Drawing::Codecs {
namespace {

// pos stays at or below size, so size - pos cannot wrap around.
struct MemoryReader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos;
};

// libpng expects exactly count bytes or an error. png_error does not return, so the copy runs just
// when enough data is left.
void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (count > reader->size - reader->pos) png_error(png, "unexpected end of data");
    std::memcpy(out, reader->data + reader->pos, count);
    reader->pos += count;
}

// libpng requires that the error handler does not return. The message is dropped, and callers
// learn of the failure from the return value of the wrapper that called setjmp.
void OnPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnPngWarning(png_structp, png_const_charp) {}

// Lives in DecodePng, outside the functions that call setjmp, so a libpng error does not jump over
// its destructor. info is still null if its creation failed, and is then left out of the call.
struct ReadGuard {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~ReadGuard() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

struct PngHeader {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int bitDepth = 0;
    int colorType = 0;
    int interlace = 0;
    bool hasTrns = false;
    bool hasPhys = false;
    png_uint_32 resX = 0;
    png_uint_32 resY = 0;
    int resUnit = 0;
};

// Results go through the header pointer into the caller's struct, so no local has to keep its
// value across a longjmp.
bool ReadHeader(png_structp png, png_infop info, PngHeader* header) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    png_get_IHDR(png, info, &header->width, &header->height, &header->bitDepth, &header->colorType,
                 &header->interlace, nullptr, nullptr);
    header->hasTrns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    header->hasPhys =
        png_get_pHYs(png, info, &header->resX, &header->resY, &header->resUnit) != 0;
    return true;
}

// Sets the transforms that turn any PNG into 8-bit ARGB words; returns the
// resulting row size in bytes, or 0 on error.
png_size_t SetTransforms(png_structp png, png_infop info, const PngHeader* header) {
    if (setjmp(png_jmpbuf(png))) return 0;
    // The steps up to png_set_gray_to_rgb bring palette, grey, low-depth and 16-bit images to
    // 8-bit RGB, with alpha where the file has an alpha channel or tRNS.
    if (header->colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (header->colorType == PNG_COLOR_TYPE_GRAY && header->bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (header->hasTrns) png_set_tRNS_to_alpha(png);
    if (header->bitDepth == 16) png_set_scale_16(png);
    if (header->colorType == PNG_COLOR_TYPE_GRAY || header->colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    // Orders the bytes so that a pixel read as a native word is 0xAARRGGBB: B, G, R, A in memory
    // on little endian and A, R, G, B on big endian. The filler adds an opaque alpha byte to
    // pixels that have none, so both cases end at 4 bytes.
    if constexpr (std::endian::native == std::endian::little) {
        png_set_bgr(png);
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    } else {
        png_set_swap_alpha(png);
        png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
    }
    png_set_interlace_handling(png);
    // Applies the requested transforms to info, so the row size read next is that of the converted
    // row. Transforms have to be requested before this call.
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info);
}

// Reads the whole image, with the passes of an interlaced one, into the caller's rows, each of
// which must hold the row size returned by SetTransforms.
bool ReadRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    return true;
}

// Chunks after the image data (text, time, IEND) are not needed: a file cut
// after its last image data still decodes.
void ReadEnd(png_structp png) {
    if (setjmp(png_jmpbuf(png))) return;
    png_read_end(png, nullptr);
}

// Needs 4 readable bytes at p. The casts to unsigned keep the shift by 24 out of the sign bit of
// int.
std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// Walks the chunk lengths before libpng reads anything. A chunk before the
// image data that claims more than the file holds is a truncated file
// (libpng would allocate the claimed length before reading it). The header's
// dimensions pass CheckDimensions, and the image data present must be able
// to hold the rows the header declares: deflate packs at most 1032 bytes
// into one.
void CheckChunks(std::span<const std::uint8_t> data) {
    if (data.size() < 8) ThrowInvalid();
    std::size_t pos = 8;
    std::uint64_t imageData = 0;
    bool sawImageData = false;
    // -1 means that no IHDR has been measured yet, so just the first one counts. 0 marks a header
    // whose colour type or depth gives no usable size.
    std::int64_t rawBytes = -1;
    // A chunk starts with a 4-byte length and a 4-byte type. pos does not pass the end of the
    // data, so the subtraction cannot wrap.
    while (data.size() - pos >= 8) {
        const std::uint32_t length = BigEndian32(data.data() + pos);
        const std::uint8_t* type = data.data() + pos + 4;
        const std::size_t available = data.size() - pos - 8;
        const bool isImageData = std::memcmp(type, "IDAT", 4) == 0;
        if (length > 0x7FFFFFFFu) ThrowInvalid();
        // Image data that is cut short counts with the bytes that are present. A cut chunk after
        // complete image data just ends the walk.
        if (length > available) {
            if (isImageData) imageData += available;
            else if (!sawImageData) ThrowInvalid();
            break;
        }
        if (isImageData) {
            imageData += length;
            sawImageData = true;
        } else if (std::memcmp(type, "IHDR", 4) == 0 && length >= 13 && rawBytes < 0) {
            const std::uint32_t w = BigEndian32(type + 4), h = BigEndian32(type + 8);
            const int depth = type[12], colorType = type[13];
            if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) ThrowInvalid();
            CheckDimensions(w, h);
            // Channels by PNG colour type: grey 1, RGB 3, palette 1, grey with alpha 2, RGB with
            // alpha 4. Types 1 and 5 do not exist and give 0.
            static constexpr int channelsOf[7] = {1, 0, 3, 1, 2, 0, 4};
            const int channels = colorType <= 6 ? channelsOf[colorType] : 0;
            // A row is one filter byte plus its pixels rounded up to whole bytes. For 10 x 100 RGB
            // at 8 bits that is 1 + 247 / 8 = 31 bytes per row and 3100 in all, for which the
            // check below asks for at least 3100 / 1032 = 3 bytes of image data.
            rawBytes = channels > 0 && depth <= 16
                           ? std::int64_t{h} * (1 + (std::int64_t{w} * channels * depth + 7) / 8)
                           : 0;  // libpng refuses the header itself
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        pos += 8 + std::size_t{length};
        // The data may end inside the checksum. Stopping here keeps pos within the data.
        if (data.size() - pos < 4) break;
        pos += 4;  // CRC
    }
    if (rawBytes > 0) CheckDataCanHold(rawBytes, 1032, imageData);
}

// Names the format of the file, while the decoded frame is ARGB32 in each case. A 2-bit palette
// image is reported as 4bpp indexed, and grey of 1 to 8 bits without tRNS as 8bpp indexed.
Imaging::PixelFormat FormatOf(const PngHeader& h) {
    using Imaging::PixelFormat;
    switch (h.colorType) {
    case PNG_COLOR_TYPE_PALETTE:
        return h.bitDepth == 1 ? PixelFormat::Format1bppIndexed
               : h.bitDepth <= 4 ? PixelFormat::Format4bppIndexed
                                 : PixelFormat::Format8bppIndexed;
    case PNG_COLOR_TYPE_GRAY:
        if (h.hasTrns) return PixelFormat::Format32bppArgb;
        return h.bitDepth == 16 ? PixelFormat::Format48bppRgb : PixelFormat::Format8bppIndexed;
    case PNG_COLOR_TYPE_RGB:
        if (h.hasTrns) return PixelFormat::Format32bppArgb;
        return h.bitDepth == 16 ? PixelFormat::Format48bppRgb : PixelFormat::Format24bppRgb;
    default:  // with an alpha channel
        return h.bitDepth == 16 ? PixelFormat::Format64bppArgb : PixelFormat::Format32bppArgb;
    }
}

}  // namespace

DecodedImage DecodePng(std::span<const std::uint8_t> data) {
    // Comes before libpng is set up, so a file that fails here costs no libpng allocation.
    CheckChunks(data);
    ReadGuard guard;
    guard.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (!guard.png) ThrowOutOfMemory();
    guard.info = png_create_info_struct(guard.png);
    if (!guard.info) ThrowOutOfMemory();
    // libpng keeps a pointer to reader, so it has to stay alive until ReadEnd is done.
    MemoryReader reader{data.data(), data.size(), 0};
    png_set_read_fn(guard.png, &reader, ReadFromMemory);
    // Our own pixel limit applies (CheckDimensions, already passed); libpng's
    // own limits bound what it keeps of the ancillary chunks. Text, profile
    // and other metadata chunks are skipped unread: nothing here uses them,
    // and a compressed one could expand without bound.
    png_set_user_limits(guard.png, Image::GetMaxDimension(), Image::GetMaxDimension());
    png_set_chunk_cache_max(guard.png, 256);
    png_set_chunk_malloc_max(guard.png, static_cast<png_alloc_size_t>(ImageDecoderSettings::GetWorkingMemoryLimit()));
    // With an empty list this sets the rule for chunks libpng does not know. The second call names
    // known chunks to skip as well: each entry is four letters and a zero byte, and the 6 counts
    // names, not bytes. pHYs and tRNS are not listed, because the decoder uses them.
    png_set_keep_unknown_chunks(guard.png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    static constexpr png_byte skipped[] = {'t', 'E', 'X', 't', 0, 'z', 'T', 'X', 't', 0, 'i', 'T', 'X', 't', 0,
                                           'i', 'C', 'C', 'P', 0, 's', 'P', 'L', 'T', 0, 'e', 'X', 'I', 'f', 0};
    png_set_keep_unknown_chunks(guard.png, PNG_HANDLE_CHUNK_NEVER, skipped, 6);

    PngHeader header;
    if (!ReadHeader(guard.png, guard.info, &header)) ThrowInvalid();
    // CheckChunks can finish without having met an IHDR, so the values libpng read are checked
    // themselves before they are narrowed to int.
    CheckDimensions(header.width, header.height);
    const int width = static_cast<int>(header.width);
    const int height = static_cast<int>(header.height);
    png_size_t rowBytes = SetTransforms(guard.png, guard.info, &header);
    // libpng writes rows straight into the surface, so a row must be exactly 4 bytes per pixel.
    // The 0 that SetTransforms returns on error fails this test too.
    if (rowBytes != static_cast<png_size_t>(width) * 4) ThrowInvalid();

    DecodedImage image;
    image.width = width;
    image.height = height;
    image.rawFormat = Imaging::ImageFormat::Png();
    image.pixelFormat = FormatOf(header);
    // The file stores pixels per metre and an inch is 0.0254 m, so 3780 becomes about 96.01 dpi.
    // Without a usable pHYs chunk the default of 96 stays.
    if (header.hasPhys && header.resUnit == PNG_RESOLUTION_METER && header.resX > 0 && header.resY > 0) {
        image.dpiX = static_cast<float>(header.resX * 0.0254);
        image.dpiY = static_cast<float>(header.resY * 0.0254);
    }
    Detail::SurfacePtr frame = AllocateFrame(width, height);
    unsigned char* pixels = cairo_image_surface_get_data(frame.get());
    const int stride = cairo_image_surface_get_stride(frame.get());
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    // Rows are placed by stride, since Cairo may pad a row beyond width * 4 bytes.
    for (int y = 0; y < height; ++y) rows[y] = pixels + static_cast<std::ptrdiff_t>(y) * stride;
    if (!ReadRows(guard.png, rows.data())) ThrowInvalid();
    ReadEnd(guard.png);

    // PNG colour is straight and Cairo's is premultiplied. This waits until the whole image is
    // read, because later passes of an interlaced image still work on the same rows.
    // Half-transparent red 0x80FF0000 becomes 0x80800000, and opaque pixels need no change.
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(rows[y]);
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = row[x];
            std::uint32_t a = p >> 24;
            if (a != 255) row[x] = PackPremultiplied(a, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
        }
    }
    cairo_surface_mark_dirty(frame.get());
    image.frames.push_back(std::move(frame));
    image.delays.push_back(0);
    return image;
}

namespace {

// failed lets EncodePng tell a full memory from other libpng errors, since both come back as false
// from WritePng.
struct MemoryWriter {
    std::vector<std::uint8_t>* out;
    bool failed;
};

void WriteToMemory(png_structp png, png_bytep bytes, png_size_t count) {
    auto* writer = static_cast<MemoryWriter*>(png_get_io_ptr(png));
    // An exception must not travel through libpng's C frames, so it is turned into a flag.
    // png_error is called after the handler has ended, so its longjmp does not leave a catch block
    // halfway.
    try {
        writer->out->insert(writer->out->end(), bytes, bytes + count);
    } catch (...) {
        writer->failed = true;
    }
    if (writer->failed) png_error(png, "out of memory");
}

// Given explicitly because libpng would otherwise install its default flush, which treats the io
// pointer as a FILE.
void FlushMemory(png_structp) {}

struct WriteGuard {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~WriteGuard() { png_destroy_write_struct(&png, info ? &info : nullptr); }
};

struct WriteJob {
    png_uint_32 width;
    png_uint_32 height;
    int colorType;
    png_uint_32 ppmX;
    png_uint_32 ppmY;
    png_bytepp rows;
};

// The header and resolution have to be set before png_write_info, which writes them out ahead of
// the image data. Output already appended stays in the caller's vector on failure, and EncodePng
// then throws instead of returning it.
bool WritePng(png_structp png, png_infop info, const WriteJob* job) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, job->width, job->height, 8, job->colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, job->ppmX, job->ppmY, PNG_RESOLUTION_METER);
    png_write_info(png, info);
    png_write_image(png, job->rows);
    png_write_end(png, info);
    return true;
}

// 96 dpi gives 3779.53, rounded to 3780, and 300 dpi gives 11811. The negated comparison sends NaN
// as well as values below 1 to the default. The cap is 2^31 - 1, the largest integer PNG stores.
png_uint_32 PixelsPerMeter(float dpi) {
    double ppm = std::round(static_cast<double>(dpi) / 0.0254);
    if (!(ppm >= 1.0)) return 3780;  // 96 dpi
    return ppm > 2147483647.0 ? 2147483647u : static_cast<png_uint_32>(ppm);
}

}  // namespace

std::vector<std::uint8_t> EncodePng(cairo_surface_t* surface, const EncodeOptions& options) {
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int channels = options.hasAlpha ? 4 : 3;

    // PNG needs straight colour in R, G, B, A byte order, so the pixels are converted into a
    // separate buffer and the surface stays unchanged. rows points into that buffer, which must
    // not be resized before WritePng has finished.
    std::vector<std::uint8_t> converted(static_cast<std::size_t>(width) * height * channels);
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        auto* src = reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride);
        std::uint8_t* dst = converted.data() + static_cast<std::size_t>(y) * width * channels;
        rows[y] = dst;
        for (int x = 0; x < width; ++x) {
            StraightArgb c = UnpackPremultiplied(src[x]);
            *dst++ = c.r;
            *dst++ = c.g;
            *dst++ = c.b;
            if (options.hasAlpha) *dst++ = c.a;
        }
    }

    // Declared outside WritePng so that a longjmp cannot skip its destructor. The writer appends
    // to it through a pointer.
    std::vector<std::uint8_t> out;
    WriteGuard guard;
    guard.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (!guard.png) ThrowOutOfMemory();
    guard.info = png_create_info_struct(guard.png);
    if (!guard.info) ThrowOutOfMemory();
    MemoryWriter writer{&out, false};
    png_set_write_fn(guard.png, &writer, WriteToMemory, FlushMemory);
    WriteJob job{static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                 options.hasAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
                 PixelsPerMeter(options.dpiX), PixelsPerMeter(options.dpiY), rows.data()};
    if (!WritePng(guard.png, guard.info, &job)) {
        if (writer.failed) ThrowOutOfMemory();
        ThrowInvalid();
    }
    return out;
}

}  // namespace System::Drawing::Codecs
