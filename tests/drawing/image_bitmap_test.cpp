// Bitmap construction, pixel access, RotateFlip, cloning and disposal.
#include <gtest/gtest.h>

#include <string>

#include "image_test_support.h"
#include "platform/drawing/Bitmap.h"
#include "platform/system/Exception.h"

using namespace System::Drawing;
using namespace ImageTest;
using Imaging::PixelFormat;

namespace {

// Turns the outcome of a call into a string, so that one EXPECT_EQ checks both that it threw and
// what the message says. A call that returns normally yields a marker that matches no expected
// message. An exception not derived from System::Exception passes through to gtest.
template <class Fn>
std::string MessageOf(Fn fn) {
    try {
        fn();
    } catch (const System::Exception& e) {
        return e.Message();
    }
    return "<no exception>";
}

// Letters name the pixels of a small bitmap: 'a' + i is the colour
// (255, 9 * i, 7 * i, 255 - 9 * i).
Color Letter(char c) {
    // Valid for 'a' to 'z' only: 'a' gives (0, 0, 255) and 'z', with i = 25, gives (225, 175, 30),
    // so no channel leaves 0 to 255. Red differs for each letter, which makes the reverse lookup
    // in Rows unambiguous, and full alpha keeps the stored values exact.
    const int i = c - 'a';
    return Color::FromArgb(255, 9 * i, 7 * i, 255 - 9 * i);
}

// The first row sets the width, so there must be at least one row and no later row may be shorter
// than the first.
Bitmap FromRows(const std::vector<std::string>& rows) {
    Bitmap bmp(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < bmp.GetHeight(); ++y)
        for (int x = 0; x < bmp.GetWidth(); ++x) bmp.SetPixel(x, y, Letter(rows[y][x]));
    return bmp;
}

// The bitmap's letters, rows separated by '|'.
std::string Rows(const Bitmap& bmp) {
    std::string out;
    for (int y = 0; y < bmp.GetHeight(); ++y) {
        if (y) out += '|';
        for (int x = 0; x < bmp.GetWidth(); ++x) {
            // Stays '?' when the pixel equals no letter exactly. A blended, rounded or transparent
            // pixel therefore shows up in the string instead of passing for a neighbouring letter.
            char found = '?';
            for (char c = 'a'; c <= 'z'; ++c)
                if (bmp.GetPixel(x, y).ToArgb() == Letter(c).ToArgb()) found = c;
            out += found;
        }
    }
    return out;
}

}  // namespace

TEST(ImageBitmap, InvalidSizesAndFormatsAreRejected) {
    struct Case {
        int width, height;
        PixelFormat format;
    };
    // The sizes fail for different reasons: zero, negative, one side too long although the area is
    // small, and sides of 20000 that together need 1.6 billion bytes at 4 bytes a pixel. The last
    // three have a good size, so only the format can be the cause.
    const Case cases[] = {
        {0, 1, PixelFormat::Format32bppArgb},      {1, 0, PixelFormat::Format32bppArgb},
        {-3, 5, PixelFormat::Format32bppArgb},     {40000, 1, PixelFormat::Format32bppArgb},
        {20000, 20000, PixelFormat::Format32bppArgb}, {2, 2, PixelFormat::Undefined},
        {2, 2, PixelFormat::Indexed},              {2, 2, PixelFormat::Alpha},
    };
    for (const Case& c : cases) {
        // Each case is constructed twice because MessageOf catches the base exception class and so
        // proves the text but not the type.
        EXPECT_EQ(MessageOf([&] { Bitmap b(c.width, c.height, c.format); }), "Parameter is not valid.")
            << c.width << "x" << c.height;
        EXPECT_THROW(Bitmap(c.width, c.height, c.format), System::ArgumentException);
    }
}

TEST(ImageBitmap, NewBitmapsStartTransparentOrOpaqueBlack) {
    Bitmap argb(3, 2);
    EXPECT_EQ(argb.GetSize(), Size(3, 2));
    EXPECT_EQ(argb.GetPixelFormat(), PixelFormat::Format32bppArgb);
    EXPECT_EQ(argb.GetRawFormat(), Imaging::ImageFormat::MemoryBmp());
    EXPECT_EQ(argb.GetHorizontalResolution(), 96.0f);
    EXPECT_EQ(argb.GetVerticalResolution(), 96.0f);
    // (2, 1) is the last pixel of the last row, so this also shows that clearing reached the end
    // of the buffer.
    EXPECT_TRUE(PixelIs(argb, 2, 1, 0, 0, 0, 0));
    ASSERT_NE(argb.GetNativeSurface(), nullptr);
    EXPECT_EQ(cairo_image_surface_get_format(argb.GetNativeSurface()), CAIRO_FORMAT_ARGB32);

    Bitmap rgb(2, 2, PixelFormat::Format24bppRgb);
    EXPECT_TRUE(PixelIs(rgb, 1, 1, 255, 0, 0, 0));
    rgb.SetPixel(0, 0, Color::FromArgb(100, 40, 50, 60));  // no alpha channel: stored opaque
    EXPECT_TRUE(PixelIs(rgb, 0, 0, 255, 40, 50, 60));
}

TEST(ImageBitmap, SetPixelGetPixelRoundTripWithPartialAlpha) {
    struct Case {
        int a, r, g, b;
    };
    // One pixel serves all the cases, so SetPixel has to replace the old value. Blending a faint
    // colour over the previous one would break the later cases.
    Bitmap bmp(1, 1);
    for (Case c : {Case{255, 12, 200, 99}, Case{128, 250, 1, 77}, Case{200, 0, 255, 128}, Case{17, 255, 128, 0},
                   Case{1, 255, 255, 255}}) {
        // Example for the tolerance: green 128 at alpha 17 is stored as 128 * 17 / 255 = 8.5,
        // rounded to 9, and reads back as 9 * 255 / 17 = 135. That is 7 off, within the allowed
        // 255 / 34 + 1 = 8.
        bmp.SetPixel(0, 0, Color::FromArgb(c.a, c.r, c.g, c.b));
        // Premultiplied storage keeps each channel within 255 / (2a).
        EXPECT_TRUE(PixelIs(bmp, 0, 0, c.a, c.r, c.g, c.b, c.a == 255 ? 0 : 255 / (2 * c.a) + 1));
    }
    // At alpha 0 each premultiplied channel is 0, so the white is lost and the pixel reads back as
    // all zeros.
    bmp.SetPixel(0, 0, Color::FromArgb(0, 255, 255, 255));
    EXPECT_TRUE(PixelIs(bmp, 0, 0, 0, 0, 0, 0));
    // The surface holds the premultiplied value Cairo expects.
    bmp.SetPixel(0, 0, Color::FromArgb(128, 255, 0, 0));
    // Cairo requires a flush before the pixel memory is read directly, or pending drawing might
    // not be there yet.
    cairo_surface_flush(bmp.GetNativeSurface());
    const auto word = *reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(bmp.GetNativeSurface()));
    // Alpha 128 is 0x80 in the top byte, and red 255 * 128 / 255 = 128 is 0x80 below it. Comparing
    // a whole 32-bit word keeps the check independent of the machine's byte order.
    EXPECT_EQ(word, 0x80800000u);
}

TEST(ImageBitmap, PixelAccessOutsideTheBitmapThrows) {
    struct Case {
        int x, y;
        const char* param;
        const char* message;
    };
    // Each case breaks one coordinate only, so the parameter name can be pinned. For the 3 x 2
    // bitmap, x = 3 and y = 2 are the first values past the end.
    const Case cases[] = {
        {-1, 0, "x", "Parameter must be positive and < Width."},
        {3, 0, "x", "Parameter must be positive and < Width."},
        {0, -1, "y", "Parameter must be positive and < Height."},
        {0, 2, "y", "Parameter must be positive and < Height."},
    };
    Bitmap bmp(3, 2);
    for (const Case& c : cases) {
        for (bool set : {false, true}) {
            try {
                if (set)
                    bmp.SetPixel(c.x, c.y, Color::Red);
                else
                    bmp.GetPixel(c.x, c.y);
                // Reached only when the call above returned. Without it a missing exception would
                // pass silently.
                ADD_FAILURE() << "no exception at " << c.x << "," << c.y;
            } catch (const System::ArgumentOutOfRangeException& e) {
                EXPECT_EQ(e.ParamName(), c.param);
                EXPECT_EQ(e.Message(), c.message);
            }
        }
    }
    // The coordinates are valid here, so the refusal comes from the format alone: an indexed
    // bitmap can be read by pixel but not written.
    Bitmap indexed(2, 2, PixelFormat::Format8bppIndexed);
    EXPECT_THROW(indexed.SetPixel(0, 0, Color::Red), System::InvalidOperationException);
    EXPECT_NO_THROW(indexed.GetPixel(0, 0));
}

TEST(ImageBitmap, RotateFlipAllSixteenTypes) {
    struct Case {
        RotateFlipType type;
        const char* expected;
    };
    // Sixteen names give eight results, two names to a row, since a half turn equals a flip on
    // both axes. The rotation is clockwise and comes first: Rotate90FlipX turns "abc|def" into
    // "da|eb|fc", then mirrors each row to "ad|be|cf".
    const Case cases[] = {
        {RotateFlipType::RotateNoneFlipNone, "abc|def"}, {RotateFlipType::Rotate180FlipXY, "abc|def"},
        {RotateFlipType::Rotate90FlipNone, "da|eb|fc"},  {RotateFlipType::Rotate270FlipXY, "da|eb|fc"},
        {RotateFlipType::Rotate180FlipNone, "fed|cba"},  {RotateFlipType::RotateNoneFlipXY, "fed|cba"},
        {RotateFlipType::Rotate270FlipNone, "cf|be|ad"}, {RotateFlipType::Rotate90FlipXY, "cf|be|ad"},
        {RotateFlipType::RotateNoneFlipX, "cba|fed"},    {RotateFlipType::Rotate180FlipY, "cba|fed"},
        {RotateFlipType::Rotate90FlipX, "ad|be|cf"},     {RotateFlipType::Rotate270FlipY, "ad|be|cf"},
        {RotateFlipType::Rotate180FlipX, "def|abc"},     {RotateFlipType::RotateNoneFlipY, "def|abc"},
        {RotateFlipType::Rotate270FlipX, "fc|eb|da"},    {RotateFlipType::Rotate90FlipY, "fc|eb|da"},
    };
    for (const Case& c : cases) {
        Bitmap bmp = FromRows({"abc", "def"});
        bmp.SetResolution(100.0f, 50.0f);
        bmp.RotateFlip(c.type);
        EXPECT_EQ(Rows(bmp), c.expected) << static_cast<int>(c.type);
        // The source is 3 wide and 2 high, so a width of 2 means a quarter turn. The resolutions
        // must then change places with the sides, which only unequal values can reveal.
        const bool swapped = bmp.GetWidth() == 2;
        EXPECT_EQ(bmp.GetHorizontalResolution(), swapped ? 50.0f : 100.0f);
    }
    Bitmap bmp(1, 1);
    EXPECT_THROW(bmp.RotateFlip(static_cast<RotateFlipType>(8)), System::ArgumentException);
}

TEST(ImageBitmap, CloneIsDeepAndCloneOfARectangleConverts) {
    Bitmap source = FromRows({"abc", "def"});
    source.SetResolution(120.0f, 120.0f);
    auto copy = std::dynamic_pointer_cast<Bitmap>(source.Clone());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->GetNativeSurface(), source.GetNativeSurface());
    // Written to the copy only. If the two shared pixels, the source would read "zbc|def" as well.
    copy->SetPixel(0, 0, Letter('z'));
    EXPECT_EQ(Rows(source), "abc|def");
    EXPECT_EQ(Rows(*copy), "zbc|def");
    EXPECT_EQ(copy->GetHorizontalResolution(), 120.0f);

    // Source pixel (2, 1) lands at (1, 1) in the part, whose origin is (1, 0). Red 200 at alpha
    // 100 is stored premultiplied and may come back slightly off, hence the tolerance of 2 below.
    source.SetPixel(2, 1, Color::FromArgb(100, 200, 0, 0));
    auto part = source.Clone(Rectangle(1, 0, 2, 2), PixelFormat::Format24bppRgb);
    EXPECT_EQ(part->GetSize(), Size(2, 2));
    EXPECT_EQ(part->GetPixelFormat(), PixelFormat::Format24bppRgb);
    EXPECT_EQ(part->GetPixel(0, 0).ToArgb(), Letter('b').ToArgb());
    EXPECT_TRUE(PixelIs(*part, 1, 1, 255, 200, 0, 0, 2));  // made opaque
    // Fractions are cut off, not rounded: the rectangle becomes x 0, y 1, 1 wide, 1 high, which is
    // 'd'. Rounding would start at x 1 and be 2 wide.
    auto partF = source.Clone(RectangleF(0.7f, 1.2f, 1.9f, 1.0f), PixelFormat::Format32bppArgb);
    EXPECT_EQ(Rows(*partF), "d");

    // An empty rectangle is a bad argument, while one that reaches outside the bitmap reports out
    // of memory. In the second case x 2 plus width 2 passes the width of 3.
    EXPECT_THROW(source.Clone(Rectangle(0, 0, 0, 1), PixelFormat::Format32bppArgb), System::ArgumentException);
    EXPECT_THROW(source.Clone(Rectangle(2, 0, 2, 1), PixelFormat::Format32bppArgb), System::OutOfMemoryException);
    EXPECT_THROW(source.Clone(Rectangle(-1, 0, 1, 1), PixelFormat::Format32bppArgb), System::OutOfMemoryException);
}

TEST(ImageBitmap, ScaledCopyKeepsEdgesAndCopyConstructorCopiesTheActiveFrame) {
    Bitmap red(2, 2, PixelFormat::Format24bppRgb);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) red.SetPixel(x, y, Color::FromArgb(255, 200, 10, 10));
    // Enlarging a plain colour must give exactly that colour. A filter that mixed in transparent
    // pixels from beyond the source would lower the alpha at the corners probed below.
    Bitmap big(red, 5, 3);
    EXPECT_EQ(big.GetSize(), Size(5, 3));
    EXPECT_EQ(big.GetPixelFormat(), PixelFormat::Format32bppArgb);
    for (auto [x, y] : {std::pair{0, 0}, {4, 2}, {2, 1}, {4, 0}}) EXPECT_TRUE(PixelIs(big, x, y, 255, 200, 10, 10));

    // The copy comes out as 32-bit ARGB although the source has 24 bits.
    Bitmap copy(red);
    EXPECT_EQ(copy.GetPixelFormat(), PixelFormat::Format32bppArgb);
    EXPECT_TRUE(PixelIs(copy, 1, 1, 255, 200, 10, 10));
}

TEST(ImageBitmap, MakeTransparentClearsOneColour) {
    Bitmap bmp = FromRows({"ab", "ab"});
    bmp.MakeTransparent();  // the bottom-left pixel's colour, 'a'
    // The pixel checked is not the bottom-left one that supplied the colour, so the whole bitmap
    // must have been searched.
    EXPECT_TRUE(PixelIs(bmp, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(bmp.GetPixel(1, 0).ToArgb(), Letter('b').ToArgb());
    bmp.MakeTransparent(Letter('b'));
    EXPECT_TRUE(PixelIs(bmp, 1, 1, 0, 0, 0, 0));
}

TEST(ImageBitmap, ResolutionAndDisposal) {
    Bitmap bmp(2, 2);
    // Each pair holds one bad value beside a valid 96, so both arguments are shown to be checked.
    for (auto [x, y] : {std::pair{0.0f, 96.0f}, {96.0f, -1.0f}}) EXPECT_THROW(bmp.SetResolution(x, y), System::ArgumentException);
    bmp.Dispose();
    // A second Dispose must do nothing. Afterwards IsDisposed still answers, while size, surface
    // and pixel access throw.
    bmp.Dispose();
    EXPECT_TRUE(bmp.IsDisposed());
    EXPECT_EQ(MessageOf([&] { bmp.GetWidth(); }), "Parameter is not valid.");
    EXPECT_THROW(bmp.GetNativeSurface(), System::ArgumentException);
    EXPECT_THROW(bmp.GetPixel(0, 0), System::ArgumentException);
}
