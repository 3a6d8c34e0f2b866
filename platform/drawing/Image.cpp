/*
 * Holds an image's frames and metadata in memory and implements loading, saving, copying, turning
 * and frame selection on them. The loaders funnel into the byte-span FromStream, which decodes and
 * hands the result to a new Bitmap; the Save overloads funnel into SaveToBytes, which encodes the
 * active frame. Assign, InitializeBlank and CopyFrom fill the shared state and clear the disposed
 * flag, and Dispose sets it, after which the accessors throw. Throughout, frames_ and frameDelays_
 * keep the same length and activeFrame_ indexes both, so code that replaces one must update the
 * others.
 */
#include "platform/drawing/Image.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/codecs/ImageCodec.h"
#include "platform/system/Exception.h"

namespace System::Drawing {

// Drops one reference; Cairo frees the surface when the last one goes. unique_ptr does not call
// the deleter for a null pointer.
void Detail::CairoSurfaceDeleter::operator()(cairo_surface_t* surface) const noexcept {
    cairo_surface_destroy(surface);
}

Image::Image() = default;

Image::~Image() { Dispose(); }

// Frees the frames but leaves the size, format and resolution fields as they are, so the flag is
// what keeps accessors from returning stale values.
void Image::Dispose() {
    frames_.clear();
    frameDelays_.clear();
    disposed_ = true;
}

void Image::ThrowIfDisposed() const {
    if (disposed_) throw ArgumentException("Parameter is not valid.");
}

// The error_code overload reports failure as false instead of throwing, so a missing path and a
// directory both end in FileNotFoundException; a regular file that cannot be opened gives
// IOException.
std::vector<std::uint8_t> Image::ReadAllBytes(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw FileNotFoundException(path);
    std::ifstream file(path, std::ios::binary);
    if (!file) throw IOException("Could not read the file '" + path + "'.");
    std::vector<std::uint8_t> bytes = ReadAllBytes(file);
    return bytes;
}

std::vector<std::uint8_t> Image::ReadAllBytes(std::istream& stream) {
    std::vector<std::uint8_t> bytes;
    char buffer[65536];
    // The last, short read sets the fail bit although it delivered data, so gcount decides whether
    // to go on. For 70000 bytes the first pass appends 65536, the second read fails with a gcount
    // of 4464, those bytes are appended and eof ends the loop.
    while (stream.read(buffer, sizeof buffer) || stream.gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + stream.gcount());
        if (stream.eof()) break;
    }
    // Only the bad bit means a real read error; eof and fail are set by every normal end of input.
    if (stream.bad()) throw IOException("Could not read the image stream.");
    return bytes;
}

std::shared_ptr<Image> Image::FromFile(const std::string& path) {
    std::vector<std::uint8_t> bytes = ReadAllBytes(path);
    return FromStream(std::span<const std::uint8_t>(bytes));
}

std::shared_ptr<Image> Image::FromStream(std::span<const std::uint8_t> bytes) {
    return std::shared_ptr<Image>(new Bitmap(Bitmap::DecodeTag{}, Codecs::Decode(bytes)));
}

std::shared_ptr<Image> Image::FromStream(std::istream& stream) {
    std::vector<std::uint8_t> bytes = ReadAllBytes(stream);
    return FromStream(std::span<const std::uint8_t>(bytes));
}

void Image::Assign(Codecs::DecodedImage&& decoded) {
    frames_ = std::move(decoded.frames);
    frameDelays_ = std::move(decoded.delays);
    // Keeps one delay per frame: 3 frames with 1 stored delay get two zeros appended, and surplus
    // delays are cut off.
    frameDelays_.resize(frames_.size(), 0);
    activeFrame_ = 0;
    loopCount_ = decoded.loopCount;
    animated_ = decoded.animated;
    width_ = decoded.width;
    height_ = decoded.height;
    pixelFormat_ = decoded.pixelFormat;
    rawFormat_ = decoded.rawFormat;
    SetResolutionValues(decoded.dpiX, decoded.dpiY);
    disposed_ = false;
}

// Sets everything except the resolution, which keeps its current values (96 by default).
void Image::InitializeBlank(int width, int height, Imaging::PixelFormat format) {
    frames_.clear();
    frames_.push_back(Codecs::AllocateFrame(width, height));
    frameDelays_.assign(1, 0);
    activeFrame_ = 0;
    loopCount_ = 1;
    animated_ = false;
    width_ = width;
    height_ = height;
    pixelFormat_ = format;
    rawFormat_ = Imaging::ImageFormat::MemoryBmp();
    disposed_ = false;
}

namespace {
// Deep-copies one surface. The flush completes pending Cairo drawing before the pixels are read
// directly, and marking the copy dirty tells Cairo that its memory was written behind its back.
Detail::SurfacePtr CopySurface(cairo_surface_t* source) {
    cairo_surface_flush(source);
    const int width = cairo_image_surface_get_width(source);
    const int height = cairo_image_surface_get_height(source);
    Detail::SurfacePtr copy = Codecs::AllocateFrame(width, height);
    const int srcStride = cairo_image_surface_get_stride(source);
    const int dstStride = cairo_image_surface_get_stride(copy.get());
    const unsigned char* src = cairo_image_surface_get_data(source);
    unsigned char* dst = cairo_image_surface_get_data(copy.get());
    // Copies row by row because the two strides are read separately and need not match; only the
    // width * 4 pixel bytes of a row are copied, not its padding.
    for (int y = 0; y < height; ++y)
        std::memcpy(dst + static_cast<std::ptrdiff_t>(y) * dstStride, src + static_cast<std::ptrdiff_t>(y) * srcStride,
                    static_cast<std::size_t>(width) * 4);
    cairo_surface_mark_dirty(copy.get());
    return copy;
}
}  // namespace

// The copies are gathered in a local vector first, so if allocating one throws, this image still
// has its old frames and metadata.
void Image::CopyFrom(const Image& other) {
    other.ThrowIfDisposed();
    std::vector<Detail::SurfacePtr> frames;
    frames.reserve(other.frames_.size());
    for (const auto& frame : other.frames_) frames.push_back(CopySurface(frame.get()));
    frames_ = std::move(frames);
    frameDelays_ = other.frameDelays_;
    activeFrame_ = other.activeFrame_;
    loopCount_ = other.loopCount_;
    animated_ = other.animated_;
    width_ = other.width_;
    height_ = other.height_;
    pixelFormat_ = other.pixelFormat_;
    rawFormat_ = other.rawFormat_;
    horizontalResolution_ = other.horizontalResolution_;
    verticalResolution_ = other.verticalResolution_;
    disposed_ = false;
}

// Leaves width_ and height_ alone. SaveToBytes and RotateFlip walk the pixels by these fields, so
// a surface of another size would be read out of step.
void Image::ReplaceWithSingleFrame(Detail::SurfacePtr surface) {
    frames_.clear();
    frames_.push_back(std::move(surface));
    frameDelays_.assign(1, 0);
    activeFrame_ = 0;
    loopCount_ = 1;
    animated_ = false;
}

// Each axis falls back to 96 on its own: (300, 0) becomes 300 by 96. NaN fails the comparison and
// becomes 96 too.
void Image::SetResolutionValues(float dpiX, float dpiY) {
    horizontalResolution_ = dpiX > 0.0f ? dpiX : 96.0f;
    verticalResolution_ = dpiY > 0.0f ? dpiY : 96.0f;
}

int Image::GetWidth() const {
    ThrowIfDisposed();
    return width_;
}

int Image::GetHeight() const {
    ThrowIfDisposed();
    return height_;
}

Size Image::GetSize() const {
    ThrowIfDisposed();
    return {width_, height_};
}

SizeF Image::GetPhysicalDimension() const {
    ThrowIfDisposed();
    return {static_cast<float>(width_), static_cast<float>(height_)};
}

RectangleF Image::GetBounds() const {
    ThrowIfDisposed();
    return {0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)};
}

Imaging::PixelFormat Image::GetPixelFormat() const {
    ThrowIfDisposed();
    return pixelFormat_;
}

float Image::GetHorizontalResolution() const {
    ThrowIfDisposed();
    return horizontalResolution_;
}

float Image::GetVerticalResolution() const {
    ThrowIfDisposed();
    return verticalResolution_;
}

Imaging::ImageFormat Image::GetRawFormat() const {
    ThrowIfDisposed();
    return rawFormat_;
}

// The disposed check must come first, since frames_ is empty after Dispose and the index would
// point at nothing.
cairo_surface_t* Image::GetNativeSurface() const {
    ThrowIfDisposed();
    return frames_[static_cast<std::size_t>(activeFrame_)].get();
}

// Encodes the active frame only. The pixel format decides whether alpha is kept; indexed formats
// are settled by scanning the pixels.
std::vector<std::uint8_t> Image::SaveToBytes(const Imaging::ImageFormat& format) const {
    ThrowIfDisposed();
    cairo_surface_t* surface = GetNativeSurface();
    Codecs::EncodeOptions options;
    options.dpiX = horizontalResolution_;
    options.dpiY = verticalResolution_;
    options.hasAlpha = Imaging::IsAlphaPixelFormat(pixelFormat_);
    if (!options.hasAlpha && Imaging::IsIndexedPixelFormat(pixelFormat_)) {
        // A palette can hold transparent entries (GIF, PNG): keep alpha if any pixel uses one.
        cairo_surface_flush(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // The inner break leaves only the row, so the outer condition also tests hasAlpha to stop
        // the scan at the first pixel that is not opaque.
        for (int y = 0; y < height_ && !options.hasAlpha; ++y) {
            // An ARGB32 pixel is one native-endian 32-bit value with alpha in the top byte, so
            // 0xFF000000 >> 24 is 255, fully opaque, on any byte order.
            auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < width_; ++x)
                if ((row[x] >> 24) != 255) {
                    options.hasAlpha = true;
                    break;
                }
        }
    }
    using Kind = Imaging::ImageFormat::Kind;
    switch (format.GetKind()) {
    case Kind::Bmp: return Codecs::EncodeBmp(surface, options);
    case Kind::Jpeg: return Codecs::EncodeJpeg(surface, options);
    case Kind::Gif: return Codecs::EncodeGif(surface, options);
    default: return Codecs::EncodePng(surface, options);  // PNG, and formats without an encoder
    }
}

void Image::Save(std::ostream& stream, const Imaging::ImageFormat& format) const {
    std::vector<std::uint8_t> bytes = SaveToBytes(format);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!stream) throw IOException("Could not write the image to the stream.");
}

// Encoding comes before the file is opened, because opening truncates it; an image that fails to
// encode leaves an existing file untouched.
void Image::Save(const std::string& path, const Imaging::ImageFormat& format) const {
    std::vector<std::uint8_t> bytes = SaveToBytes(format);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Buffered bytes may reach the disk only on close, so the stream is closed explicitly and
    // checked afterwards; left to the destructor, such a failure would go unnoticed.
    if (file) file.close();
    if (!file) throw IOException("Could not write the image to '" + path + "'.");
}

// The path's extension plays no part: an image made in memory has the raw format MemoryBmp and is
// written as PNG even to a name ending in .bmp.
void Image::Save(const std::string& path) const {
    ThrowIfDisposed();
    Save(path, rawFormat_);
}

void Image::RotateFlip(RotateFlipType type) {
    ThrowIfDisposed();
    const int t = static_cast<int>(type);
    if (t < 0 || t > 7) throw ArgumentException("Parameter is not valid.");
    if (t == 0) return;
    // The low two bits are the quarter turns and values from 4 up add a horizontal flip: 5 gives
    // rotation 1 with a flip, 4 a flip alone.
    const int rotation = t & 3;  // quarter turns clockwise
    const bool flipX = t >= 4;
    const int w = width_, h = height_;
    const bool swap = rotation == 1 || rotation == 3;
    const int nw = swap ? h : w, nh = swap ? w : h;

    // All frames are turned into new surfaces before any member changes, so an allocation failure
    // midway leaves the image as it was.
    std::vector<Detail::SurfacePtr> turned;
    turned.reserve(frames_.size());
    for (const auto& frame : frames_) {
        cairo_surface_flush(frame.get());
        const int srcStride = cairo_image_surface_get_stride(frame.get());
        const unsigned char* src = cairo_image_surface_get_data(frame.get());
        Detail::SurfacePtr out = Codecs::AllocateFrame(nw, nh);
        const int dstStride = cairo_image_surface_get_stride(out.get());
        unsigned char* dst = cairo_image_surface_get_data(out.get());
        for (int y = 0; y < nh; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(dst + static_cast<std::ptrdiff_t>(y) * dstStride);
            for (int x = 0; x < nw; ++x) {
                // Undo the flip, then the rotation, to find the source pixel.
                const int rx = flipX ? nw - 1 - x : x;
                int sx = rx, sy = y;
                // Works backwards from each output pixel, so every one is written exactly once.
                // For a quarter turn of a 3 by 2 image the output is 2 by 3, and its pixel (0, 0)
                // reads sx = 0, sy = 2 - 1 - 0 = 1: the bottom left corner moves to the top left,
                // which is clockwise.
                switch (rotation) {
                case 1: sx = y; sy = h - 1 - rx; break;
                case 2: sx = w - 1 - rx; sy = h - 1 - y; break;
                case 3: sx = w - 1 - y; sy = rx; break;
                default: break;
                }
                row[x] = reinterpret_cast<const std::uint32_t*>(src + static_cast<std::ptrdiff_t>(sy) * srcStride)[sx];
            }
        }
        cairo_surface_mark_dirty(out.get());
        turned.push_back(std::move(out));
    }
    frames_ = std::move(turned);
    width_ = nw;
    height_ = nh;
    if (swap) std::swap(horizontalResolution_, verticalResolution_);
}

std::vector<Imaging::FrameDimension> Image::GetFrameDimensionsList() const {
    ThrowIfDisposed();
    return {animated_ ? Imaging::FrameDimension::Time() : Imaging::FrameDimension::Page()};
}

// Only the image's own dimension, Time if animated and Page otherwise, reports the real number of
// frames.
int Image::GetFrameCount(const Imaging::FrameDimension& dimension) const {
    ThrowIfDisposed();
    const Imaging::FrameDimension own = animated_ ? Imaging::FrameDimension::Time() : Imaging::FrameDimension::Page();
    return dimension == own ? static_cast<int>(frames_.size()) : 1;
}

int Image::SelectActiveFrame(const Imaging::FrameDimension& dimension, int index) {
    const int count = GetFrameCount(dimension);
    if (index < 0 || index >= count) throw ArgumentException("Parameter is not valid.");
    // A count of 1 may come from a dimension that is not the image's own, so the active frame is
    // left alone: an animation showing frame 3 and asked for Page, index 0, stays on frame 3.
    if (count > 1) activeFrame_ = index;
    return 0;
}

int Image::GetActiveFrame() const {
    ThrowIfDisposed();
    return activeFrame_;
}

// The negative test comes before the cast to size_t, which would turn -1 into a huge index.
int Image::GetFrameDelay(int index) const {
    ThrowIfDisposed();
    if (index < 0 || static_cast<std::size_t>(index) >= frameDelays_.size())
        throw ArgumentOutOfRangeException("index", "Index was out of range. Must be non-negative and less than the size of the collection.");
    return frameDelays_[static_cast<std::size_t>(index)];
}

// Returns a reference to the member, not a copy: it must not outlive the image, and Dispose
// empties the vector it refers to.
const std::vector<int>& Image::GetFrameDelays() const {
    ThrowIfDisposed();
    return frameDelays_;
}

int Image::GetLoopCount() const {
    ThrowIfDisposed();
    return loopCount_;
}

}  // namespace System::Drawing
