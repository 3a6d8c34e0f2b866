// Colour matrices, the surface filter and image attributes.
#include <gtest/gtest.h>

#include "image_test_support.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Imaging/ColorMatrixFilter.h"
#include "platform/drawing/Imaging/ImageAttributes.h"
#include "platform/system/Exception.h"

using namespace System::Drawing;
using namespace System::Drawing::Imaging;
using namespace ImageTest;

namespace {

// Wraps an adjusted surface in a bitmap-like probe.
struct Surface {
    cairo_surface_t* s;
    // Takes over the caller's reference, which the destructor releases. A null surface is
    // accepted, since CreateAdjustedSurface returns one when there is nothing to adjust.
    explicit Surface(cairo_surface_t* surface) : s(surface) {}
    ~Surface() {
        if (s) cairo_surface_destroy(s);
    }
    Color At(int x, int y) const {
        // Cairo requires a flush before its pixel memory is read directly. The stride is in bytes,
        // so the row offset is added before the cast to 32-bit pixels.
        cairo_surface_flush(s);
        auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                           y * cairo_image_surface_get_stride(s));
        std::uint32_t p = row[x];
        int a = p >> 24;
        // Cairo stores colours multiplied by alpha. This divides it out again with rounding: a
        // stored 38 at alpha 128 gives (38 * 255 + 64) / 128 = 76. Alpha 0 has no colour to
        // recover and would divide by zero, so it gives 0.
        auto un = [a](int c) { return a == 0 ? 0 : (c * 255 + a / 2) / a; };
        return Color::FromArgb(a, un((p >> 16) & 0xFF), un((p >> 8) & 0xFF), un(p & 0xFF));
    }
};

::testing::AssertionResult ColorNear(Color c, int a, int r, int g, int b, int tolerance = 1) {
    return Orva::Test::ColorNear(c, Color::FromArgb(a, r, g, b), tolerance);
}

// red, green, blue, half-transparent red, grey
Bitmap Sample() {
    Bitmap bmp(5, 1);
    bmp.SetPixel(0, 0, Color::FromArgb(255, 255, 0, 0));
    bmp.SetPixel(1, 0, Color::FromArgb(255, 0, 255, 0));
    bmp.SetPixel(2, 0, Color::FromArgb(255, 0, 0, 255));
    bmp.SetPixel(3, 0, Color::FromArgb(128, 255, 0, 0));
    bmp.SetPixel(4, 0, Color::FromArgb(255, 100, 100, 100));
    return bmp;
}

}  // namespace

TEST(ImageColorMatrix, IdentityIndexingAndBounds) {
    ColorMatrix m;
    EXPECT_TRUE(m.IsIdentity());
    EXPECT_EQ(m(4, 4), 1.0f);
    EXPECT_EQ(m.Get(0, 1), 0.0f);
    m.Set(3, 3, 0.5f);
    // The row operator writes into the matrix itself, so Get sees the new value.
    m[4][0] = 0.25f;
    EXPECT_EQ(m(3, 3), 0.5f);
    EXPECT_EQ(m.Get(4, 0), 0.25f);
    EXPECT_FALSE(m.IsIdentity());
    // Rows and columns run from 0 to 4; Get and Set check both ends.
    EXPECT_THROW(m.Get(5, 0), System::ArgumentOutOfRangeException);
    EXPECT_THROW(m.Set(0, -1, 1.0f), System::ArgumentOutOfRangeException);
}

TEST(ImageColorMatrix, GreyingUnpremultipliesMultipliesClampsAndRepremultiplies) {
    Bitmap bmp = Sample();
    // Works in place on the bitmap's own surface. The expected greys follow from weights of about
    // 0.30, 0.59 and 0.11 for red, green and blue; grey 100 stays 100 because the weights add up
    // to 1.
    ColorMatrixFilter::Apply(bmp.GetNativeSurface(), ColorMatrixFilter::Grayscale());
    EXPECT_TRUE(PixelIs(bmp, 0, 0, 255, 76, 76, 76, 1));
    EXPECT_TRUE(PixelIs(bmp, 1, 0, 255, 150, 150, 150, 1));
    EXPECT_TRUE(PixelIs(bmp, 2, 0, 255, 29, 29, 29, 1));
    EXPECT_TRUE(PixelIs(bmp, 3, 0, 128, 76, 76, 76, 2));  // works on the straight colour
    EXPECT_TRUE(PixelIs(bmp, 4, 0, 255, 100, 100, 100, 1));

    // Translations beyond 1 clamp to 255, below 0 to 0; alpha can be scaled.
    const float values[5][5] = {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0.5f, 0}, {2, -1, 0, 0, 1}};
    Bitmap other = Sample();
    ColorMatrixFilter::Apply(other.GetNativeSurface(), ColorMatrix(values));
    // For the blue pixel, red becomes 0 + 2 and clamps to 255, green 0 - 1 clamps to 0, and alpha
    // is halved to 128. The tolerance of 2 covers the rounding of colours stored multiplied by
    // alpha.
    EXPECT_TRUE(PixelIs(other, 2, 0, 128, 255, 0, 255, 2));
}

TEST(ImageColorMatrix, GreyFlagsSkipOrRedirectGreyPixels) {
    // The colour rows are zero, so the input colour is dropped. Only the alpha factor and the
    // translation in the last row remain, which turns each processed pixel into pure red, or pure
    // blue with the second matrix.
    const float toRed[5][5] = {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 1, 0}, {1, 0, 0, 0, 1}};
    const float toBlue[5][5] = {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 1, 0, 1}};
    Bitmap skip = Sample();
    // Pixel 4 has three equal channels and is left alone, while the green pixel goes through the
    // matrix.
    ColorMatrixFilter::Apply(skip.GetNativeSurface(), ColorMatrix(toRed), ColorMatrixFlag::SkipGrays);
    EXPECT_TRUE(PixelIs(skip, 1, 0, 255, 255, 0, 0));
    EXPECT_TRUE(PixelIs(skip, 4, 0, 255, 100, 100, 100));
    Bitmap alt = Sample();
    const ColorMatrix blue(toBlue);
    // Grey pixels take the second matrix and the others the first.
    ColorMatrixFilter::Apply(alt.GetNativeSurface(), ColorMatrix(toRed), ColorMatrixFlag::AltGrays, &blue);
    EXPECT_TRUE(PixelIs(alt, 1, 0, 255, 255, 0, 0));
    EXPECT_TRUE(PixelIs(alt, 4, 0, 255, 0, 0, 255));

    // An alpha-only surface has no colour channels to transform and is refused. EXPECT_THROW lets
    // the test go on, so the surface is still destroyed below.
    cairo_surface_t* a8 = cairo_image_surface_create(CAIRO_FORMAT_A8, 2, 2);
    EXPECT_THROW(ColorMatrixFilter::Apply(a8, ColorMatrix()), System::ArgumentException);
    cairo_surface_destroy(a8);
}

TEST(ImageAttributesTest, AdjustedSurfaceAppliesTheBitmapSettingsOnly) {
    Bitmap bmp = Sample();
    ImageAttributes attributes;
    EXPECT_EQ(attributes.CreateAdjustedSurface(bmp.GetNativeSurface()), nullptr);  // nothing set

    attributes.SetColorMatrix(ColorMatrixFilter::Grayscale());
    {
        Surface out(attributes.CreateAdjustedSurface(bmp.GetNativeSurface()));
        // ASSERT, not EXPECT: a null surface must end the test before At reads from it.
        ASSERT_NE(out.s, nullptr);
        EXPECT_NE(out.s, bmp.GetNativeSurface());
        EXPECT_TRUE(ColorNear(out.At(0, 0), 255, 76, 76, 76));
        EXPECT_TRUE(PixelIs(bmp, 0, 0, 255, 255, 0, 0));  // the source is untouched
    }
    // A setting of the Bitmap kind hides every Default setting for bitmaps.
    attributes.SetGamma(1.0f, ColorAdjustType::Bitmap);
    // A gamma of 1 changes no pixel, but it counts as a setting of the Bitmap kind. That hides the
    // Default grey matrix, so there is nothing to apply and no copy is made.
    EXPECT_EQ(attributes.CreateAdjustedSurface(bmp.GetNativeSurface()), nullptr);
    EXPECT_TRUE(attributes.HasColorAdjustments(ColorAdjustType::Brush));  // still Default for brushes
    // Makes the Default matrix effective for bitmaps again, so that the null result below comes
    // from the no-op switch and not from the hidden matrix.
    attributes.ClearGamma(ColorAdjustType::Bitmap);
    attributes.SetNoOp();
    EXPECT_EQ(attributes.CreateAdjustedSurface(bmp.GetNativeSurface()), nullptr);
    attributes.ClearNoOp();
    attributes.ClearColorMatrix();
    EXPECT_FALSE(attributes.HasColorAdjustments());

    // The key is a range per channel. Grey 100 lies between 90 and 110 in all three and becomes
    // fully transparent; green, with 0 and 255, lies outside and stays exact.
    attributes.SetColorKey(Color::FromArgb(255, 90, 90, 90), Color::FromArgb(255, 110, 110, 110));
    Surface keyed(attributes.CreateAdjustedSurface(bmp.GetNativeSurface()));
    EXPECT_TRUE(ColorNear(keyed.At(4, 0), 0, 0, 0, 0, 0));
    EXPECT_TRUE(ColorNear(keyed.At(1, 0), 255, 0, 255, 0, 0));
}

TEST(ImageAttributesTest, WrapModeAndInvalidArguments) {
    ImageAttributes attributes;
    EXPECT_EQ(attributes.GetWrapMode(), Drawing2D::WrapMode::Tile);
    attributes.SetWrapMode(Drawing2D::WrapMode::TileFlipXY);
    EXPECT_EQ(attributes.GetWrapMode(), Drawing2D::WrapMode::TileFlipXY);
    attributes.SetWrapMode(Drawing2D::WrapMode::Clamp, Color::Red, true);
    EXPECT_EQ(attributes.GetWrapColor(), Color::Red);
    EXPECT_TRUE(attributes.GetWrapClamp());
    // The value 9 is no member of the enumeration, and the cast alone does not check it.
    EXPECT_THROW(attributes.SetWrapMode(static_cast<Drawing2D::WrapMode>(9)), System::ArgumentException);
    // Any is not a kind that a setting can be stored for.
    EXPECT_THROW(attributes.SetColorMatrix(ColorMatrix(), ColorMatrixFlag::Default, ColorAdjustType::Any),
                 System::ArgumentException);
    // AltGrays needs a second matrix for the grey pixels, and none is given here.
    EXPECT_THROW(attributes.SetColorMatrix(ColorMatrix(), ColorMatrixFlag::AltGrays), System::ArgumentException);
    EXPECT_THROW(attributes.SetGamma(0.0f), System::ArgumentException);
    // This holds only if the arguments are checked before anything is stored.
    EXPECT_FALSE(attributes.HasColorAdjustments());  // nothing half-set by the failures
}
