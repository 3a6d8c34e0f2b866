#pragma once
// The library's private image codecs. Decode() is the one way in: it picks
// the decoder by the data's signature, and every decoder checks the image
// dimensions through CheckDimensions (and the data that remains through
// CheckDataCanHold where the format bounds its compression) before it
// allocates pixel memory, and decodes straight into the frames it allocates
// through AllocateFrame. Decoders read only from the
// given span; any read past its end is a truncated file.
#include <cairo.h>

#include <cstdint>
#include <span>
#include <vector>

#include "platform/drawing/Image.h"
#include "platform/drawing/Imaging/ImageFormat.h"
#include "platform/drawing/Imaging/PixelFormat.h"

namespace System::Drawing::Codecs {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<Detail::SurfacePtr> frames;  // each width x height, ARGB32
    std::vector<int> delays;                 // per frame, milliseconds
    int loopCount = 1;
    bool animated = false;                   // frames along Time rather than one Page
    Imaging::PixelFormat pixelFormat = Imaging::PixelFormat::Format32bppArgb;
    Imaging::ImageFormat rawFormat = Imaging::ImageFormat::MemoryBmp();
    float dpiX = 96.0f;
    float dpiY = 96.0f;
};

// ArgumentException "Parameter is not valid.".
[[noreturn]] void ThrowInvalid();
// OutOfMemoryException "Out of memory.".
[[noreturn]] void ThrowOutOfMemory();

// Width and height of 0 or less are invalid data (ThrowInvalid); beyond
// Image::GetMaxDimension() per side or ImageDecoderSettings::GetMaxPixels()
// in all they are too large (ThrowOutOfMemory).
void CheckDimensions(std::int64_t width, std::int64_t height);
// A file whose remaining compressed data cannot hold `pixels` pixels at the
// format's best possible compression (`pixelsPerByte`) is truncated
// (ThrowInvalid): checked before the pixel memory is allocated.
void CheckDataCanHold(std::int64_t pixels, std::int64_t pixelsPerByte, std::size_t remainingBytes);
// CheckDimensions, then a new transparent ARGB32 surface.
Detail::SurfacePtr AllocateFrame(int width, int height);

DecodedImage Decode(std::span<const std::uint8_t> data);

DecodedImage DecodePng(std::span<const std::uint8_t> data);
DecodedImage DecodeJpeg(std::span<const std::uint8_t> data);
DecodedImage DecodeGif(std::span<const std::uint8_t> data);
DecodedImage DecodeBmp(std::span<const std::uint8_t> data);

// Encoders write one ARGB32 surface. hasAlpha false writes the pixels opaque.
struct EncodeOptions {
    bool hasAlpha = true;
    float dpiX = 96.0f;
    float dpiY = 96.0f;
    int jpegQuality = 75;
};
std::vector<std::uint8_t> EncodePng(cairo_surface_t* surface, const EncodeOptions& options);
std::vector<std::uint8_t> EncodeBmp(cairo_surface_t* surface, const EncodeOptions& options);
std::vector<std::uint8_t> EncodeJpeg(cairo_surface_t* surface, const EncodeOptions& options);
std::vector<std::uint8_t> EncodeGif(cairo_surface_t* surface, const EncodeOptions& options);

}  // namespace System::Drawing::Codecs
