// GIF through giflib's record-by-record reader, from memory. Frames are
// composited here at full canvas size: each frame is drawn over the canvas
// (its transparent index leaves the canvas as it is) and kept, and the
// frame's disposal then prepares the canvas for the next one: none/do-not-
// dispose keeps it, background clears the frame's rectangle to transparent,
// previous restores the rectangle from before the frame. The canvas is the
// last frame itself, so a still image takes one buffer; all frames together
// keep within ImageDecoderSettings::GetAnimationMemoryBudget().
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/drawing/ImageDecoderSettings.h"
#include "platform/drawing/codecs/ImageCodec.h"
#include "platform/drawing/codecs/PixelOps.h"

namespace System::Drawing::Codecs {
namespace {

// Decodes a GIF from memory into full-canvas frames with delays and a loop count, and encodes one
// surface as a single-image GIF. Both directions go through giflib, which reaches the memory
// buffers through callbacks and the UserData pointer, and guard objects release its handles when
// an exception leaves the function. In decoding, a control extension sets state for the next
// image, and that image's disposal is held back until the following frame is built. In encoding,
// pixels are first reduced to a palette of at most 256 entries, then written in the order the
// format requires: screen, control block, image, rows.
struct GifReader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos;
};

// Callback through which giflib pulls its input. At the end of the data it returns fewer bytes
// than asked for, which giflib reports as a read error. Since pos advances only by what was
// copied, it never passes size and the subtraction cannot wrap.
int ReadGif(GifFileType* gif, GifByteType* out, int count) {
    auto* reader = static_cast<GifReader*>(gif->UserData);
    if (count <= 0) return 0;
    std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(count), reader->size - reader->pos);
    std::memcpy(out, reader->data + reader->pos, n);
    reader->pos += n;
    return static_cast<int>(n);
}

struct GifDecodeGuard {
    GifFileType* gif = nullptr;
    ~GifDecodeGuard() {
        int error = 0;
        if (gif) DGifCloseFile(gif, &error);
    }
};

// The defaults describe an image with no control extension before it: no delay, no stated disposal
// and no transparent index.
struct FrameControl {
    int delayMs = 0;
    int disposal = DISPOSAL_UNSPECIFIED;
    int transparentIndex = NO_TRANSPARENT_COLOR;
};

// Row order of an interlaced image: four passes.
std::vector<int> RowOrder(int height, bool interlaced) {
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y) order.push_back(y);
        return order;
    }
    // For a height of 10 the passes give rows 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9. Short
    // images simply skip passes whose start lies beyond the height.
    static constexpr int start[4] = {0, 4, 2, 1};
    static constexpr int step[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = start[pass]; y < height; y += step[pass]) order.push_back(y);
    return order;
}

}  // namespace

// Reads records until the trailer. Extensions update control or the loop count, and each image
// record yields one finished frame, after which control is reset.
DecodedImage DecodeGif(std::span<const std::uint8_t> data) {
    // Declared ahead of the guard so that it is destroyed later: giflib holds a pointer to it
    // until the file is closed.
    GifReader reader{data.data(), data.size(), 0};
    int error = 0;
    GifDecodeGuard guard;
    guard.gif = DGifOpen(&reader, ReadGif, &error);
    if (!guard.gif) {
        if (error == D_GIF_ERR_NOT_ENOUGH_MEM) ThrowOutOfMemory();
        ThrowInvalid();
    }
    GifFileType* gif = guard.gif;
    CheckDimensions(gif->SWidth, gif->SHeight);
    const int width = gif->SWidth;
    const int height = gif->SHeight;
    const std::int64_t canvasPixels = static_cast<std::int64_t>(width) * height;
    // A frame counts as at least 1024 pixels, for the bookkeeping each frame
    // costs beyond its pixels.
    const std::int64_t frameBytes = std::max<std::int64_t>(canvasPixels, 1024) * 4;
    // The budget is raised to the cost of one frame, so a still image with no rectangle to save
    // passes however low the setting is. A 100 x 50 canvas costs 5000 * 4 = 20000 bytes; a 16 x 16
    // one is charged 1024 * 4 = 4096.
    const std::int64_t budget = std::max(ImageDecoderSettings::GetAnimationMemoryBudget(), frameBytes);

    DecodedImage image;
    image.width = width;
    image.height = height;
    image.rawFormat = Imaging::ImageFormat::Gif();
    image.pixelFormat = Imaging::PixelFormat::Format8bppIndexed;

    // The canvas is the last frame's surface: a new frame starts as a copy
    // of it with that frame's disposal applied. Restoring a frame's previous
    // content needs only its own rectangle, kept in `saved`.
    struct Disposal {
        int mode = DISPOSAL_UNSPECIFIED;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the frame's rectangle clipped to the canvas
    } pending;
    std::vector<std::uint32_t> saved;
    std::vector<GifPixelType> line;
    FrameControl control;
    bool loopCountSeen = false;

    for (;;) {
        GifRecordType record;
        if (DGifGetRecordType(gif, &record) == GIF_ERROR) {
            // A file that stops after a complete frame (no trailer) is fine.
            if (!image.frames.empty() && reader.pos == reader.size) break;
            ThrowInvalid();
        }
        if (record == TERMINATE_RECORD_TYPE) break;
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* ext = nullptr;
            if (DGifGetExtension(gif, &code, &ext) == GIF_ERROR) ThrowInvalid();
            bool netscape = false;
            // The first byte of an extension block is its length, and it is tested before the
            // bytes behind it are used.
            if (code == GRAPHICS_EXT_FUNC_CODE && ext && ext[0] >= 4) {
                GraphicsControlBlock gcb;
                if (DGifExtensionToGCB(ext[0], ext + 1, &gcb) == GIF_OK) {
                    // The file counts in hundredths of a second, so 7 becomes 70 ms.
                    control.delayMs = gcb.DelayTime * 10;
                    control.disposal = gcb.DisposalMode;
                    control.transparentIndex = gcb.TransparentColor;
                }
            } else if (code == APPLICATION_EXT_FUNC_CODE && ext && ext[0] == 11 &&
                       (std::memcmp(ext + 1, "NETSCAPE2.0", 11) == 0 || std::memcmp(ext + 1, "ANIMEXTS1.0", 11) == 0)) {
                netscape = true;
            }
            // All sub-blocks have to be consumed up to the null that ends them, even for
            // extensions that are ignored; otherwise the next record would be read from the middle
            // of this one.
            for (;;) {
                if (DGifGetExtensionNext(gif, &ext) == GIF_ERROR) ThrowInvalid();
                if (!ext) break;
                // Only the first loop count is kept. It is stored low byte first: bytes 5 and 1
                // give 5 + 256 = 261.
                if (netscape && ext[0] >= 3 && ext[1] == 1 && !loopCountSeen) {
                    image.loopCount = ext[2] | (ext[3] << 8);
                    loopCountSeen = true;
                }
            }
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE) continue;

        if (DGifGetImageDesc(gif) == GIF_ERROR) ThrowInvalid();
        const GifImageDesc& desc = gif->Image;
        CheckDimensions(desc.Width, desc.Height);
        // Each code of the compressed data (12 bits at most) stands for at
        // most 4096 pixels, and giflib holds at most one block of 255 bytes.
        CheckDataCanHold(static_cast<std::int64_t>(desc.Width) * desc.Height, 4096, reader.size - reader.pos + 256);
        // Uses the unclipped rectangle, which is at least as large as what `saved` will hold.
        const std::int64_t savedBytes =
            control.disposal == DISPOSE_PREVIOUS ? static_cast<std::int64_t>(desc.Width) * desc.Height * 4 : 0;
        // Counts the frame about to be made, so the limit applies before its memory is allocated.
        if (static_cast<std::int64_t>(image.frames.size() + 1) * frameBytes + savedBytes > budget) ThrowOutOfMemory();
        // An image's own colour table takes precedence over the global one; with neither, the
        // indices have no meaning and the file is rejected.
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        if (!map || !map->Colors) ThrowInvalid();
        std::uint32_t palette[256];
        // All 256 entries are filled, with opaque black past the table's end, so any index byte
        // from the data can be looked up without a check.
        for (int i = 0; i < 256; ++i) {
            if (i < map->ColorCount) {
                const GifColorType& c = map->Colors[i];
                palette[i] = 0xFF000000u | (std::uint32_t(c.Red) << 16) | (std::uint32_t(c.Green) << 8) | c.Blue;
            } else {
                palette[i] = 0xFF000000u;
            }
        }
        // Zero can serve as the transparent marker because every other entry has alpha 255, black
        // included. The drawing loop skips pixels by testing for it.
        if (control.transparentIndex >= 0 && control.transparentIndex < 256) palette[control.transparentIndex] = 0;

        Detail::SurfacePtr frame = AllocateFrame(width, height);
        auto* pixels = cairo_image_surface_get_data(frame.get());
        const int stride = cairo_image_surface_get_stride(frame.get());
        auto rowOf = [&](int y) { return reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride); };
        if (!image.frames.empty()) {
            cairo_surface_t* previous = image.frames.back().get();
            // One block copy is enough because both surfaces have the same size and format, and
            // hence the same stride.
            std::memcpy(pixels, cairo_image_surface_get_data(previous), static_cast<std::size_t>(stride) * height);
            // Here pending still holds the previous frame's rectangle, and `saved` the pixels from
            // under it. Both are used before the code below overwrites them for the current frame.
            for (int y = pending.y0; y < pending.y1; ++y) {
                std::uint32_t* row = rowOf(y);
                if (pending.mode == DISPOSE_BACKGROUND) {
                    std::fill(row + pending.x0, row + pending.x1, 0u);
                } else if (pending.mode == DISPOSE_PREVIOUS) {
                    const std::size_t w = static_cast<std::size_t>(pending.x1 - pending.x0);
                    std::memcpy(row + pending.x0, saved.data() + static_cast<std::size_t>(y - pending.y0) * w, w * 4);
                }
            }
        }
        pending.mode = control.disposal;
        // Clipping the start as well keeps x0 <= x1 for an image wholly off the canvas: on a width
        // of 100, Left 120 and Width 30 give x0 = x1 = 100, an empty range.
        pending.x0 = std::min(desc.Left, width);
        pending.y0 = std::min(desc.Top, height);
        pending.x1 = static_cast<int>(std::min<long long>(static_cast<long long>(desc.Left) + desc.Width, width));
        pending.y1 = static_cast<int>(std::min<long long>(static_cast<long long>(desc.Top) + desc.Height, height));
        // The rectangle is saved after the earlier disposal has been applied and before this frame
        // is drawn. Any other moment would restore the wrong content.
        if (pending.mode == DISPOSE_PREVIOUS) {
            const std::size_t w = static_cast<std::size_t>(pending.x1 - pending.x0);
            saved.resize(w * static_cast<std::size_t>(pending.y1 - pending.y0));
            for (int y = pending.y0; y < pending.y1; ++y)
                std::memcpy(saved.data() + static_cast<std::size_t>(y - pending.y0) * w, rowOf(y) + pending.x0, w * 4);
        }

        // As wide as the image, not the canvas, because giflib delivers whole image rows even
        // where they are cut off.
        line.assign(static_cast<std::size_t>(desc.Width), 0);
        for (int row : RowOrder(desc.Height, desc.Interlace)) {
            // The row is decoded before its position is tested. Skipping the call for a row below
            // the canvas would shift the later rows of an interlaced image, since the data is one
            // continuous stream.
            if (DGifGetLine(gif, line.data(), desc.Width) == GIF_ERROR) ThrowInvalid();
            const long long cy = static_cast<long long>(desc.Top) + row;
            if (cy >= height) continue;
            std::uint32_t* dst = rowOf(static_cast<int>(cy));
            for (int x = 0; x < desc.Width; ++x) {
                const long long cx = static_cast<long long>(desc.Left) + x;
                if (cx >= width) break;
                std::uint32_t p = palette[line[x]];
                if (p != 0) dst[cx] = p;
            }
        }
        cairo_surface_mark_dirty(frame.get());
        image.frames.push_back(std::move(frame));
        image.delays.push_back(control.delayMs);
        // Control settings belong to one image; without the reset, a following image that has no
        // control block would inherit this delay and transparency.
        control = FrameControl{};
    }
    if (image.frames.empty()) ThrowInvalid();
    image.animated = image.frames.size() > 1;
    return image;
}

namespace {

struct GifWriter {
    std::vector<std::uint8_t>* out;
};

// Callback through which giflib delivers its output. Exceptions are stopped here because they must
// not pass through C code; a return of 0 tells giflib that the write failed.
int WriteGif(GifFileType* gif, const GifByteType* bytes, int count) {
    auto* writer = static_cast<GifWriter*>(gif->UserData);
    try {
        writer->out->insert(writer->out->end(), bytes, bytes + count);
    } catch (...) {
        return 0;
    }
    return count;
}

// Owns the handle and the colour map separately, since giflib makes its own copy of the map for
// the screen and does not free this one.
struct GifEncodeGuard {
    GifFileType* gif = nullptr;
    ColorMapObject* map = nullptr;
    ~GifEncodeGuard() {
        int error = 0;
        if (gif) EGifCloseFile(gif, &error);
        if (map) GifFreeMapObject(map);
    }
};

}  // namespace

// Pixels with alpha below 128 become the transparent index. An image of at
// most 255 other colours keeps them exactly; otherwise colours are mapped to
// the nearest colour of a 6 x 6 x 6 cube.
std::vector<std::uint8_t> EncodeGif(cairo_surface_t* surface, const EncodeOptions& options) {
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    // The format stores width and height in 16 bits.
    if (width > 65535 || height > 65535) ThrowInvalid();

    std::vector<std::uint32_t> rgb(static_cast<std::size_t>(width) * height);
    bool hasTransparent = false;
    constexpr std::uint32_t transparentMark = 0xFFFFFFFFu;  // not an RGB value
    for (int y = 0; y < height; ++y) {
        auto* src = reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            StraightArgb c = UnpackPremultiplied(src[x]);
            std::uint32_t v = (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
            // Partial alpha cannot be kept. At 128 and above the straight colour is written as
            // opaque, and without hasAlpha the alpha value is ignored.
            if (options.hasAlpha && c.a < 128) {
                v = transparentMark;
                hasTransparent = true;
            }
            rgb[static_cast<std::size_t>(y) * width + x] = v;
        }
    }

    std::unordered_map<std::uint32_t, int> exact;
    // One of the 256 entries is held back when a transparent index will be needed.
    const int limit = hasTransparent ? 255 : 256;
    bool useExact = true;
    for (std::uint32_t v : rgb) {
        if (v == transparentMark || exact.count(v)) continue;
        // Stops at the first colour beyond the limit, so the map stays small however many colours
        // the image has. Indices follow the order of first appearance.
        if (static_cast<int>(exact.size()) >= limit) {
            useExact = false;
            break;
        }
        int index = static_cast<int>(exact.size());
        exact.emplace(v, index);
    }

    // Starts as all black and is always passed on at its full 256 entries, so unused slots hold a
    // defined colour.
    GifColorType colors[256] = {};
    int transparentIndex = -1;
    if (useExact) {
        for (const auto& [v, index] : exact)
            colors[index] = {GifByteType(v >> 16), GifByteType(v >> 8), GifByteType(v)};
        if (hasTransparent) transparentIndex = static_cast<int>(exact.size());
    } else {
        // The index is a base-6 number with red as its highest digit, and each digit stands for a
        // step of 51, from 0 to 255. The pixel mapping below must use the same order.
        for (int i = 0; i < 216; ++i)
            colors[i] = {GifByteType((i / 36) * 51), GifByteType(((i / 6) % 6) * 51), GifByteType((i % 6) * 51)};
        if (hasTransparent) transparentIndex = 216;
    }

    std::vector<GifPixelType> indices(rgb.size());
    for (std::size_t i = 0; i < rgb.size(); ++i) {
        std::uint32_t v = rgb[i];
        if (v == transparentMark) {
            indices[i] = static_cast<GifPixelType>(transparentIndex);
        } else if (useExact) {
            // The lookup finds an existing entry each time, because useExact stays true only if
            // the counting loop went through all the pixels.
            indices[i] = static_cast<GifPixelType>(exact[v]);
        } else {
            // Adding 25 rounds to the nearest step. Colour (100, 200, 30) gives digits 2, 4, 1 and
            // index 72 + 24 + 1 = 97, whose entry is (102, 204, 51).
            int r = (((v >> 16) & 0xFF) + 25) / 51, g = (((v >> 8) & 0xFF) + 25) / 51, b = ((v & 0xFF) + 25) / 51;
            indices[i] = static_cast<GifPixelType>(r * 36 + g * 6 + b);
        }
    }

    std::vector<std::uint8_t> out;
    // The output vector and the writer precede the guard because closing the file, even during an
    // exception, can still write through them.
    GifWriter writer{&out};
    int error = 0;
    GifEncodeGuard guard;
    guard.map = GifMakeMapObject(256, colors);
    if (!guard.map) ThrowOutOfMemory();
    guard.gif = EGifOpen(&writer, WriteGif, &error);
    if (!guard.gif) ThrowOutOfMemory();
    GifFileType* gif = guard.gif;
    // Selects GIF89a, which the transparency extension needs. It must come before the screen
    // descriptor, as that call writes the version.
    EGifSetGifVersion(gif, true);
    if (EGifPutScreenDesc(gif, width, height, 8, 0, guard.map) == GIF_ERROR) ThrowInvalid();
    // The control block applies to the image after it, so it has to be written before the image
    // descriptor.
    if (transparentIndex >= 0) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.TransparentColor = transparentIndex;
        GifByteType ext[4];
        std::size_t n = EGifGCBToExtension(&gcb, ext);
        if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(n), ext) == GIF_ERROR) ThrowInvalid();
    }
    // With no local colour map given, the image uses the global one written with the screen.
    if (EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_ERROR) ThrowInvalid();
    for (int y = 0; y < height; ++y)
        if (EGifPutLine(gif, indices.data() + static_cast<std::size_t>(y) * width, width) == GIF_ERROR) ThrowInvalid();
    // Ownership leaves the guard first, so that a throw on the next line does not close the handle
    // twice. The explicit close also lets a failure to write the trailer be noticed, which the
    // guard's destructor ignores.
    guard.gif = nullptr;
    if (EGifCloseFile(gif, &error) == GIF_ERROR) ThrowInvalid();
    return out;
}

}  // namespace System::Drawing::Codecs
