// PNG decoding and encoding, and the errors every decoder shares.
#include <gtest/gtest.h>

#include <sstream>

#include "image_test_support.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Image.h"
#include "platform/system/Exception.h"

using namespace System::Drawing;
using namespace ImageTest;
using System::ArgumentException;
using System::OutOfMemoryException;

namespace {

std::vector<Rgba> Pattern(int w, int h) {
    std::vector<Rgba> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px.push_back({std::uint8_t(x * 40), std::uint8_t(y * 60), std::uint8_t(200 - x * 10),
                          std::uint8_t(x == 0 ? 255 : 60 + y * 50)});
    return px;
}

// Checks the text but not the type of the exception, so callers pair it with EXPECT_THROW and run
// the decode twice. An exception not derived from System::Exception passes through and fails the
// test.
template <class Fn>
void ExpectMessage(Fn fn, const char* message) {
    try {
        fn();
        ADD_FAILURE() << "no exception";
    } catch (const System::Exception& e) {
        EXPECT_EQ(e.Message(), message);
    }
}

}  // namespace

TEST(CodecPng, DecodesStraightAlphaFromAnIndependentWriter) {
    const std::vector<Rgba> px = Pattern(4, 3);
    auto image = Image::FromStream(MakePng(4, 3, px));
    auto& bmp = dynamic_cast<Bitmap&>(*image);
    EXPECT_EQ(bmp.GetSize(), Size(4, 3));
    EXPECT_EQ(bmp.GetRawFormat(), Imaging::ImageFormat::Png());
    EXPECT_EQ(bmp.GetPixelFormat(), Imaging::PixelFormat::Format32bppArgb);
    EXPECT_EQ(bmp.GetHorizontalResolution(), 96.0f);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            const Rgba& p = px[y * 4 + x];
            // Premultiplied storage: straight values come back within 255 / (2a).
            const int tolerance = p.a == 255 ? 0 : 255 / (2 * p.a) + 1;
            EXPECT_TRUE(PixelIs(bmp, x, y, p.a, p.r, p.g, p.b, tolerance));
        }
}

TEST(CodecPng, EveryColourTypeDepthAndInterlaceDecodes) {
    using PF = Imaging::PixelFormat;
    // The grey flag means the red channel is expected in all three colours, and alpha tells
    // whether the source alpha survives or 255 is expected. The format column shows that 2-bit
    // grey is reported as 8-bit indexed, while a 4-bit palette keeps its depth.
    struct Case {
        const char* name;
        int colorType, bitDepth;
        bool interlaced, grey, alpha;
        PF format;
    };
    const Case cases[] = {
        {"rgba8", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, true, PF::Format32bppArgb},
        {"rgba8 interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, false, true, PF::Format32bppArgb},
        {"rgba16", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false, true, PF::Format64bppArgb},
        {"rgb8", PNG_COLOR_TYPE_RGB, 8, false, false, false, PF::Format24bppRgb},
        {"rgb16 interlaced", PNG_COLOR_TYPE_RGB, 16, true, false, false, PF::Format48bppRgb},
        {"palette8 with tRNS", PNG_COLOR_TYPE_PALETTE, 8, false, false, true, PF::Format8bppIndexed},
        {"palette4", PNG_COLOR_TYPE_PALETTE, 4, true, false, true, PF::Format4bppIndexed},
        {"grey8", PNG_COLOR_TYPE_GRAY, 8, false, true, false, PF::Format8bppIndexed},
        {"grey2", PNG_COLOR_TYPE_GRAY, 2, false, true, false, PF::Format8bppIndexed},
        {"grey-alpha8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, true, true, true, PF::Format32bppArgb},
    };
    // 9 x 9, so that interlacing spreads pixels over all seven passes; 16
    // colours at most, so that a 4-bit palette holds them.
    std::vector<Rgba> px;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            // Steps of 85 are exactly the four levels that 2-bit grey can hold, so the grey2 case
            // loses nothing. For x = 1, y = 2 this is 11 % 4 = 3, giving 255.
            const std::uint8_t v = static_cast<std::uint8_t>((x * 9 + y) % 4 * 85);  // 0, 85, 170, 255
            // Green follows from red, so four levels, two blues and two alphas bound the palette
            // at 4 x 2 x 2 = 16 entries.
            px.push_back({v, std::uint8_t(255 - v), std::uint8_t(x % 2 * 200), std::uint8_t(y % 2 ? 255 : 85)});
        }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto image = Image::FromStream(MakePng(9, 9, px, true, c.colorType, c.bitDepth, c.interlaced));
        EXPECT_EQ(image->GetPixelFormat(), c.format);
        auto& bmp = dynamic_cast<Bitmap&>(*image);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                const Rgba& p = px[y * 9 + x];
                const int a = c.alpha ? p.a : 255;
                // The only partial alpha in the pattern is 85, for which the formula of the first
                // test gives 255 / 170 + 1 = 2.
                const int tolerance = a == 255 ? 0 : 2;
                if (c.grey)
                    EXPECT_TRUE(PixelIs(bmp, x, y, a, p.r, p.r, p.r, tolerance));
                else
                    EXPECT_TRUE(PixelIs(bmp, x, y, a, p.r, p.g, p.b, tolerance));
            }
    }
}

TEST(CodecPng, RoundTripKeepsPixelsAlphaAndResolution) {
    Bitmap source(5, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) source.SetPixel(x, y, Color::FromArgb(x * 50 + 5, y * 60, 255 - x * 40, x * y * 10));
    source.SetResolution(144.0f, 72.0f);

    std::stringstream stream;
    source.Save(stream, Imaging::ImageFormat::Png());
    auto image = Image::FromStream(stream);
    auto& copy = dynamic_cast<Bitmap&>(*image);
    ASSERT_EQ(copy.GetSize(), source.GetSize());
    // The copy is compared with what the source returns, not with the colours set above. At alpha
    // 5 a red of 60 is stored as 1 and already reads back as 51 from the source; the file must add
    // no further loss.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(copy.GetPixel(x, y).ToArgb(), source.GetPixel(x, y).ToArgb()) << x << "," << y;
    // PNG stores whole pixels per metre: 144 dpi becomes 5669, which reads back as 143.99.
    // Different values for the two axes would expose a swap.
    EXPECT_NEAR(copy.GetHorizontalResolution(), 144.0f, 0.1f);
    EXPECT_NEAR(copy.GetVerticalResolution(), 72.0f, 0.1f);
}

TEST(CodecPng, OpaqueFormatsSaveWithoutAlpha) {
    Bitmap source(2, 2, Imaging::PixelFormat::Format24bppRgb);
    source.SetPixel(1, 0, Color::FromArgb(10, 200, 100, 50));  // alpha is dropped on an opaque format
    auto image = Image::FromStream(source.SaveToBytes(Imaging::ImageFormat::Png()));
    EXPECT_EQ(image->GetPixelFormat(), Imaging::PixelFormat::Format24bppRgb);
    EXPECT_TRUE(PixelIs(dynamic_cast<Bitmap&>(*image), 1, 0, 255, 200, 100, 50));
    // This pixel was never set; an opaque format starts out as opaque black, not transparent.
    EXPECT_TRUE(PixelIs(dynamic_cast<Bitmap&>(*image), 0, 0, 255, 0, 0, 0));
}

TEST(CodecPng, TruncatedFilesAreInvalidAtEveryCut) {
    const Bytes png = MakePng(16, 16, Pattern(16, 16));
    // Cuts in the signature, the header, and the image data.
    for (std::size_t cut : {std::size_t{4}, std::size_t{20}, std::size_t{40}, png.size() / 2, png.size() - 20}) {
        Bytes part(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(cut));
        ExpectMessage([&] { Image::FromStream(part); }, "Parameter is not valid.");
        EXPECT_THROW(Image::FromStream(part), ArgumentException) << "cut at " << cut;
    }
}

TEST(CodecPng, GarbageAndEmptyInputAreInvalid) {
    const Bytes garbage = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e', 0, 1, 2, 3};
    EXPECT_THROW(Image::FromStream(garbage), ArgumentException);
    EXPECT_THROW(Image::FromStream(Bytes{}), ArgumentException);
    // A valid signature followed by garbage.
    Bytes fake = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // After the signature a reader expects a chunk length, so the letters "not " are taken as
    // 0x6E6F7420, far more than the 16 bytes that follow.
    fake.insert(fake.end(), garbage.begin(), garbage.end());
    EXPECT_THROW(Image::FromStream(fake), ArgumentException);
}

TEST(CodecPng, HugeDimensionsAreRejectedBeforeAllocating) {
    // Header only: if the decoder allocated and read on, it would fail with
    // ArgumentException for the missing data instead.
    struct Case {
        int width, height;
    };
    // The cases trip different limits: 40000 x 1 has few pixels, so it is refused for the length
    // of one side, while 20000 x 20000 asks for 400 million pixels.
    for (Case c : {Case{100000, 100000}, Case{40000, 1}, Case{20000, 20000}}) {
        const Bytes header = MakePng(c.width, c.height, {}, false);
        ExpectMessage([&] { Image::FromStream(header); }, "Out of memory.");
        EXPECT_THROW(Image::FromStream(header), OutOfMemoryException) << c.width << "x" << c.height;
    }
}

TEST(CodecPng, FromFileAndSaveToFile) {
    const std::string path = ::testing::TempDir() + "image_png_roundtrip.png";
    Bitmap source(3, 3);
    source.SetPixel(2, 1, Color::FromArgb(255, 1, 2, 3));
    source.Save(path);  // a bitmap made in memory saves as PNG
    auto image = Image::FromFile(path);
    EXPECT_EQ(image->GetRawFormat(), Imaging::ImageFormat::Png());
    EXPECT_TRUE(PixelIs(dynamic_cast<Bitmap&>(*image), 2, 1, 255, 1, 2, 3));
    // The file has to be gone before the last check, which reuses the path to show that a missing
    // file raises its own exception type, not the one for invalid data.
    std::remove(path.c_str());
    EXPECT_THROW(Image::FromFile(path), System::FileNotFoundException);
}
