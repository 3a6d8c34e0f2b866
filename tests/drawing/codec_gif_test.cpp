// GIF decoding: animation frames, delays, loop count, transparency and the
// three disposal modes, composited onto the canvas.
#include <gtest/gtest.h>

#include "image_test_support.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Image.h"
#include "platform/system/Exception.h"

using namespace System::Drawing;
using namespace ImageTest;
using Imaging::FrameDimension;

namespace {

// Palette: 0 red, 1 green, 2 blue, 3 the transparent index.
const std::vector<GifColorType> Palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {9, 9, 9}};

GifFrame Fill(int left, int top, int w, int h, GifPixelType index, int disposal, int delayCs = 10) {
    GifFrame f;
    f.left = left;
    f.top = top;
    f.width = w;
    f.height = h;
    f.indices.assign(static_cast<std::size_t>(w) * h, index);
    f.disposal = disposal;
    f.delayCs = delayCs;
    f.transparentIndex = 3;
    return f;
}

Bitmap& AsBitmap(const std::shared_ptr<Image>& image) { return dynamic_cast<Bitmap&>(*image); }

}  // namespace

TEST(CodecGif, TwoFrameAnimationHasFramesDelaysAndLoopCount) {
    const Bytes gif = MakeGif(4, 4, Palette, {Fill(0, 0, 4, 4, 0, DISPOSE_DO_NOT, 20), Fill(1, 1, 2, 2, 1, DISPOSE_DO_NOT, 35)}, 3);
    auto image = Image::FromStream(gif);
    EXPECT_EQ(image->GetRawFormat(), Imaging::ImageFormat::Gif());
    EXPECT_EQ(image->GetFrameDimensionsList(), std::vector<FrameDimension>{FrameDimension::Time()});
    EXPECT_EQ(image->GetFrameCount(FrameDimension::Time()), 2);
    EXPECT_EQ(image->GetFrameDelays(), (std::vector<int>{200, 350}));
    EXPECT_EQ(image->GetLoopCount(), 3);
    EXPECT_EQ(image->GetActiveFrame(), 0);

    EXPECT_TRUE(PixelIs(AsBitmap(image), 1, 1, 255, 255, 0, 0));
    image->SelectActiveFrame(FrameDimension::Time(), 1);
    EXPECT_EQ(image->GetActiveFrame(), 1);
    // The second frame covers the middle and keeps the first around it.
    EXPECT_TRUE(PixelIs(AsBitmap(image), 1, 1, 255, 0, 255, 0));
    EXPECT_TRUE(PixelIs(AsBitmap(image), 0, 0, 255, 255, 0, 0));
    EXPECT_THROW(image->SelectActiveFrame(FrameDimension::Time(), 2), System::ArgumentException);
    EXPECT_THROW(image->SelectActiveFrame(FrameDimension::Time(), -1), System::ArgumentException);
}

TEST(CodecGif, DisposalModesPrepareTheCanvasForTheNextFrame) {
    // Frame 0: red 4 x 4; frame 1: blue 2 x 2 at (0, 0) with the disposal
    // under test; frame 2: green 1 x 1 at (3, 3). Probe (0, 0) and (1, 1) in
    // frame 2: they show what frame 1's disposal left.
    struct Case {
        const char* name;
        int disposal;
        int a, r, g, b;  // expected at (0, 0) in frame 2
    };
    const Case cases[] = {
        {"unspecified", DISPOSAL_UNSPECIFIED, 255, 0, 0, 255},
        {"none", DISPOSE_DO_NOT, 255, 0, 0, 255},
        {"background", DISPOSE_BACKGROUND, 0, 0, 0, 0},
        {"previous", DISPOSE_PREVIOUS, 255, 255, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes gif = MakeGif(4, 4, Palette,
                                  {Fill(0, 0, 4, 4, 0, DISPOSE_DO_NOT), Fill(0, 0, 2, 2, 2, c.disposal),
                                   Fill(3, 3, 1, 1, 1, DISPOSE_DO_NOT)});
        auto image = Image::FromStream(gif);
        ASSERT_EQ(image->GetFrameCount(FrameDimension::Time()), 3);
        image->SelectActiveFrame(FrameDimension::Time(), 1);
        EXPECT_TRUE(PixelIs(AsBitmap(image), 0, 0, 255, 0, 0, 255));  // the frame itself is always drawn
        image->SelectActiveFrame(FrameDimension::Time(), 2);
        EXPECT_TRUE(PixelIs(AsBitmap(image), 0, 0, c.a, c.r, c.g, c.b));
        EXPECT_TRUE(PixelIs(AsBitmap(image), 1, 1, c.a, c.r, c.g, c.b));
        EXPECT_TRUE(PixelIs(AsBitmap(image), 2, 2, 255, 255, 0, 0));  // outside frame 1
        EXPECT_TRUE(PixelIs(AsBitmap(image), 3, 3, 255, 0, 255, 0));
    }
}

TEST(CodecGif, TransparentIndexLeavesTheCanvasAndStillImagesHaveOnePage) {
    GifFrame frame = Fill(0, 0, 2, 1, 0, DISPOSE_DO_NOT);
    frame.indices = {3, 2};  // transparent, blue
    auto image = Image::FromStream(MakeGif(2, 1, Palette, {frame}));
    EXPECT_EQ(image->GetFrameDimensionsList(), std::vector<FrameDimension>{FrameDimension::Page()});
    EXPECT_EQ(image->GetFrameCount(FrameDimension::Page()), 1);
    EXPECT_EQ(image->GetFrameCount(FrameDimension::Time()), 1);
    EXPECT_EQ(image->GetLoopCount(), 1);  // no NETSCAPE2.0 block: plays once
    EXPECT_EQ(image->GetPixelFormat(), Imaging::PixelFormat::Format8bppIndexed);
    EXPECT_TRUE(PixelIs(AsBitmap(image), 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(PixelIs(AsBitmap(image), 1, 0, 255, 0, 0, 255));
    // An indexed image keeps its transparency when saved as PNG.
    auto png = Image::FromStream(image->SaveToBytes(Imaging::ImageFormat::Png()));
    EXPECT_TRUE(PixelIs(AsBitmap(png), 0, 0, 0, 0, 0, 0));
}

TEST(CodecGif, InterlacedRowsLandInPlace) {
    GifFrame frame = Fill(0, 0, 1, 11, 0, DISPOSE_DO_NOT);
    for (int y = 0; y < 11; ++y) frame.indices[y] = static_cast<GifPixelType>(y % 3);
    frame.interlaced = true;
    auto image = Image::FromStream(MakeGif(1, 11, Palette, {frame}));
    for (int y = 0; y < 11; ++y) {
        const int i = y % 3;
        EXPECT_TRUE(PixelIs(AsBitmap(image), 0, y, 255, i == 0 ? 255 : 0, i == 1 ? 255 : 0, i == 2 ? 255 : 0)) << y;
    }
}

TEST(CodecGif, BadFilesAreRejected) {
    const Bytes gif = MakeGif(8, 8, Palette, {Fill(0, 0, 8, 8, 1, DISPOSE_DO_NOT)});
    // Truncated inside the header and inside the image data.
    for (std::size_t cut : {std::size_t{8}, gif.size() - 6}) {
        Bytes part(gif.begin(), gif.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_THROW(Image::FromStream(part), System::ArgumentException) << "cut at " << cut;
    }
    // Without the trailer byte only: still a complete image.
    Bytes noTrailer(gif.begin(), gif.end() - 1);
    EXPECT_NO_THROW(Image::FromStream(noTrailer));

    // A screen of 65535 x 65535 is refused before the canvas is allocated.
    Bytes huge(gif);
    huge[6] = huge[7] = huge[8] = huge[9] = 0xFF;
    EXPECT_THROW(Image::FromStream(huge), System::OutOfMemoryException);
}

TEST(CodecGif, SaveAsGifKeepsExactColoursAndTransparency) {
    Bitmap source(3, 1);
    source.SetPixel(0, 0, Color::FromArgb(255, 10, 20, 30));
    source.SetPixel(1, 0, Color::FromArgb(255, 200, 100, 0));
    auto image = Image::FromStream(source.SaveToBytes(Imaging::ImageFormat::Gif()));
    EXPECT_TRUE(PixelIs(AsBitmap(image), 0, 0, 255, 10, 20, 30));
    EXPECT_TRUE(PixelIs(AsBitmap(image), 1, 0, 255, 200, 100, 0));
    EXPECT_TRUE(PixelIs(AsBitmap(image), 2, 0, 0, 0, 0, 0));
}
