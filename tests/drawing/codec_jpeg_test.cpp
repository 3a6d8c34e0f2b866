// JPEG decoding (and the encoder, through a round trip).
#include <gtest/gtest.h>

#include "image_test_support.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Image.h"
#include "platform/system/Exception.h"

using namespace System::Drawing;
using namespace ImageTest;

namespace {

// Four 8 x 8 quadrants: red, green, blue, white, so block edges do not blur them.
std::vector<Rgba> Quadrants() {
    std::vector<Rgba> px;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Integer division picks the quadrant, left to right and then top to bottom: (12, 3)
            // gives 0 * 2 + 1 = 1, green, and (3, 12) gives 1 * 2 + 0 = 2, blue.
            const int q = (y / 8) * 2 + x / 8;
            static constexpr Rgba colors[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
            px.push_back(colors[q]);
        }
    return px;
}

// Shared by the decoding and the saving test. Each probe sits near the middle of its quadrant, and
// the last argument allows a difference of 24 per channel.
void ExpectQuadrants(const Bitmap& bmp) {
    // Chroma subsampling and quantisation shift colours a little.
    EXPECT_TRUE(PixelIs(bmp, 3, 3, 255, 255, 0, 0, 24));
    EXPECT_TRUE(PixelIs(bmp, 12, 3, 255, 0, 255, 0, 24));
    EXPECT_TRUE(PixelIs(bmp, 3, 12, 255, 0, 0, 255, 24));
    EXPECT_TRUE(PixelIs(bmp, 12, 12, 255, 255, 255, 255, 24));
}

}  // namespace

TEST(CodecJpeg, DecodesColoursFromAnIndependentWriter) {
    auto image = Image::FromStream(MakeJpeg(16, 16, Quadrants()));
    auto& bmp = dynamic_cast<Bitmap&>(*image);
    EXPECT_EQ(bmp.GetSize(), Size(16, 16));
    EXPECT_EQ(bmp.GetRawFormat(), Imaging::ImageFormat::Jpeg());
    EXPECT_EQ(bmp.GetPixelFormat(), Imaging::PixelFormat::Format24bppRgb);
    ExpectQuadrants(bmp);
}

TEST(CodecJpeg, TruncatedFileIsInvalid) {
    // A larger, noisy image so that the entropy-coded data is long.
    std::vector<Rgba> px;
    // The products wrap at 256, so neighbouring pixels differ sharply and compress badly.
    for (int i = 0; i < 64 * 64; ++i)
        px.push_back({std::uint8_t(i * 7), std::uint8_t(i * 13), std::uint8_t(i * 29), 255});
    const Bytes jpeg = MakeJpeg(64, 64, px);
    // The whole file has to decode first; otherwise the failures below would say nothing about
    // truncation.
    ASSERT_NO_THROW(Image::FromStream(jpeg));
    // The last cut removes only the two-byte end marker. That is already an error here, whereas
    // the GIF tests accept a file without its trailer byte.
    for (std::size_t cut : {std::size_t{3}, std::size_t{100}, jpeg.size() / 2, jpeg.size() - 2}) {
        Bytes part(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_THROW(Image::FromStream(part), System::ArgumentException) << "cut at " << cut;
    }
}

TEST(CodecJpeg, SaveAsJpegRoundTripsWithinQuantisation) {
    Bitmap source(16, 16);
    const std::vector<Rgba> px = Quadrants();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const Rgba& p = px[y * 16 + x];
            source.SetPixel(x, y, Color::FromArgb(255, p.r, p.g, p.b));
        }
    source.SetResolution(300.0f, 300.0f);
    auto image = Image::FromStream(source.SaveToBytes(Imaging::ImageFormat::Jpeg()));
    ExpectQuadrants(dynamic_cast<Bitmap&>(*image));
    // The comparison can be exact because JFIF can store density as whole dots per inch, so 300
    // needs no conversion to metres.
    EXPECT_EQ(image->GetHorizontalResolution(), 300.0f);
}
