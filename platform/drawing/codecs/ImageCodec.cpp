/*
 * Picks a decoder by comparing the opening bytes of the data with known signatures, and supplies
 * the failure and allocation helpers that the decoders share. Size problems fall into two kinds:
 * impossible values end in ThrowInvalid, excessive ones in ThrowOutOfMemory. Data that matches no
 * signature is invalid.
 */
#include "platform/drawing/codecs/ImageCodec.h"

#include <cstring>

#include "platform/drawing/ImageDecoderSettings.h"
#include "platform/system/Exception.h"

namespace System::Drawing::Codecs {

void ThrowInvalid() { throw ArgumentException("Parameter is not valid."); }

void ThrowOutOfMemory() { throw OutOfMemoryException("Out of memory."); }

void CheckDimensions(std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0) ThrowInvalid();
    // The sides are tested before the product, so the multiplication runs just for sides within
    // the limit.
    if (width > Image::GetMaxDimension() || height > Image::GetMaxDimension() ||
        width * height > ImageDecoderSettings::GetMaxPixels())
        ThrowOutOfMemory();
}

void CheckDataCanHold(std::int64_t pixels, std::int64_t pixelsPerByte, std::size_t remainingBytes) {
    // Rounds down, which favours the file: 2000 pixels at 1032 per byte need 1 byte, not 2.
    const std::int64_t needed = pixels / pixelsPerByte;
    if (static_cast<std::uint64_t>(needed) > remainingBytes) ThrowInvalid();
}

Detail::SurfacePtr AllocateFrame(int width, int height) {
    CheckDimensions(width, height);
    // Cairo clears new image surfaces to transparent black.
    Detail::SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // Cairo reports a failed creation through the status of the returned surface, not through a
    // null pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) ThrowOutOfMemory();
    return surface;
}

namespace {
bool StartsWith(std::span<const std::uint8_t> data, const char* signature, std::size_t length) {
    return data.size() >= length && std::memcmp(data.data(), signature, length) == 0;
}
}  // namespace

DecodedImage Decode(std::span<const std::uint8_t> data) {
    if (StartsWith(data, "\x89PNG\r\n\x1a\n", 8)) return DecodePng(data);
    if (StartsWith(data, "\xFF\xD8\xFF", 3)) return DecodeJpeg(data);
    if (StartsWith(data, "GIF87a", 6) || StartsWith(data, "GIF89a", 6)) return DecodeGif(data);
    if (StartsWith(data, "BM", 2)) return DecodeBmp(data);
    ThrowInvalid();
}

}  // namespace System::Drawing::Codecs
