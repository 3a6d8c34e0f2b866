#pragma once
// Helpers for the image tests: independent encoders (libpng, libjpeg,
// giflib used directly, not through the library) that build test files in
// memory, and a compact pixel probe on bitmaps.
#include <png.h>
#include <cstdio>
#include <jpeglib.h>
#include <gif_lib.h>

#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Color.h"
#include "support/PixelProbe.h"

namespace ImageTest {

using Bytes = std::vector<std::uint8_t>;

// Straight RGBA, 4 bytes a pixel, row after row.
struct Rgba {
    std::uint8_t r, g, b, a;
};

inline void AppendBytes(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}
inline void NoFlush(png_structp) {}

// A PNG of the given pixels in one of PNG's layouts: colorType and
// bitDepth as libpng names them (grey uses the red channel; a palette is made
// from the pixels, with a tRNS chunk when any is not opaque; 16-bit samples
// repeat the byte). With rows == false only the signature and header are
// written, which is enough to announce any size.
inline Bytes MakePng(int width, int height, const std::vector<Rgba>& pixels, bool rows = true,
                     int colorType = PNG_COLOR_TYPE_RGB_ALPHA, int bitDepth = 8, bool interlaced = false) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "libpng failed to write the test file";
        return {};
    }
    png_set_write_fn(png, &out, AppendBytes, NoFlush);
    png_set_IHDR(png, info, width, height, bitDepth, colorType,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    std::vector<int> indexOf(pixels.size());
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        bool anyAlpha = false;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const Rgba& p = pixels[i];
            std::size_t k = 0;
            while (k < palette.size() && !(palette[k].red == p.r && palette[k].green == p.g &&
                                          palette[k].blue == p.b && alphas[k] == p.a))
                ++k;
            if (k == palette.size()) {
                palette.push_back({p.r, p.g, p.b});
                alphas.push_back(p.a);
            }
            anyAlpha |= p.a != 255;
            indexOf[i] = static_cast<int>(k);
        }
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        if (anyAlpha) png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    }
    png_write_info(png, info);
    if (rows) {
        const int channels = colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_PALETTE ? 1
                             : colorType == PNG_COLOR_TYPE_GRAY_ALPHA                                ? 2
                             : colorType == PNG_COLOR_TYPE_RGB                                       ? 3
                                                                                                     : 4;
        std::vector<std::vector<png_byte>> data(static_cast<std::size_t>(height));
        std::vector<png_bytep> rowPointers;
        for (int y = 0; y < height; ++y) {
            std::vector<png_byte>& row = data[y];
            row.assign(static_cast<std::size_t>(width) * channels * 2 + 8, 0);
            for (int x = 0; x < width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * width + x;
                const Rgba& p = pixels[i];
                const png_byte samples[4] = {colorType == PNG_COLOR_TYPE_GRAY_ALPHA ? p.r : p.r,
                                             colorType == PNG_COLOR_TYPE_GRAY_ALPHA ? p.a : p.g, p.b, p.a};
                if (colorType == PNG_COLOR_TYPE_PALETTE || (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8)) {
                    // Packed samples, most significant bits first.
                    const int value = colorType == PNG_COLOR_TYPE_PALETTE ? indexOf[i] : p.r >> (8 - bitDepth);
                    const int bit = x * bitDepth;
                    row[bit / 8] |= static_cast<png_byte>(value << (8 - bitDepth - bit % 8));
                } else {
                    for (int c = 0; c < channels; ++c) {
                        if (bitDepth == 16) {
                            row[(x * channels + c) * 2] = samples[c];
                            row[(x * channels + c) * 2 + 1] = samples[c];
                        } else {
                            row[x * channels + c] = samples[c];
                        }
                    }
                }
            }
            rowPointers.push_back(row.data());
        }
        png_write_image(png, rowPointers.data());
        png_write_end(png, info);
    }
    png_destroy_write_struct(&png, &info);
    return out;
}

// A baseline JPEG of RGB pixels at the given quality.
inline Bytes MakeJpeg(int width, int height, const std::vector<Rgba>& pixels, int quality = 95) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        for (int x = 0; x < width; ++x) {
            const Rgba& p = pixels[cinfo.next_scanline * static_cast<std::size_t>(width) + x];
            row[x * 3] = p.r;
            row[x * 3 + 1] = p.g;
            row[x * 3 + 2] = p.b;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    Bytes out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

// One frame of a GIF built with giflib: palette indices for a rectangle.
struct GifFrame {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<GifPixelType> indices;
    int delayCs = 0;  // hundredths of a second
    int disposal = DISPOSAL_UNSPECIFIED;
    int transparentIndex = NO_TRANSPARENT_COLOR;
    bool interlaced = false;  // rows are then written in the four-pass order
};

inline int AppendGif(GifFileType* gif, const GifByteType* data, int n) {
    auto* out = static_cast<Bytes*>(gif->UserData);
    out->insert(out->end(), data, data + n);
    return n;
}

// A GIF of the given canvas, global palette, frames and (loopCount >= 0)
// NETSCAPE2.0 loop count.
inline Bytes MakeGif(int width, int height, const std::vector<GifColorType>& palette,
                     const std::vector<GifFrame>& frames, int loopCount = -1) {
    Bytes out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, AppendGif, &error);
    std::vector<GifColorType> colors = palette;
    colors.resize(256);
    ColorMapObject* map = GifMakeMapObject(256, colors.data());
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, width, height, 8, 0, map);
    if (loopCount >= 0) {
        EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE);
        EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0");
        const GifByteType sub[3] = {1, GifByteType(loopCount & 0xFF), GifByteType(loopCount >> 8)};
        EGifPutExtensionBlock(gif, 3, sub);
        EGifPutExtensionTrailer(gif);
    }
    for (const GifFrame& f : frames) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = f.disposal;
        gcb.DelayTime = f.delayCs;
        gcb.TransparentColor = f.transparentIndex;
        GifByteType ext[4];
        std::size_t n = EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(n), ext);
        EGifPutImageDesc(gif, f.left, f.top, f.width, f.height, f.interlaced, nullptr);
        std::vector<int> order;
        if (f.interlaced) {
            const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass)
                for (int y = start[pass]; y < f.height; y += step[pass]) order.push_back(y);
        } else {
            for (int y = 0; y < f.height; ++y) order.push_back(y);
        }
        for (int y : order)
            EGifPutLine(gif, const_cast<GifPixelType*>(f.indices.data()) + static_cast<std::size_t>(y) * f.width,
                        f.width);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

// Little-endian writers for hand-made files.
inline void Put16(Bytes& b, std::uint32_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
inline void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// A pixel probe over the shared ColorNear: the colour at (x, y), each
// channel within tolerance.
inline ::testing::AssertionResult PixelIs(const System::Drawing::Bitmap& bmp, int x, int y, int a, int r, int g,
                                          int b, int tolerance = 0) {
    ::testing::AssertionResult result =
        Orva::Test::ColorNear(bmp.GetPixel(x, y), System::Drawing::Color::FromArgb(a, r, g, b), tolerance);
    if (!result) return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << "): " << result.message();
    return result;
}

}  // namespace ImageTest
