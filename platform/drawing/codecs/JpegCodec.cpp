// JPEG through libjpeg, reading from memory. libjpeg reports fatal errors
// through error_exit, which longjmps back to the setjmp of the calling
// function; every function that calls into libjpeg keeps only trivially
// destructible locals. A truncated file is only a warning to libjpeg (it
// pads the data with an end marker and grey pixels), so the warnings are
// counted and one that means missing data fails the decode at once, before
// the rows that would only be padding are decoded. libjpeg's working memory
// is bounded by ImageDecoderSettings::GetWorkingMemoryLimit(); a file that
// needs more (a huge progressive image) is out of memory.
#include <cstdio>  // jpeglib.h needs FILE
#include <jpeglib.h>
#include <jerror.h>

#include <bit>
#include <cmath>
#include <csetjmp>
#include <cstdlib>
#include <cstring>

#include "platform/drawing/ImageDecoderSettings.h"
#include "platform/drawing/codecs/ImageCodec.h"
#include "platform/drawing/codecs/PixelOps.h"

namespace System::Drawing::Codecs {
namespace {

// A progressive file can hold any number of scans, each of which makes
// libjpeg revisit every coefficient; real files have a few dozen.
constexpr int MaxProgressiveScans = 1000;

// pub has to stay the first member: libjpeg holds a pointer to it, and the handlers cast that
// pointer back to ErrorManager. jump is valid just while the function that called setjmp is still
// running, so each wrapper below sets it again before it calls libjpeg.
struct ErrorManager {
    jpeg_error_mgr pub;
    jmp_buf jump;
    int warnings;
    bool missingData;
    bool outOfMemory;
};

// libjpeg requires that error_exit does not return. The two codes besides JERR_OUT_OF_MEMORY arise
// when libjpeg wants to move working data to a temporary file and cannot, so they also mean that
// the memory limit was reached.
void OnJpegError(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    const int code = err->pub.msg_code;
    if (code == JERR_OUT_OF_MEMORY || code == JERR_NO_BACKING_STORE || code == JERR_TFILE_CREATE)
        err->outOfMemory = true;
    longjmp(err->jump, 1);
}

// A negative level marks a warning. Warnings other than the two tested here raise the count but do
// not fail the decode.
void OnJpegMessage(j_common_ptr cinfo, int level) {
    if (level >= 0) return;  // trace messages
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    ++err->warnings;
    if (err->pub.msg_code == JWRN_JPEG_EOF || err->pub.msg_code == JWRN_HIT_MARKER) err->missingData = true;
}

// Replaces the default handler, which prints to stderr.
void OnJpegOutput(j_common_ptr) {}

// libjpeg calls this repeatedly while it works. Scan 1000 passes and scan 1001 raises an error,
// which goes through OnJpegError back to the active wrapper. The code used is not one of the
// memory codes, so the caller ends in ThrowInvalid.
void OnProgress(j_common_ptr cinfo) {
    if (cinfo->is_decompressor) {
        auto* dinfo = reinterpret_cast<j_decompress_ptr>(cinfo);
        if (dinfo->input_scan_number > MaxProgressiveScans) ERREXIT(cinfo, JERR_NOT_COMPILED);
    }
}

void InitErrors(ErrorManager* err) {
    // Fills the whole handler table, so the replacements must come after it.
    jpeg_std_error(&err->pub);
    err->pub.error_exit = OnJpegError;
    err->pub.emit_message = OnJpegMessage;
    err->pub.output_message = OnJpegOutput;
    err->warnings = 0;
    err->missingData = false;
    err->outOfMemory = false;
}

// Called after a wrapper has returned false. It runs in the C++ caller, so the exception does not
// have to pass through libjpeg's C frames.
[[noreturn]] void ThrowFailure(const ErrorManager& err) {
    if (err.outOfMemory) ThrowOutOfMemory();
    ThrowInvalid();
}

// Zero-initialised, so destroying it is harmless even if creation failed.
struct DecompressGuard {
    jpeg_decompress_struct cinfo{};
    ~DecompressGuard() { jpeg_destroy_decompress(&cinfo); }
};

bool CreateAndReadHeader(jpeg_decompress_struct* cinfo, ErrorManager* err, jpeg_progress_mgr* progress,
                         const unsigned char* data, unsigned long size) {
    if (setjmp(err->jump)) return false;
    // Clears the struct except for a few fields such as err, and creates mem. The memory limit and
    // the progress monitor can therefore be set only after this call.
    jpeg_create_decompress(cinfo);
    cinfo->mem->max_memory_to_use = static_cast<long>(ImageDecoderSettings::GetWorkingMemoryLimit());
    cinfo->progress = progress;
    jpeg_mem_src(cinfo, data, size);
    return jpeg_read_header(cinfo, TRUE) == JPEG_HEADER_OK;
}

// The output colour space has to be set between the header read, which fills in a default, and the
// start of decompression, which fixes the conversion.
bool StartDecompress(jpeg_decompress_struct* cinfo, ErrorManager* err, J_COLOR_SPACE outSpace) {
    if (setjmp(err->jump)) return false;
    cinfo->out_color_space = outSpace;
    jpeg_start_decompress(cinfo);
    return true;
}

// Decodes one row straight into row, which must have room for output_width pixels of
// output_components bytes. A warning raised on the way does not make this return false, so the
// caller has to look at missingData as well.
bool ReadScanline(jpeg_decompress_struct* cinfo, ErrorManager* err, unsigned char* row) {
    if (setjmp(err->jump)) return false;
    JSAMPROW rows[1] = {row};
    return jpeg_read_scanlines(cinfo, rows, 1) == 1;
}

bool FinishDecompress(jpeg_decompress_struct* cinfo, ErrorManager* err) {
    if (setjmp(err->jump)) return false;
    jpeg_finish_decompress(cinfo);
    return true;
}

}  // namespace

DecodedImage DecodeJpeg(std::span<const std::uint8_t> data) {
    // err and progress are declared before guard because cinfo points to both. Locals are
    // destroyed in reverse order, so they are still alive when the guard destroys cinfo.
    ErrorManager err;
    InitErrors(&err);
    jpeg_progress_mgr progress{};
    progress.progress_monitor = OnProgress;
    DecompressGuard guard;
    guard.cinfo.err = &err.pub;
    if (!CreateAndReadHeader(&guard.cinfo, &err, &progress, data.data(), static_cast<unsigned long>(data.size())))
        ThrowFailure(err);
    jpeg_decompress_struct& cinfo = guard.cinfo;
    // Must come before StartDecompress, which allocates working buffers according to these
    // dimensions.
    CheckDimensions(cinfo.image_width, cinfo.image_height);
    if (err.missingData) ThrowInvalid();

    // libjpeg converts YCCK to CMYK but not CMYK to RGB, so both kinds are read as CMYK and
    // converted in the row loop. For other files the byte order is chosen so that four bytes read
    // as one native word give 0xAARRGGBB, with alpha filled in as opaque.
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    const J_COLOR_SPACE outSpace =
        cmyk ? JCS_CMYK : (std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB);
    // A multi-scan file is read whole here, into coefficient buffers that
    // count against the working-memory limit.
    if (!StartDecompress(&cinfo, &err, outSpace)) ThrowFailure(err);
    // Rows are decoded directly into a surface with 4 bytes per pixel, so another component count
    // would not match its layout.
    if (err.missingData || cinfo.output_components != 4) ThrowInvalid();
    const int width = static_cast<int>(cinfo.output_width);
    const int height = static_cast<int>(cinfo.output_height);

    DecodedImage image;
    image.width = width;
    image.height = height;
    image.rawFormat = Imaging::ImageFormat::Jpeg();
    // Describes the file, not the frame: the pixels of a grey file are also decoded to 32-bit
    // words.
    image.pixelFormat =
        cinfo.num_components == 1 ? Imaging::PixelFormat::Format8bppIndexed : Imaging::PixelFormat::Format24bppRgb;
    // Unit 1 is dots per inch and unit 2 dots per centimetre, so 118 per centimetre becomes 299.72
    // dpi. With another unit the values give just an aspect ratio, and the default of 96 stays.
    if (cinfo.X_density > 0 && cinfo.Y_density > 0) {
        if (cinfo.density_unit == 1) {
            image.dpiX = cinfo.X_density;
            image.dpiY = cinfo.Y_density;
        } else if (cinfo.density_unit == 2) {
            image.dpiX = static_cast<float>(cinfo.X_density * 2.54);
            image.dpiY = static_cast<float>(cinfo.Y_density * 2.54);
        }
    }

    Detail::SurfacePtr frame = AllocateFrame(width, height);
    unsigned char* pixels = cairo_image_surface_get_data(frame.get());
    const int stride = cairo_image_surface_get_stride(frame.get());
    // Adobe files store CMYK inverted (0 = full ink).
    const bool inverted = cinfo.saw_Adobe_marker;
    for (int y = 0; y < height; ++y) {
        unsigned char* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        if (!ReadScanline(&cinfo, &err, row)) ThrowFailure(err);
        if (err.missingData) ThrowInvalid();
        // Converts in place. A CMYK pixel and an ARGB word both take 4 bytes, and the four inks
        // are read before the word overwrites them.
        if (cmyk) {
            auto* words = reinterpret_cast<std::uint32_t*>(row);
            for (int x = 0; x < width; ++x) {
                std::uint32_t c = row[x * 4], m = row[x * 4 + 1], ye = row[x * 4 + 2], k = row[x * 4 + 3];
                if (!inverted) {
                    c = 255 - c;
                    m = 255 - m;
                    ye = 255 - ye;
                    k = 255 - k;
                }
                // Here 255 means no ink, so a channel is its ink value scaled by black: c = 255
                // with k = 128 gives red 128, and m = 0 gives green 0. Alpha is 255, so the word
                // needs no premultiplying.
                words[x] = 0xFF000000u | (MulDiv255(c, k) << 16) | (MulDiv255(m, k) << 8) | MulDiv255(ye, k);
            }
        }
    }
    // Finishing reads on to the end marker and can raise the missing-data warning itself, which is
    // why the flag is tested once more afterwards.
    if (!FinishDecompress(&cinfo, &err)) ThrowFailure(err);
    if (err.missingData) ThrowInvalid();
    cairo_surface_mark_dirty(frame.get());
    image.frames.push_back(std::move(frame));
    image.delays.push_back(0);
    return image;
}

namespace {

// jpeg_mem_dest starts from the null buffer and allocates the output with malloc, so it is
// released with free and not delete.
struct CompressGuard {
    jpeg_compress_struct cinfo{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    bool created = false;
    ~CompressGuard() {
        if (created) jpeg_destroy_compress(&cinfo);
        std::free(buffer);
    }
};

// Carries plain values and a borrowed row table into Compress. The vectors behind them stay in
// EncodeJpeg, where a longjmp cannot skip their destructors.
struct CompressJob {
    int width;
    int height;
    int quality;
    int dpiX;
    int dpiY;
    unsigned char** rows;
};

bool Compress(CompressGuard* guard, ErrorManager* err, const CompressJob* job) {
    if (setjmp(err->jump)) return false;
    jpeg_compress_struct* cinfo = &guard->cinfo;
    jpeg_create_compress(cinfo);
    guard->created = true;
    jpeg_mem_dest(cinfo, &guard->buffer, &guard->size);
    cinfo->image_width = static_cast<JDIMENSION>(job->width);
    cinfo->image_height = static_cast<JDIMENSION>(job->height);
    cinfo->input_components = 3;
    cinfo->in_color_space = JCS_RGB;
    // Derives its settings from in_color_space, so the input description comes first. It also
    // resets quality and density, so those are set after it.
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, job->quality, TRUE);
    cinfo->density_unit = 1;
    cinfo->X_density = static_cast<UINT16>(job->dpiX);
    cinfo->Y_density = static_cast<UINT16>(job->dpiY);
    jpeg_start_compress(cinfo, TRUE);
    // libjpeg may take fewer rows than offered, so each call continues from next_scanline.
    while (cinfo->next_scanline < cinfo->image_height)
        jpeg_write_scanlines(cinfo, job->rows + cinfo->next_scanline, cinfo->image_height - cinfo->next_scanline);
    jpeg_finish_compress(cinfo);
    return true;
}

// The negated comparison also catches NaN. 0.4 rounds to 0 and gives 96, while 70000 is capped at
// 65535, the largest value the 16-bit density field holds.
int DensityOf(float dpi) {
    double v = std::round(static_cast<double>(dpi));
    if (!(v >= 1.0)) return 96;
    return v > 65535.0 ? 65535 : static_cast<int>(v);
}

}  // namespace

std::vector<std::uint8_t> EncodeJpeg(cairo_surface_t* surface, const EncodeOptions& options) {
    // Completes pending Cairo drawing before the pixel memory is read directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    // JPEG keeps no alpha: the straight colour is written and alpha dropped.
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
    std::vector<unsigned char*> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        auto* src = reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride);
        unsigned char* dst = rgb.data() + static_cast<std::size_t>(y) * width * 3;
        rows[y] = dst;
        for (int x = 0; x < width; ++x) {
            // A fully transparent pixel unpacks to zero in each channel, so it is written as
            // black.
            StraightArgb c = UnpackPremultiplied(src[x]);
            *dst++ = c.r;
            *dst++ = c.g;
            *dst++ = c.b;
        }
    }
    ErrorManager err;
    InitErrors(&err);
    CompressGuard guard;
    guard.cinfo.err = &err.pub;
    int quality = options.jpegQuality < 0 ? 0 : (options.jpegQuality > 100 ? 100 : options.jpegQuality);
    CompressJob job{width, height, quality, DensityOf(options.dpiX), DensityOf(options.dpiY), rows.data()};
    if (!Compress(&guard, &err, &job)) ThrowInvalid();
    // Copies the bytes out before the guard frees libjpeg's buffer.
    return std::vector<std::uint8_t>(guard.buffer, guard.buffer + guard.size);
}

}  // namespace System::Drawing::Codecs
