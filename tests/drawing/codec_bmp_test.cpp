// The BMP decoder on hand-made files, and the BMP encoder.
#include <gtest/gtest.h>

#include "image_test_support.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Image.h"
#include "platform/system/Exception.h"

using namespace System::Drawing;
using namespace ImageTest;

namespace {

// File and 40-byte info header; pixels (and palette) are appended by the caller.
Bytes BmpHeader(int width, int height, int bpp, int compression = 0, int paletteColors = 0, int pixelBytes = 0) {
    Bytes b = {'B', 'M'};
    // Pixel data starts right after the two headers and the palette, whose entries take 4 bytes
    // each: two colours give 14 + 40 + 8 = 62. Callers must append the palette first and the
    // pixels second, or this offset points at the wrong bytes.
    const std::uint32_t offset = 14 + 40 + paletteColors * 4;
    Put32(b, offset + pixelBytes);
    Put32(b, 0);
    Put32(b, offset);
    Put32(b, 40);
    Put32(b, static_cast<std::uint32_t>(width));
    // A negative height marks a top-down file. The cast keeps its bit pattern, so -2 is written as
    // 0xFFFFFFFE and reads back as a signed -2.
    Put32(b, static_cast<std::uint32_t>(height));
    Put16(b, 1);
    Put16(b, static_cast<std::uint32_t>(bpp));
    Put32(b, static_cast<std::uint32_t>(compression));
    Put32(b, static_cast<std::uint32_t>(pixelBytes));
    Put32(b, 3780);  // 96 dpi
    Put32(b, 3780);
    Put32(b, static_cast<std::uint32_t>(paletteColors));
    Put32(b, 0);
    return b;
}

// The cast to a reference throws std::bad_cast if the decoder returned something other than a
// Bitmap, which fails the test. The reference is good only while the caller holds the shared_ptr.
Bitmap& AsBitmap(const std::shared_ptr<Image>& image) { return dynamic_cast<Bitmap&>(*image); }

}  // namespace

TEST(CodecBmp, TwentyFourBitBottomUpWithRowPadding) {
    // 2 x 2: file rows are bottom-up, BGR, each padded to 8 bytes.
    Bytes b = BmpHeader(2, 2, 24, 0, 0, 16);
    // Two pixels take 6 bytes, and BMP rows end on a 4-byte boundary, hence the two zero bytes. A
    // decoder that skipped the padding would read the top row shifted by two bytes.
    const std::uint8_t rows[16] = {255, 0, 0, /**/ 0, 255, 0, /**/ 0, 0,   // bottom: blue, green
                                   0, 0, 255, /**/ 10, 20, 30, /**/ 0, 0}; // top: red, (30, 20, 10)
    b.insert(b.end(), rows, rows + 16);
    auto image = Image::FromStream(b);
    EXPECT_EQ(image->GetRawFormat(), Imaging::ImageFormat::Bmp());
    EXPECT_EQ(image->GetPixelFormat(), Imaging::PixelFormat::Format24bppRgb);
    // 3780 x 0.0254 = 96.012, so an exact comparison with 96 would fail.
    EXPECT_NEAR(image->GetHorizontalResolution(), 96.0f, 0.02f);  // 3780 per metre
    EXPECT_TRUE(PixelIs(AsBitmap(image), 0, 0, 255, 255, 0, 0));
    EXPECT_TRUE(PixelIs(AsBitmap(image), 1, 0, 255, 30, 20, 10));
    EXPECT_TRUE(PixelIs(AsBitmap(image), 0, 1, 255, 0, 0, 255));
    EXPECT_TRUE(PixelIs(AsBitmap(image), 1, 1, 255, 0, 255, 0));
}

TEST(CodecBmp, ThirtyTwoBitTopDownIgnoresTheUnusedByte) {
    // The height of -2 makes the first row in the file the top one, the reverse of the 24-bit
    // test. Rows of 32-bit pixels need no padding.
    Bytes b = BmpHeader(2, -2, 32, 0, 0, 16);
    // The fourth bytes are 0, 7 and 255 on purpose: the checks below expect alpha 255 for each
    // pixel, so a decoder that took this byte for alpha would fail.
    const std::uint8_t rows[16] = {0, 0, 255, 0, /**/ 0, 255, 0, 7,     // top: red, green
                                   255, 0, 0, 0, /**/ 40, 50, 60, 255};  // bottom: blue, (60, 50, 40)
    b.insert(b.end(), rows, rows + 16);
    auto image = Image::FromStream(b);
    EXPECT_EQ(image->GetPixelFormat(), Imaging::PixelFormat::Format32bppRgb);
    EXPECT_TRUE(PixelIs(AsBitmap(image), 0, 0, 255, 255, 0, 0));
    EXPECT_TRUE(PixelIs(AsBitmap(image), 1, 0, 255, 0, 255, 0));
    EXPECT_TRUE(PixelIs(AsBitmap(image), 0, 1, 255, 0, 0, 255));
    EXPECT_TRUE(PixelIs(AsBitmap(image), 1, 1, 255, 60, 50, 40));
}

TEST(CodecBmp, PalettedEightBitAndRle8) {
    const std::uint8_t palette[8] = {0, 0, 255, 0, /**/ 255, 255, 255, 0};  // 0 red, 1 white
    {
        Bytes b = BmpHeader(3, 1, 8, 0, 2, 4);
        b.insert(b.end(), palette, palette + 8);
        // Three one-byte indices and one padding byte. Palette entries are stored blue first, so
        // index 0, bytes 0 0 255, is red.
        const std::uint8_t row[4] = {1, 0, 1, 0};
        b.insert(b.end(), row, row + 4);
        auto image = Image::FromStream(b);
        EXPECT_EQ(image->GetPixelFormat(), Imaging::PixelFormat::Format8bppIndexed);
        EXPECT_TRUE(PixelIs(AsBitmap(image), 0, 0, 255, 255, 255, 255));
        EXPECT_TRUE(PixelIs(AsBitmap(image), 1, 0, 255, 255, 0, 0));
    }
    {
        // RLE8, 4 x 2: bottom row "3 x index 1, 1 x index 0", top row an
        // absolute run of 0 1 0, then end of bitmap (the last pixel stays
        // transparent).
        const std::uint8_t rle[] = {3, 1, 1, 0, 0, 0, /**/ 0, 3, 0, 1, 0, 0, /**/ 0, 1};
        Bytes b = BmpHeader(4, 2, 8, 1, 2, sizeof rle);
        b.insert(b.end(), palette, palette + 8);
        b.insert(b.end(), rle, rle + sizeof rle);
        auto image = Image::FromStream(b);
        EXPECT_TRUE(PixelIs(AsBitmap(image), 0, 1, 255, 255, 255, 255));
        EXPECT_TRUE(PixelIs(AsBitmap(image), 3, 1, 255, 255, 0, 0));
        EXPECT_TRUE(PixelIs(AsBitmap(image), 1, 0, 255, 255, 255, 255));
        EXPECT_TRUE(PixelIs(AsBitmap(image), 2, 0, 255, 255, 0, 0));
        // The bitmap ends before any run reaches this pixel, so it keeps alpha 0 instead of taking
        // palette entry 0, which would be red.
        EXPECT_TRUE(PixelIs(AsBitmap(image), 3, 0, 0, 0, 0, 0));
    }
}

TEST(CodecBmp, MalformedFilesAreRejected) {
    struct Case {
        const char* name;
        Bytes bytes;
        bool outOfMemory;
    };
    // Four 24-bit pixels make 12 bytes a row with no padding, 48 for the image; only 40 zero bytes
    // are added.
    Bytes truncated = BmpHeader(4, 4, 24, 0, 0, 48);
    truncated.resize(truncated.size() + 40);  // 8 bytes of pixels short
    // The header announces 256 palette entries, 1024 bytes, but the file stops right after the
    // header.
    Bytes noPalette = BmpHeader(2, 2, 8, 0, 256, 8);
    Bytes runaway = BmpHeader(2, 2, 8, 1, 2, 4);  // RLE data without an end
    const std::uint8_t pal[8] = {};
    runaway.insert(runaway.end(), pal, pal + 8);
    runaway.insert(runaway.end(), {2, 0, 0, 3});  // absolute run of 3 with no bytes behind it
    // The two size cases carry no pixel data either, so they give OutOfMemoryException only if the
    // dimensions are checked before the missing bytes are noticed. The negative height shows that
    // the limit applies to its magnitude.
    const Case cases[] = {
        {"huge", BmpHeader(100000, 100000, 24), true},
        {"too many pixels", BmpHeader(30000, -30000, 32), true},
        {"zero width", BmpHeader(0, 4, 24), false},
        {"bad depth", BmpHeader(2, 2, 7, 0, 0, 8), false},
        {"unknown compression", BmpHeader(2, 2, 24, 4, 0, 16), false},
        {"truncated pixels", truncated, false},
        {"truncated palette", noPalette, false},
        {"truncated rle", runaway, false},
        {"header only", Bytes{'B', 'M', 0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        if (c.outOfMemory)
            EXPECT_THROW(Image::FromStream(c.bytes), System::OutOfMemoryException) << c.name;
        else
            EXPECT_THROW(Image::FromStream(c.bytes), System::ArgumentException) << c.name;
    }
}

TEST(CodecBmp, SaveAsBmpRoundTripsAlphaAndOpaqueFormats) {
    struct Case {
        Imaging::PixelFormat format;
        Imaging::PixelFormat loaded;
        int alpha;
    };
    // Both formats receive the same half-transparent colour. The ARGB file must bring back alpha
    // 128, the 24-bit one 255 with the colour unblended. At 24 bits a row of three pixels is 9
    // bytes padded to 12, so the encoder's padding is exercised too.
    for (Case c : {Case{Imaging::PixelFormat::Format32bppArgb, Imaging::PixelFormat::Format32bppArgb, 128},
                   Case{Imaging::PixelFormat::Format24bppRgb, Imaging::PixelFormat::Format24bppRgb, 255}}) {
        Bitmap source(3, 2, c.format);
        source.SetPixel(2, 1, Color::FromArgb(128, 250, 100, 4));
        source.SetPixel(0, 0, Color::FromArgb(255, 1, 2, 3));
        auto image = Image::FromStream(source.SaveToBytes(Imaging::ImageFormat::Bmp()));
        EXPECT_EQ(image->GetPixelFormat(), c.loaded);
        EXPECT_TRUE(PixelIs(AsBitmap(image), 0, 0, 255, 1, 2, 3));
        // The tolerance of 1 covers premultiplied storage: at alpha 128, red 250 is kept as 125
        // and comes back as 249.
        EXPECT_TRUE(PixelIs(AsBitmap(image), 2, 1, c.alpha, 250, 100, 4, 1));
    }
}
