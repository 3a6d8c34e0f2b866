// GraphicsHelper: colour arithmetic, image placement with halves to even,
// outlines with square and rounded corners, border bands, flipped images and
// text with an image beside or above it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "foundation/Helpers/GraphicsHelper.h"
#include "foundation/Suite/CustomizableEdges.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/SolidBrush.h"
#include "support/PixelProbe.h"

using Orva::Qiv::WinForms::Enums::FlipOrientation;
using Orva::Qiv::WinForms::Helpers::GraphicsHelper;
using Orva::Qiv::WinForms::Suite::CustomizableEdges;
using Orva::Test::ExpectPixel;
using System::Drawing::Bitmap;
using System::Drawing::Color;
using System::Drawing::Graphics;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::RectangleF;
using System::Drawing::Size;
using System::Drawing::SolidBrush;
using System::Drawing::StringAlignment;
using System::Windows::Forms::HorizontalAlignment;
using System::Windows::Forms::Padding;
using System::Windows::Forms::PictureBoxSizeMode;
namespace D2 = System::Drawing::Drawing2D;

namespace {

Bitmap Blank(int w, int h, Color c = Color::White) {
    Bitmap b(w, h);
    auto g = Graphics::FromImage(b);
    g->Clear(c);
    return b;
}

bool Same(Color a, Color b) { return a.ToArgb() == b.ToArgb(); }

// The bounding box of the pixels that match.
template <class Match>
std::optional<Rectangle> BoxOf(const Bitmap& b, Match match) {
    int x0 = b.GetWidth(), y0 = b.GetHeight(), x1 = -1, y1 = -1;
    for (int y = 0; y < b.GetHeight(); ++y)
        for (int x = 0; x < b.GetWidth(); ++x)
            if (match(b.GetPixel(x, y))) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return std::nullopt;
    return Rectangle(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

// The pixels that differ from `background`.
std::optional<Rectangle> InkBox(const Bitmap& b, Color background, int tolerance = 40) {
    return BoxOf(b, [&](Color c) { return Orva::Test::ChannelDistance(c, background) > tolerance; });
}

// The pixels of exactly one colour.
std::optional<Rectangle> ColorBox(const Bitmap& b, Color colour) {
    return BoxOf(b, [&](Color c) { return Same(c, colour); });
}

}  // namespace

// ---- colours ----------------------------------------------------------------------------

TEST(GraphicsHelperColors, BlendInterpolateAndBindFollowTheirIntegerArithmetic) {
    const Color a = Color::FromArgb(255, 200, 100, 0);
    const Color b = Color::FromArgb(100, 0, 50, 255);
    struct Case {
        const char* what;
        Color got;
        int argb[4];
    } cases[] = {
        // amount 255 gives a, 0 gives b; in between each channel truncates.
        {"blend 255", GraphicsHelper::BlendColorARGB(a, b, 255), {255, 200, 100, 0}},
        {"blend 0", GraphicsHelper::BlendColorARGB(a, b, 0), {100, 0, 50, 255}},
        // r = 100/255: 0*(1-r) + 200*r = 78.43 -> 78; 50*(1-r) + 100*r = 69.6 -> 69
        {"blend 100", GraphicsHelper::BlendColorARGB(a, b, 100), {160, 78, 69, 155}},
        {"blend above 255 keeps a", GraphicsHelper::BlendColorARGB(a, b, 300), {255, 200, 100, 0}},
        // A negative amount would push channels below 0: they stay at 0..255.
        {"blend negative", GraphicsHelper::BlendColorARGB(a, b, -255), {0, 0, 0, 255}},
        {"interpolate 0", GraphicsHelper::Interpolate(a, b, 0), {255, 200, 100, 0}},
        {"interpolate 100", GraphicsHelper::Interpolate(a, b, 100), {100, 0, 50, 255}},
        // 255 - 50*255/100 = 255 - 127 = 128 (integer division)
        {"interpolate 50", GraphicsHelper::Interpolate(a, b, 50), {177, 100, 75, 127}},
        // 255 - 33*255/100 = 171
        {"interpolate 33", GraphicsHelper::Interpolate(a, b, 33), {203, 134, 83, 84}},
        // Transparent counts as ARGB 0, not as transparent white.
        {"interpolate from Transparent", GraphicsHelper::Interpolate(Color::Transparent, Color::White, 50),
         {127, 127, 127, 127}},
        {"interpolate far beyond 100", GraphicsHelper::Interpolate(a, b, 2000000000), {0, 0, 0, 255}},
        {"interpolate far below 0", GraphicsHelper::Interpolate(a, b, -2000000000), {255, 200, 100, 0}},
        // (a + b) / 2.0 truncated
        {"bind", GraphicsHelper::BindColor(a, b), {177, 100, 75, 127}},
        {"bind white", GraphicsHelper::BindColor(Color::White, Color::White), {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got.GetA(), c.argb[0]);
        EXPECT_EQ(c.got.GetR(), c.argb[1]);
        EXPECT_EQ(c.got.GetG(), c.argb[2]);
        EXPECT_EQ(c.got.GetB(), c.argb[3]);
    }
}

TEST(GraphicsHelperColors, HorizontalAlignmentMapsToStringAlignment) {
    EXPECT_EQ(GraphicsHelper::HorToStringAlign(HorizontalAlignment::Left), StringAlignment::Near);
    EXPECT_EQ(GraphicsHelper::HorToStringAlign(HorizontalAlignment::Center), StringAlignment::Center);
    EXPECT_EQ(GraphicsHelper::HorToStringAlign(HorizontalAlignment::Right), StringAlignment::Far);
    EXPECT_EQ(static_cast<int>(GraphicsHelper::HorToStringAlign(static_cast<HorizontalAlignment>(7))), 7);
}

// ---- image placement ------------------------------------------------------------------------

TEST(GraphicsHelperImages, ImageRectangleForEachSizeModeRoundsHalvesToEven) {
    Bitmap image(20, 10);
    const Rectangle bounds(3, 4, 101, 41);
    const Padding padding(1, 2, 3, 4);  // shrunk: (4, 6, 97, 35)
    struct Case {
        PictureBoxSizeMode mode;
        Rectangle expected;
    } cases[] = {
        {PictureBoxSizeMode::StretchImage, {4, 6, 97, 35}},
        {PictureBoxSizeMode::Normal, {4, 6, 20, 10}},
        {PictureBoxSizeMode::AutoSize, {4, 6, 20, 10}},
        // 4 + 77 / 2 = 42.5 -> 42; 6 + 25 / 2 = 18.5 -> 18
        {PictureBoxSizeMode::CenterImage, {42, 18, 20, 10}},
        // s = min(101/20, 41/10) = 4.1: 82 x 41, centred in the unshrunk
        // bounds without their X/Y: (101 - 82) / 2 = 9.5 -> 10, 0
        {PictureBoxSizeMode::Zoom, {10, 0, 82, 41}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(GraphicsHelper::ImageRectangleFromSizeMode(&image, bounds, padding, c.mode), c.expected);
    }
    // No image: the shrunk bounds whatever the mode.
    EXPECT_EQ(GraphicsHelper::ImageRectangleFromSizeMode(nullptr, bounds, padding, PictureBoxSizeMode::Zoom),
              Rectangle(4, 6, 97, 35));
    // Zoom halves: 30 x 30 into 45 x 20 -> s = 2/3, 20 x 20, X = 12.5 -> 12.
    Bitmap square(30, 30);
    EXPECT_EQ(GraphicsHelper::ImageRectangleFromSizeMode(&square, Rectangle(0, 0, 45, 20), Padding(),
                                                         PictureBoxSizeMode::Zoom),
              Rectangle(12, 0, 20, 20));
    // CenterImage halves: 13.5 -> 14 (to even), -0.5 -> 0.
    EXPECT_EQ(GraphicsHelper::ImageRectangleFromSizeMode(&image, Rectangle(0, 0, 47, 9), Padding(),
                                                         PictureBoxSizeMode::CenterImage),
              Rectangle(14, 0, 20, 10));
}

TEST(GraphicsHelperImages, RoundHalfToEven) {
    EXPECT_EQ(GraphicsHelper::RoundHalfToEven(2.5), 2);
    EXPECT_EQ(GraphicsHelper::RoundHalfToEven(3.5), 4);
    EXPECT_EQ(GraphicsHelper::RoundHalfToEven(-2.5), -2);
    EXPECT_EQ(GraphicsHelper::RoundHalfToEven(-3.5), -4);
    EXPECT_EQ(GraphicsHelper::RoundHalfToEven(2.4999), 2);
    EXPECT_EQ(GraphicsHelper::RoundHalfToEven(1e300), std::numeric_limits<int>::max());
}

TEST(GraphicsHelperImages, FlipRotateSharesTheImageWhenNothingChangesAndMakesANewOneOtherwise) {
    auto image = std::make_shared<Bitmap>(4, 2);
    image->SetPixel(0, 0, Color::Red);
    std::shared_ptr<System::Drawing::Image> base = image;
    EXPECT_EQ(GraphicsHelper::FlipRotateImage(base, FlipOrientation::Normal, 0.0f), base);
    EXPECT_EQ(GraphicsHelper::FlipRotateImage(nullptr, FlipOrientation::Horizontal, 90.0f), nullptr);

    auto mirrored = std::dynamic_pointer_cast<Bitmap>(GraphicsHelper::FlipRotateImage(base, FlipOrientation::Horizontal, 0));
    ASSERT_TRUE(mirrored);
    EXPECT_NE(mirrored.get(), image.get());
    ExpectPixel(*mirrored, 3, 0, Color::Red);
    auto flipped = std::dynamic_pointer_cast<Bitmap>(GraphicsHelper::FlipRotateImage(base, FlipOrientation::Vertical, 0));
    ExpectPixel(*flipped, 0, 1, Color::Red);
    // The original is untouched either way.
    ExpectPixel(*image, 0, 0, Color::Red);

    // A half turn about the centre keeps the canvas: the corner goes across.
    auto square = std::make_shared<Bitmap>(10, 10);
    {
        auto g = Graphics::FromImage(*square);
        SolidBrush red(Color::Red);
        g->FillRectangle(red, Rectangle(0, 0, 3, 3));
    }
    auto turned = std::dynamic_pointer_cast<Bitmap>(GraphicsHelper::FlipRotateImage(square, FlipOrientation::Normal, 180));
    ExpectPixel(*turned, 8, 8, Color::Red, 30);
    EXPECT_LT(turned->GetPixel(1, 1).GetA(), 30);
    // Rotation comes before the flip: half a turn then a mirror is a vertical flip.
    auto both =
        std::dynamic_pointer_cast<Bitmap>(GraphicsHelper::FlipRotateImage(square, FlipOrientation::Horizontal, 180));
    ExpectPixel(*both, 1, 8, Color::Red, 30);
}

TEST(GraphicsHelperImages, BackgroundImageStretchesOrTiles) {
    auto image = std::make_shared<Bitmap>(4, 4);
    {
        auto g = Graphics::FromImage(*image);
        g->Clear(Color::Blue);
        SolidBrush red(Color::Red);
        g->FillRectangle(red, Rectangle(0, 0, 2, 4));  // left half red
    }
    using System::Windows::Forms::ImageLayout;
    using System::Windows::Forms::RightToLeft;
    Bitmap stretched = Blank(40, 20);
    {
        auto g = Graphics::FromImage(stretched);
        g->SetInterpolationMode(D2::InterpolationMode::NearestNeighbor);
        GraphicsHelper::DrawBackgroundImage(*g, image, ImageLayout::Stretch, Rectangle(0, 0, 40, 20),
                                            Rectangle(0, 0, 40, 20), Point(), RightToLeft::No);
    }
    ExpectPixel(stretched, 5, 10, Color::Red);
    ExpectPixel(stretched, 35, 10, Color::Blue);
    ExpectPixel(stretched, 39, 19, Color::Blue);

    Bitmap tiled = Blank(12, 4);
    {
        auto g = Graphics::FromImage(tiled);
        GraphicsHelper::DrawBackgroundImage(*g, image, ImageLayout::Tile, Rectangle(0, 0, 12, 4),
                                            Rectangle(0, 0, 8, 4), Point(), RightToLeft::No);
    }
    for (int x : {0, 4}) ExpectPixel(tiled, x, 1, Color::Red);
    for (int x : {2, 6}) ExpectPixel(tiled, x, 1, Color::Blue);
    ExpectPixel(tiled, 9, 1, Color::White);  // outside the clip

    Bitmap none = Blank(10, 6);
    {
        auto g = Graphics::FromImage(none);
        GraphicsHelper::DrawBackgroundImage(*g, image, ImageLayout::None, Rectangle(0, 0, 10, 6),
                                            Rectangle(0, 0, 10, 6), Point(), RightToLeft::Yes);
    }
    EXPECT_EQ(ColorBox(none, Color::Red), Rectangle(6, 0, 2, 4));  // at the right with rtl
}

// ---- outlines -----------------------------------------------------------------------------------

TEST(GraphicsHelperOutlines, RoundRectStartsEachCornerWhereItsBoxSays) {
    // Rounded: the first arc starts at (X - 0.1, Y + size / 2).
    D2::GraphicsPath rounded = GraphicsHelper::RoundRect(RectangleF(0, 0, 40, 30), 20.0f, nullptr);
    ASSERT_GT(rounded.GetPointCount(), 0);
    EXPECT_NEAR(rounded.GetPathPoints()[0].X, -0.1f, 1e-5);
    EXPECT_NEAR(rounded.GetPathPoints()[0].Y, 10.0f, 1e-5);
    RectangleF b = rounded.GetBounds();
    EXPECT_NEAR(b.X, -0.1f, 1e-5);
    EXPECT_NEAR(b.GetRight(), 39.9f, 1e-4);
    EXPECT_NEAR(b.GetBottom(), 30.0f, 1e-4);

    // Square top-left corner: a 1 x 1 arc starting half a pixel down.
    CustomizableEdges edges;
    edges.SetTopLeft(false);
    D2::GraphicsPath square = GraphicsHelper::RoundRect(RectangleF(0, 0, 40, 30), 20.0f, &edges);
    EXPECT_NEAR(square.GetPathPoints()[0].X, -0.1f, 1e-5);
    EXPECT_NEAR(square.GetPathPoints()[0].Y, 0.5f, 1e-5);
    EXPECT_EQ(square.GetPathTypes().back() & static_cast<int>(D2::PathPointType::CloseSubpath),
              static_cast<int>(D2::PathPointType::CloseSubpath));
}

TEST(GraphicsHelperOutlines, SharedRoundRectIsRoundRectKeptPerRectangleSizeAndCorners) {
    auto same = [](const D2::GraphicsPath& a, const D2::GraphicsPath& b) {
        return a.GetPathPoints() == b.GetPathPoints() && a.GetPathTypes() == b.GetPathTypes();
    };
    CustomizableEdges squareTopLeft;
    squareTopLeft.SetTopLeft(false);
    CustomizableEdges alsoSquareTopLeft;
    alsoSquareTopLeft.SetTopLeft(false);
    const RectangleF rect(0.5f, 1.0f, 40.0f, 30.0f);
    auto rounded = GraphicsHelper::SharedRoundRect(rect, 20.0f, nullptr);
    auto square = GraphicsHelper::SharedRoundRect(rect, 20.0f, &squareTopLeft);
    EXPECT_TRUE(same(*rounded, GraphicsHelper::RoundRect(rect, 20.0f, nullptr)));
    EXPECT_TRUE(same(*square, GraphicsHelper::RoundRect(rect, 20.0f, &squareTopLeft)));
    EXPECT_NE(rounded, square);
    // Asked again (corners given by another edges object): the kept outline.
    EXPECT_EQ(GraphicsHelper::SharedRoundRect(rect, 20.0f, nullptr), rounded);
    EXPECT_EQ(GraphicsHelper::SharedRoundRect(rect, 20.0f, &alsoSquareTopLeft), square);
    // Any other rectangle or size is another outline.
    for (auto [r, size] : {std::pair{RectangleF(0.5f, 1.0f, 40.0f, 31.0f), 20.0f},
                           std::pair{RectangleF(0.25f, 1.0f, 40.0f, 30.0f), 20.0f}, std::pair{rect, 19.0f}}) {
        auto other = GraphicsHelper::SharedRoundRect(r, size, nullptr);
        EXPECT_NE(other, rounded);
        EXPECT_TRUE(same(*other, GraphicsHelper::RoundRect(r, size, nullptr)));
    }
    // A held outline outlives being pushed out by many others.
    for (int i = 0; i < 40; ++i) GraphicsHelper::SharedRoundRect(RectangleF(0, 0, 50.0f + i, 20), 8.0f, nullptr);
    EXPECT_TRUE(same(*rounded, GraphicsHelper::RoundRect(rect, 20.0f, nullptr)));
}

TEST(GraphicsHelperOutlines, FilledRoundRectShowsSquareAndRoundedCorners) {
    CustomizableEdges edges(/*bottomLeft*/ true, /*bottomRight*/ false, /*topLeft*/ false, /*topRight*/ true);
    for (const CustomizableEdges* e : {static_cast<const CustomizableEdges*>(nullptr), static_cast<const CustomizableEdges*>(&edges)}) {
        SCOPED_TRACE(e ? "top left and bottom right square" : "all rounded");
        Bitmap b = Blank(40, 40);
        {
            auto g = Graphics::FromImage(b);
            g->SetSmoothingMode(D2::SmoothingMode::AntiAlias);
            SolidBrush red(Color::Red);
            g->FillPath(red, GraphicsHelper::RoundRect(GraphicsHelper::SmoothRect(RectangleF(0, 0, 40, 40)), 20.0f, e));
        }
        const bool squareTopLeft = e != nullptr, squareBottomRight = e != nullptr;
        ExpectPixel(b, 1, 1, squareTopLeft ? Color::Red : Color::White, 10);
        ExpectPixel(b, 37, 37, squareBottomRight ? Color::Red : Color::White, 10);
        ExpectPixel(b, 37, 1, Color::White, 10);  // top right rounded in both
        ExpectPixel(b, 1, 37, Color::White, 10);  // bottom left rounded in both
        ExpectPixel(b, 20, 20, Color::Red);
        ExpectPixel(b, 20, 1, Color::Red, 10);
    }
}

TEST(GraphicsHelperOutlines, BordersStayInsideTheRectangle) {
    struct Case {
        int thickness;
        int radius;  // 0: DrawBorder
    } cases[] = {{1, 0}, {3, 0}, {1, 8}, {4, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "thickness " << c.thickness << ", radius " << c.radius);
        Bitmap b = Blank(40, 30);
        {
            auto g = Graphics::FromImage(b);
            SolidBrush blue(Color::Blue);
            if (c.radius == 0) {
                GraphicsHelper::DrawBorder(*g, blue, Rectangle(0, 0, 40, 30), c.thickness, D2::DashStyle::Solid);
            } else {
                g->SetSmoothingMode(D2::SmoothingMode::HighQuality);
                GraphicsHelper::DrawRoundBorder(*g, blue, Rectangle(0, 0, 40, 30), c.radius, c.thickness,
                                                D2::DashStyle::Solid, nullptr);
            }
        }
        // The middle of each edge is covered (pixel centres sit on integer
        // coordinates, so a thick pen half covers the outermost pixels);
        // the inside is not.
        const int in = c.thickness / 2;
        ExpectPixel(b, 20, in, Color::Blue, 60);
        ExpectPixel(b, in, 15, Color::Blue, 60);
        ExpectPixel(b, 39 - in, 15, Color::Blue, 60);
        ExpectPixel(b, 20, 29 - in, Color::Blue, 60);
        ExpectPixel(b, 20, c.thickness + 1, Color::White);
        ExpectPixel(b, 20, 15, Color::White);
    }
    // Below 1: nothing at all.
    Bitmap none = Blank(10, 10);
    {
        auto g = Graphics::FromImage(none);
        SolidBrush blue(Color::Blue);
        GraphicsHelper::DrawBorder(*g, blue, Rectangle(0, 0, 10, 10), 0, D2::DashStyle::Solid);
        GraphicsHelper::DrawRoundBorder(*g, blue, Rectangle(0, 0, 10, 10), 3, 0, D2::DashStyle::Solid, nullptr);
        GraphicsHelper::DrawCircleBorder(*g, blue, RectangleF(0, 0, 10, 10), 0, D2::DashStyle::Solid);
    }
    EXPECT_FALSE(InkBox(none, Color::White));
}

TEST(GraphicsHelperOutlines, CircleBorderRectPullsThickPensIn) {
    RectangleF thin = GraphicsHelper::CircleBorderRect(RectangleF(0, 0, 41, 31), 1.0f).GetBounds();
    EXPECT_NEAR(thin.X, 0.0f, 1e-4);
    EXPECT_NEAR(thin.Width, 40.0f, 1e-4);
    EXPECT_NEAR(thin.Height, 30.0f, 1e-4);
    // t = 4: X + 0.9, Y + 1, width - 2.3, height - 4 / 1.9
    RectangleF thick = GraphicsHelper::CircleBorderRect(RectangleF(0, 0, 41, 31), 4.0f).GetBounds();
    EXPECT_NEAR(thick.X, 0.9f, 1e-4);
    EXPECT_NEAR(thick.Y, 1.0f, 1e-4);
    EXPECT_NEAR(thick.Width, 40.0f - (4.0f / 1.6f - 0.2f), 1e-4);
    EXPECT_NEAR(thick.Height, 30.0f - 4.0f / 1.9f, 1e-4);
}

// ---- border bands -----------------------------------------------------------------------------------

TEST(GraphicsHelperBands, FlatBandsRunFromTheOriginInSideOrder) {
    Bitmap b = Blank(50, 30);
    {
        auto g = Graphics::FromImage(b);
        GraphicsHelper::DrawLine(*g, Color::Green, Rectangle(0, 0, 50, 30), Padding(2, 3, 4, 5), 0, nullptr);
    }
    ExpectPixel(b, 25, 2, Color::Green);   // top band: 3 rows
    ExpectPixel(b, 25, 3, Color::White);
    ExpectPixel(b, 1, 15, Color::Green);   // left: 2 columns
    ExpectPixel(b, 2, 15, Color::White);
    ExpectPixel(b, 46, 15, Color::Green);  // right: 4 columns
    ExpectPixel(b, 45, 15, Color::White);
    ExpectPixel(b, 25, 25, Color::Green);  // bottom: 5 rows
    ExpectPixel(b, 25, 24, Color::White);

    // Only Top = 3: a band across the top edge and nothing else.
    Bitmap top = Blank(50, 30);
    {
        auto g = Graphics::FromImage(top);
        GraphicsHelper::DrawLine(*g, Color::Green, Rectangle(0, 0, 50, 30), Padding(0, 3, 0, 0), -4, nullptr);
    }
    EXPECT_EQ(InkBox(top, Color::White), Rectangle(0, 0, 50, 3));
}

TEST(GraphicsHelperBands, RoundedBandsFollowTheOutline) {
    CustomizableEdges edges;
    edges.SetTopLeft(false);
    Bitmap b = Blank(60, 40);
    {
        auto g = Graphics::FromImage(b);
        GraphicsHelper::DrawLine(*g, Color::Green, Rectangle(0, 0, 60, 40), Padding(4, 4, 4, 4), 10, &edges);
    }
    ExpectPixel(b, 30, 1, Color::Green, 10);   // top band, middle
    ExpectPixel(b, 30, 6, Color::White);      // below it
    ExpectPixel(b, 1, 20, Color::Green, 10);   // left band
    ExpectPixel(b, 57, 20, Color::Green, 10);  // right band
    ExpectPixel(b, 30, 38, Color::Green, 10);  // bottom band
    ExpectPixel(b, 1, 1, Color::Green, 10);    // the square corner is filled
    ExpectPixel(b, 58, 1, Color::White, 10);   // the rounded ones are not
    ExpectPixel(b, 1, 38, Color::White, 10);
    ExpectPixel(b, 58, 38, Color::White, 10);
    ExpectPixel(b, 30, 20, Color::White);

    // An empty control has no bands (and does not fail).
    Bitmap empty = Blank(10, 10);
    auto g = Graphics::FromImage(empty);
    GraphicsHelper::DrawLine(*g, Color::Green, Rectangle(0, 0, 0, 10), Padding(3), 5, nullptr);
    GraphicsHelper::DrawLine(*g, Color::Green, Rectangle(0, 0, 10, 0), Padding(3), 5, nullptr);
}

// ---- text and image -------------------------------------------------------------------------------------

namespace {

struct TextImageRun {
    Bitmap picture;
    int measuredWidth = 0;
};

// Draws "Hello" (and a red 16 x 16 image when withImage) into a 200 x 41
// white bitmap at bounds (0, 0, 200, 41).
TextImageRun RunTextImage(HorizontalAlignment textAlign, bool withImage, HorizontalAlignment imageAlign,
                          bool onTop = false, Point imageOffset = Point()) {
    TextImageRun run{Blank(200, 41)};
    Bitmap red(16, 16);
    {
        auto g = Graphics::FromImage(red);
        g->Clear(Color::Red);
    }
    System::Drawing::Font font("Segoe UI", 9.0f);
    auto g = Graphics::FromImage(run.picture);
    run.measuredWidth = static_cast<int>(g->MeasureString("Hello", font).Width);
    GraphicsHelper::DrawTextImage(*g, "Hello", Color::Black, font, textAlign,
                                  System::Drawing::Text::TextRenderingHint::AntiAlias, Point(), withImage ? &red : nullptr,
                                  Size(16, 16), imageAlign, imageOffset, onTop, Padding(), Rectangle(0, 0, 200, 41));
    return run;
}

}  // namespace

TEST(GraphicsHelperText, TextAlignmentPlacesTheTextWithoutAnImage) {
    auto left = InkBox(RunTextImage(HorizontalAlignment::Left, false, HorizontalAlignment::Left).picture, Color::White);
    auto centre =
        InkBox(RunTextImage(HorizontalAlignment::Center, false, HorizontalAlignment::Left).picture, Color::White);
    auto right =
        InkBox(RunTextImage(HorizontalAlignment::Right, false, HorizontalAlignment::Left).picture, Color::White);
    ASSERT_TRUE(left && centre && right);
    // Left starts 10 px in, right ends 10 px from the edge (plus the format's
    // own padding of 1/6 em), centre sits in the middle; all centred vertically.
    EXPECT_NEAR(left->X, 12, 2);
    EXPECT_NEAR(right->GetRight(), 200 - 12, 2);
    EXPECT_NEAR(centre->X + centre->Width / 2.0, 100, 2);
    for (auto& box : {left, centre, right}) EXPECT_NEAR(box->Y + box->Height / 2.0, 20.5, 3);
}

TEST(GraphicsHelperText, ImageBoxesFollowTheAlignments) {
    // Vertical centring: 41 / 2 - 16 / 2 = 12.5 -> 12 (to even).
    {
        auto run = RunTextImage(HorizontalAlignment::Left, true, HorizontalAlignment::Left);
        EXPECT_EQ(ColorBox(run.picture, Color::Red), Rectangle(10, 12, 16, 16));
        // The text moves right of the image: its box starts at 10 + 16 + 5
        // (the glyphs a little further in, by the format's padding).
        auto text = BoxOf(run.picture, [](Color c) { return c.GetR() < 120 && c.GetG() < 120; });
        ASSERT_TRUE(text);
        EXPECT_GE(text->X, 31);
        EXPECT_LE(text->X, 36);
    }
    {
        auto run = RunTextImage(HorizontalAlignment::Right, true, HorizontalAlignment::Right);
        // 200 - (16 + 0 + 10) = 174
        EXPECT_EQ(ColorBox(run.picture, Color::Red), Rectangle(174, 12, 16, 16));
    }
    {
        // Both centred beside each other: the image moves left by half the
        // text width and 1, the text right by half the image width and 2.
        auto run = RunTextImage(HorizontalAlignment::Center, true, HorizontalAlignment::Center);
        const int expectedX = GraphicsHelper::RoundHalfToEven(100.0 - 8.0) - run.measuredWidth / 2 - 1;
        EXPECT_EQ(ColorBox(run.picture, Color::Red), Rectangle(expectedX, 12, 16, 16));
    }
    {
        // Stacked: the image moves up and the text down by (16 + text height) / 3.
        auto stacked = RunTextImage(HorizontalAlignment::Center, true, HorizontalAlignment::Center, true);
        auto box = ColorBox(stacked.picture, Color::Red);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->X, 92);
        EXPECT_LT(box->Y, 12);
        EXPECT_EQ(box->Height, 16);
    }
    {
        // The image offset moves the image box.
        auto run = RunTextImage(HorizontalAlignment::Left, true, HorizontalAlignment::Left, false, Point(3, -2));
        EXPECT_EQ(ColorBox(run.picture, Color::Red), Rectangle(13, 10, 16, 16));
    }
}
