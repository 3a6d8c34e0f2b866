#pragma once
// A raster image. Pixels are kept premultiplied in Cairo ARGB32 surfaces;
// GetPixel and SetPixel work in the platform's non-premultiplied ARGB, so a
// colour with partial alpha comes back with each channel within
// 255 / (2 * alpha) of what was set (exact for alpha 0 and 255; alpha 0
// reads back as 0, 0, 0, 0).
#include <cstdint>
#include <istream>
#include <memory>
#include <span>
#include <string>

#include "platform/drawing/Color.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/Rectangle.h"
#include "platform/drawing/RectangleF.h"
#include "platform/drawing/Size.h"

namespace System::Drawing {

class Bitmap : public Image {
public:
    // A new bitmap: transparent black for formats with alpha, opaque black
    // otherwise. A width or height of 0 or less, an unknown format, or a size
    // beyond the image limits throws ArgumentException "Parameter is not valid.".
    Bitmap(int width, int height, Imaging::PixelFormat format = Imaging::PixelFormat::Format32bppArgb);
    explicit Bitmap(Size size, Imaging::PixelFormat format = Imaging::PixelFormat::Format32bppArgb);
    // A 32bpp ARGB copy of the original's active frame, at 96 dpi.
    explicit Bitmap(const Image& original);
    Bitmap(const Bitmap& original);
    // A copy of the original's active frame scaled to width x height
    // (bilinear, edges padded), 32bpp ARGB.
    Bitmap(const Image& original, int width, int height);
    Bitmap(const Image& original, Size newSize);
    // Decodes a file, a byte array or a whole stream (see Image::FromStream).
    explicit Bitmap(const std::string& filename);
    explicit Bitmap(const char* filename) : Bitmap(std::string(filename)) {}
    explicit Bitmap(std::span<const std::uint8_t> bytes);
    explicit Bitmap(std::istream& stream);
    ~Bitmap() override;

    // x outside 0..Width-1 throws ArgumentOutOfRangeException "x" with
    // "Parameter must be positive and < Width."; y likewise with "y" and
    // "Parameter must be positive and < Height.".
    Color GetPixel(int x, int y) const;
    // Same bounds checks. Formats without alpha store the colour opaque;
    // indexed formats throw InvalidOperationException, as on the platform.
    void SetPixel(int x, int y, Color color);

    // Both values must be above 0 (ArgumentException otherwise).
    void SetResolution(float xDpi, float yDpi);

    // Makes every pixel of the given colour (default: the bottom-left
    // pixel's colour) transparent; the format becomes Format32bppArgb.
    void MakeTransparent();
    void MakeTransparent(Color transparentColor);

    // A copy of a part of the active frame in another format. A rectangle of
    // width or height 0 throws ArgumentException; one that is not inside the
    // bitmap throws OutOfMemoryException "Out of memory." (as the platform).
    // The float rectangle is truncated to whole pixels. The data stays
    // 32bpp; a format without alpha makes the copy opaque.
    std::shared_ptr<Bitmap> Clone(const Rectangle& rect, Imaging::PixelFormat format) const;
    std::shared_ptr<Bitmap> Clone(const RectangleF& rect, Imaging::PixelFormat format) const;
    std::shared_ptr<Image> Clone() const override;

private:
    struct DecodeTag {};
    struct CloneTag {};
    Bitmap(DecodeTag, Codecs::DecodedImage&& decoded);
    Bitmap(CloneTag, const Bitmap& source);
    friend class Image;
    void CheckPixelBounds(int x, int y) const;
};

}  // namespace System::Drawing
