#pragma once
// An image held in memory: one or more frames, each a Cairo image surface in
// premultiplied 32-bit ARGB (CAIRO_FORMAT_ARGB32) owned by the image. The
// active frame is the one drawn, read and written; multi-frame images
// (animated GIF) keep every frame composited to the full canvas size.
//
// Images are shared through std::shared_ptr<Image>. Every image made here is
// a Bitmap; Image itself cannot be created directly.
//
// Errors follow the platform: a file that cannot be decoded (truncated,
// garbage, unsupported) throws ArgumentException "Parameter is not valid.";
// an image larger than the decoder limits (GetMaxDimension, and the
// settable ImageDecoderSettings::GetMaxPixels) throws OutOfMemoryException "Out of memory." before any pixel memory is
// allocated. Any member used after Dispose() throws ArgumentException
// "Parameter is not valid.".
#include <cairo.h>

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "platform/drawing/Rectangle.h"
#include "platform/drawing/RectangleF.h"
#include "platform/drawing/RotateFlipType.h"
#include "platform/drawing/Size.h"
#include "platform/drawing/SizeF.h"
#include "platform/drawing/Imaging/FrameDimension.h"
#include "platform/drawing/Imaging/ImageFormat.h"
#include "platform/drawing/Imaging/PixelFormat.h"

namespace System::Drawing {

namespace Detail {
struct CairoSurfaceDeleter {
    void operator()(cairo_surface_t* surface) const noexcept;
};
// An owned reference to a Cairo surface.
using SurfacePtr = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;
}  // namespace Detail

namespace Codecs {
struct DecodedImage;
}

class Image {
public:
    virtual ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // Decoding. The whole file or stream is read into memory first; PNG,
    // JPEG, GIF (animated too) and BMP are recognised by their content.
    static std::shared_ptr<Image> FromFile(const std::string& path);
    static std::shared_ptr<Image> FromStream(std::span<const std::uint8_t> bytes);
    static std::shared_ptr<Image> FromStream(std::istream& stream);

    // Largest width or height, and largest width * height, that a new image
    // may have; decoded images keep the lower ImageDecoderSettings limits.
    // Cairo's image surfaces stop at 32767 per side.
    static constexpr int GetMaxDimension() { return 32767; }
    static constexpr std::int64_t GetMaxPixels() { return std::int64_t{1} << 28; }

    int GetWidth() const;
    int GetHeight() const;
    Size GetSize() const;
    // The image size in pixels as floats (what the platform reports for bitmaps).
    SizeF GetPhysicalDimension() const;
    // (0, 0, width, height).
    RectangleF GetBounds() const;
    Imaging::PixelFormat GetPixelFormat() const;
    float GetHorizontalResolution() const;
    float GetVerticalResolution() const;
    // The format the image was decoded from; MemoryBmp for images made in memory.
    Imaging::ImageFormat GetRawFormat() const;

    // The active frame's surface, owned by the image (do not destroy it).
    // Flush it before reading its data and mark it dirty after writing to it
    // directly, as Cairo requires; GetPixel and SetPixel do both.
    cairo_surface_t* GetNativeSurface() const;

    // Saving, to PNG, BMP, JPEG (quality 75, alpha dropped) or GIF (one
    // frame, at most 256 colours). A format without an encoder (MemoryBmp,
    // Tiff, ...) writes PNG, as the platform does; Save(path) writes the raw
    // format. Only the active frame is written. A file or stream that cannot
    // be written throws IOException.
    void Save(const std::string& path) const;
    void Save(const std::string& path, const Imaging::ImageFormat& format) const;
    void Save(std::ostream& stream, const Imaging::ImageFormat& format) const;
    std::vector<std::uint8_t> SaveToBytes(const Imaging::ImageFormat& format) const;

    // Rotates clockwise, then flips, every frame; Rotate90 and Rotate270 swap
    // width and height (and the two resolutions).
    void RotateFlip(RotateFlipType type);

    // A deep copy (all frames, the active frame, delays and metadata).
    virtual std::shared_ptr<Image> Clone() const = 0;

    // Frames. A still image has one frame along Page; an animated image has
    // its frames along Time. Asked about any other dimension, an image
    // reports one frame (where the platform would fail).
    std::vector<Imaging::FrameDimension> GetFrameDimensionsList() const;
    int GetFrameCount(const Imaging::FrameDimension& dimension) const;
    // Makes frame index (0-based) the active frame; returns 0. An index
    // outside 0..count-1 throws ArgumentException "Parameter is not valid.".
    int SelectActiveFrame(const Imaging::FrameDimension& dimension, int index);
    int GetActiveFrame() const;
    // Display time of a frame in milliseconds as stored in the file (the GIF
    // delay in hundredths of a second times 10); 0 for still images.
    int GetFrameDelay(int index) const;
    const std::vector<int>& GetFrameDelays() const;
    // How many times an animation plays: 0 for ever (NETSCAPE2.0 loop count
    // 0), n > 0 for n times; an animation without the extension plays once.
    int GetLoopCount() const;

    static int GetPixelFormatSize(Imaging::PixelFormat format) { return Imaging::GetPixelFormatSize(format); }
    static bool IsAlphaPixelFormat(Imaging::PixelFormat format) { return Imaging::IsAlphaPixelFormat(format); }

    // Releases the pixel memory; idempotent. The destructor calls it.
    void Dispose();
    bool IsDisposed() const { return disposed_; }

protected:
    Image();
    // Takes the frames and metadata of a decoded image.
    void Assign(Codecs::DecodedImage&& decoded);
    // One new transparent frame; width and height must be valid (checked).
    void InitializeBlank(int width, int height, Imaging::PixelFormat format);
    // Copies every frame and the metadata of other into this (empty) image.
    void CopyFrom(const Image& other);
    void ThrowIfDisposed() const;
    void SetResolutionValues(float dpiX, float dpiY);
    void SetPixelFormatValue(Imaging::PixelFormat format) { pixelFormat_ = format; }
    void SetRawFormatValue(const Imaging::ImageFormat& format) { rawFormat_ = format; }
    // Makes the image a single-frame image holding surface (same size).
    void ReplaceWithSingleFrame(Detail::SurfacePtr surface);
    // The whole content of a file or stream; a missing file throws
    // FileNotFoundException, an unreadable one IOException.
    static std::vector<std::uint8_t> ReadAllBytes(const std::string& path);
    static std::vector<std::uint8_t> ReadAllBytes(std::istream& stream);

private:
    std::vector<Detail::SurfacePtr> frames_;
    std::vector<int> frameDelays_;
    int activeFrame_ = 0;
    int loopCount_ = 1;
    bool animated_ = false;
    bool disposed_ = false;
    int width_ = 0;
    int height_ = 0;
    Imaging::PixelFormat pixelFormat_ = Imaging::PixelFormat::Format32bppArgb;
    Imaging::ImageFormat rawFormat_ = Imaging::ImageFormat::MemoryBmp();
    float horizontalResolution_ = 96.0f;
    float verticalResolution_ = 96.0f;
};

}  // namespace System::Drawing
