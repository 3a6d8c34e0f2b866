// Gradient, texture and solid brushes probed on bitmaps, and the gradient raster cache.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Drawing2D/GradientCache.h"
#include "platform/drawing/Drawing2D/GraphicsPath.h"
#include "platform/drawing/Drawing2D/LinearGradientBrush.h"
#include "platform/drawing/Drawing2D/PathGradientBrush.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/TextureBrush.h"
#include "platform/system/Exception.h"
#include "support/PixelProbe.h"

using namespace System::Drawing;
using namespace System::Drawing::Drawing2D;
using Orva::Test::ExpectPixel;

namespace {
const Color Red = Color::FromArgb(255, 255, 0, 0);
const Color Blue = Color::FromArgb(255, 0, 0, 255);
const Color White = Color::FromArgb(255, 255, 255, 255);
const Color Black = Color::FromArgb(255, 0, 0, 0);

// Paints the brush over the whole of a new bitmap. Pixels the brush leaves alone keep the empty
// start value, which the tests below read as (0, 0, 0, 0).
Bitmap Fill(int w, int h, const Brush& brush, PixelOffsetMode mode = PixelOffsetMode::Default) {
    Bitmap b(w, h);
    auto g = Graphics::FromImage(b);
    g->SetPixelOffsetMode(mode);
    g->FillRectangle(brush, 0, 0, w, h);
    return b;
}

// Walks the size of a only, so b must be at least as large. Differences are reported as non-fatal
// failures, and the result tells the caller whether there were none.
bool SamePixels(Bitmap& a, Bitmap& b) {
    int bad = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (a.GetPixel(x, y).ToArgb() != b.GetPixel(x, y).ToArgb()) {
                // The count goes on past five but the messages stop there, so a wholly different
                // picture doesn't flood the log.
                if (bad++ < 5) ADD_FAILURE() << x << "," << y << " " << Orva::Test::Argb(a.GetPixel(x, y)) << " vs " << Orva::Test::Argb(b.GetPixel(x, y));
            }
    return bad == 0;
}
}  // namespace

TEST(LinearGradientTest, EndColoursAndMidpoint) {
    // The three probe points lie at the start, the middle and the last pixel of each brush's own
    // rectangle or line.
    struct Case {
        const char* name;
        LinearGradientBrush brush;
        Point first, mid, last;
    };
    Case cases[] = {
        {"horizontal", LinearGradientBrush(Rectangle(0, 0, 100, 10), Red, Blue, LinearGradientMode::Horizontal),
         {0, 5}, {50, 5}, {99, 5}},
        {"vertical", LinearGradientBrush(Rectangle(0, 0, 10, 100), Red, Blue, LinearGradientMode::Vertical),
         {5, 0}, {5, 50}, {5, 99}},
        {"angle 90", LinearGradientBrush(Rectangle(0, 0, 10, 100), Red, Blue, 90.0f), {5, 0}, {5, 50}, {5, 99}},
        {"points", LinearGradientBrush(Point(0, 0), Point(100, 0), Red, Blue), {0, 5}, {50, 5}, {99, 5}},
        {"forward diagonal", LinearGradientBrush(Rectangle(0, 0, 100, 50), Red, Blue, LinearGradientMode::ForwardDiagonal),
         {0, 0}, {50, 25}, {99, 49}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bitmap is larger than some of the brush rectangles, so the probes have to stay
        // inside the rectangle, before the gradient repeats.
        Bitmap b = Fill(100, 100, c.brush);
        ExpectPixel(b, c.first.X, c.first.Y, Red, 3);
        ExpectPixel(b, c.mid.X, c.mid.Y, Color::FromArgb(255, 128, 0, 128), 3);
        // The last pixel stops just short of the end: column 99 of 100 is at about 0.99, which
        // still leaves some 2 or 3 levels of red. Hence the wider tolerance.
        ExpectPixel(b, c.last.X, c.last.Y, Blue, 6);
    }
    // Forward diagonal: the other diagonal is one colour.
    Bitmap d = Fill(100, 50, LinearGradientBrush(Rectangle(0, 0, 100, 50), Red, Blue, LinearGradientMode::ForwardDiagonal));
    // The gradient follows the rectangle's proportions: (99, 0) lies at 99/100/2 = 0.495 and (0,
    // 49) at 49/50/2 = 0.49, about one level apart. A plain 45 degree direction would give 99/150
    // against 49/150, far outside the tolerance.
    Orva::Test::ExpectNear(d.GetPixel(99, 0), d.GetPixel(0, 49), 3);
}

TEST(LinearGradientTest, BlendAndInterpolationColours) {
    // An odd width gives a true middle column: 50 has fifty columns on either side, so the peak at
    // position 0.5 falls on a pixel.
    LinearGradientBrush brush(Rectangle(0, 0, 101, 4), Red, Blue, LinearGradientMode::Horizontal);
    brush.SetBlend(Blend({0.0f, 1.0f, 0.0f}, {0.0f, 0.5f, 1.0f}));  // red, blue at the middle, red again
    Bitmap b = Fill(101, 4, brush);
    ExpectPixel(b, 0, 1, Red, 3);
    ExpectPixel(b, 50, 1, Blue, 6);
    ExpectPixel(b, 100, 1, Red, 6);

    ColorBlend cb({Red, White, Blue}, {0.0f, 0.5f, 1.0f});
    // Set on the brush that still carries the blend: the middle turns from blue to white, so the
    // interpolation colours take over from both the blend and the two end colours.
    brush.SetInterpolationColors(cb);
    Bitmap c = Fill(101, 4, brush);
    ExpectPixel(c, 50, 1, White, 6);
    EXPECT_EQ(brush.GetInterpolationColors().Colors.size(), 3u);
    // Rejected because the positions have to begin at 0, and these begin at 0.2.
    EXPECT_THROW(brush.SetBlend(Blend({0.0f, 1.0f}, {0.2f, 1.0f})), System::ArgumentException);
    // A linear gradient has to repeat in some way outside its rectangle, so Clamp is refused.
    EXPECT_THROW(brush.SetWrapMode(WrapMode::Clamp), System::ArgumentException);
}

TEST(LinearGradientTest, ZeroSizeRectangleThrowsWithMessage) {
    // One rectangle without width and one without height, as either alone must be enough to throw.
    const RectangleF rects[] = {{0, 0, 0, 20}, {5, 5, 20, 0}};
    for (const auto& r : rects) {
        try {
            LinearGradientBrush b(r, Red, Blue, LinearGradientMode::Horizontal);
            // Without this a constructor that accepted the rectangle would let the test pass,
            // since the check on the message is only reached through the catch.
            FAIL() << "no exception";
        } catch (const System::ArgumentException& e) {
            EXPECT_EQ(e.Message(), "Rectangle '" + r.ToString() + "' cannot have a width or height equal to 0.");
        }
    }
    try {
        // The overload taking an angle must make the same check. The message is spelled out in
        // full here, which also pins the text form of an integer rectangle.
        LinearGradientBrush b(Rectangle(0, 0, 0, 20), Red, Blue, 45.0f, true);
        FAIL() << "no exception";
    } catch (const System::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "Rectangle '{X=0,Y=0,Width=0,Height=20}' cannot have a width or height equal to 0.");
    }
}

// Paints each case three times: with the cache off for reference, then into an emptied cache, then
// again from the filled one. All three must agree to the pixel.
TEST(GradientCacheTest, CachedFillGivesIdenticalPixels) {
    GradientCache& cache = GradientCache::Instance();
    struct Case {
        float angle;
        PixelOffsetMode mode;
        SmoothingMode smoothing;
        Point offset;
    };
    const Case cases[] = {{45.0f, PixelOffsetMode::Default, SmoothingMode::None, {0, 0}},
                          {45.0f, PixelOffsetMode::HighQuality, SmoothingMode::AntiAlias, {3, 7}},
                          {0.0f, PixelOffsetMode::Default, SmoothingMode::AntiAlias, {0, 0}},
                          {135.0f, PixelOffsetMode::Half, SmoothingMode::None, {5, 2}},
                          {300.0f, PixelOffsetMode::Default, SmoothingMode::HighQuality, {1, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        // Brush and path are built anew on each call, so a hit on the second paint shows that
        // entries are found by value and not by the identity of the objects.
        auto paint = [&](Bitmap& b) {
            auto g = Graphics::FromImage(b);
            g->SetPixelOffsetMode(c.mode);
            g->SetSmoothingMode(c.smoothing);
            g->TranslateTransform(float(c.offset.X), float(c.offset.Y));
            // The end colour is translucent and the rectangle below is filled over the ellipse, so
            // a wrong alpha in a cached raster would show in the blended result.
            LinearGradientBrush brush(Rectangle(0, 0, 60, 40), Red, Color::FromArgb(200, 0, 128, 255), c.angle);
            GraphicsPath p;
            p.AddEllipse(2, 2, 56, 36);
            g->FillPath(brush, p);
            g->FillRectangle(brush, 10, 10, 30, 20);
        };
        // The switch belongs to the one shared cache and outlives this paint, so it must be turned
        // on again before the cached paints.
        cache.SetEnabled(false);
        Bitmap direct(70, 50);
        paint(direct);
        cache.SetEnabled(true);
        cache.Clear();
        Bitmap first(70, 50), second(70, 50);
        paint(first);
        // Read between the two paints: the first may miss, but the second must leave this number
        // as it is.
        std::size_t misses = cache.Misses();
        paint(second);
        EXPECT_GT(misses, 0u);
        EXPECT_EQ(cache.Misses(), misses);  // the second paint is served from the cache
        EXPECT_GT(cache.Hits(), 0u);
        EXPECT_TRUE(SamePixels(direct, first));
        EXPECT_TRUE(SamePixels(direct, second));
    }
}

// Path gradients come from the same raster cache: pixel-identical to a
// direct fill, and any change of the brush (here the focus scales and the
// centre colour) is a different raster.
TEST(GradientCacheTest, CachedPathGradientFillGivesIdenticalPixels) {
    GradientCache& cache = GradientCache::Instance();
    auto paint = [](Bitmap& b, PointF focus, Color centre, Point offset) {
        auto g = Graphics::FromImage(b);
        g->SetSmoothingMode(SmoothingMode::AntiAlias);
        g->TranslateTransform(float(offset.X), float(offset.Y));
        GraphicsPath outline;
        outline.AddArc(0, 0, 20, 20, 180, 90);
        outline.AddArc(40, 0, 20, 20, 270, 90);
        // The lower edge bows inwards: with both control points at (30, 36) it runs from y = 40 at
        // the corners to y = (40 + 3*36 + 3*36 + 40) / 8 = 37 in the middle.
        outline.AddBezier(PointF(60, 40), PointF(30, 36), PointF(30, 36), PointF(0, 40));
        outline.CloseFigure();
        PathGradientBrush brush(outline);
        brush.SetCenterPoint(PointF(30, 20));
        // A single colour serves for all points of the outline. Being transparent, it makes the
        // fill fade out towards the edge.
        brush.SetSurroundColors({Color::Transparent});
        brush.SetCenterColor(centre);
        brush.SetFocusScales(focus);
        g->FillPath(brush, outline);
    };
    struct Case {
        PointF focus;
        Color centre;
        Point offset;
    } cases[] = {{{0, 0}, Color::FromArgb(100, 0, 0, 0), {0, 0}},
                 {{0.95f, 0.85f}, Color::FromArgb(100, 0, 0, 0), {0, 0}},
                 {{0.95f, 0.85f}, Color::FromArgb(255, 0, 0, 255), {4, 3}}};
    cache.SetEnabled(true);
    // Cleared once, not for each case, so the rasters of earlier cases are still there for later
    // ones. The second case differs from the first in its focus scales alone; were they left out
    // of the lookup, it would get the first raster and differ from the direct fill.
    cache.Clear();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus.X);
        cache.SetEnabled(false);
        Bitmap direct(70, 50);
        paint(direct, c.focus, c.centre, c.offset);
        cache.SetEnabled(true);
        Bitmap first(70, 50), second(70, 50);
        paint(first, c.focus, c.centre, c.offset);
        const std::size_t misses = cache.Misses();
        paint(second, c.focus, c.centre, c.offset);
        EXPECT_EQ(cache.Misses(), misses);
        EXPECT_TRUE(SamePixels(direct, first));
        EXPECT_TRUE(SamePixels(direct, second));
    }
}

TEST(PathGradientTest, CentreAndEdgeColours) {
    GraphicsPath square;
    square.AddRectangle(RectangleF(0, 0, 40, 40));
    GraphicsPath ellipse;
    ellipse.AddEllipse(0, 0, 40, 40);
    struct Case {
        const char* name;
        const GraphicsPath* path;
        PointF focus;
    };
    const Case cases[] = {{"square", &square, {0, 0}}, {"square focus", &square, {0.5f, 0.5f}},
                          {"ellipse", &ellipse, {0, 0}}, {"ellipse focus", &ellipse, {0.5f, 0.5f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PathGradientBrush brush(*c.path);
        brush.SetCenterColor(Red);
        brush.SetSurroundColors({Blue});
        brush.SetFocusScales(c.focus);
        // No centre was set, so this is the default taken from the path, the middle of the 40 by
        // 40 shape.
        EXPECT_EQ(brush.GetCenterPoint(), PointF(20, 20));
        Bitmap b = Fill(40, 40, brush, PixelOffsetMode::Half);
        ExpectPixel(b, 20, 20, Red, 12);
        // Halfway from the centre to the edge: half-way blend without focus,
        // still the centre colour inside a half-size focus region.
        Color quarter = b.GetPixel(20, 10);
        // Both focus scales are equal in every case, so X alone tells the two kinds apart. The
        // probe is 10 of 20 pixels from the centre, which a scale of 0.5 just takes in.
        if (c.focus.X == 0)
            Orva::Test::ExpectNear(quarter, Color::FromArgb(255, 128, 0, 128), 12);
        else
            Orva::Test::ExpectNear(quarter, Red, 8);
        // Near the outline it is the surround colour.
        ExpectPixel(b, 20, 0, Blue, 24);
    }
    // The corner is about 28 from the centre and the ellipse's radius is 20. The brush keeps its
    // default colours, as none of them should reach this pixel.
    Bitmap corner = Fill(40, 40, PathGradientBrush(ellipse), PixelOffsetMode::Half);
    ExpectPixel(corner, 0, 0, Color::FromArgb(0, 0, 0, 0));  // outside the path nothing is painted
}

TEST(PathGradientTest, PerPointSurroundColours) {
    std::vector<PointF> tri{{0, 0}, {60, 0}, {30, 60}};
    PathGradientBrush brush(tri);
    brush.SetCenterColor(White);
    // Colours go to the points in order: red at (0, 0), blue at (60, 0), black at (30, 60).
    brush.SetSurroundColors({Red, Blue, Black});
    // Four colours for three points are refused, and the earlier three stay: the blue corner
    // checked below would otherwise be red.
    EXPECT_THROW(brush.SetSurroundColors({Red, Red, Red, Red}), System::ArgumentException);
    Bitmap b = Fill(60, 60, brush, PixelOffsetMode::Half);
    // The probes sit just inside the two upper corners, where a little of the other colours is
    // already mixed in, so the checks are bounds and not exact values.
    Color nearRed = b.GetPixel(3, 1), nearBlue = b.GetPixel(56, 1);
    EXPECT_GT(nearRed.GetR(), 200);
    EXPECT_LT(nearRed.GetB(), 60);
    EXPECT_GT(nearBlue.GetB(), 200);
    EXPECT_LT(nearBlue.GetR(), 60);
}

TEST(TextureBrushTest, TilesAndTransforms) {
    // Only the diagonal of the tile is set. The other two pixels stay transparent and must come
    // through the fill that way, as (1, 0) shows.
    auto tile = std::make_shared<Bitmap>(2, 2);
    tile->SetPixel(0, 0, Red);
    tile->SetPixel(1, 1, Blue);
    TextureBrush brush(tile);
    Bitmap b = Fill(6, 6, brush);
    ExpectPixel(b, 0, 0, Red);
    ExpectPixel(b, 2, 2, Red);
    ExpectPixel(b, 5, 5, Blue);
    ExpectPixel(b, 1, 0, Color::FromArgb(0, 0, 0, 0));
    // Moves the pattern and not the filled area: the red of column 0 now appears in column 1.
    brush.TranslateTransform(1, 0);
    Bitmap shifted = Fill(6, 6, brush);
    ExpectPixel(shifted, 1, 0, Red);
    // Clamp paints the tile once, so (2, 2), red when tiled, is left empty.
    TextureBrush clamp(tile, WrapMode::Clamp);
    Bitmap c = Fill(6, 6, clamp);
    ExpectPixel(c, 2, 2, Color::FromArgb(0, 0, 0, 0));
    EXPECT_THROW(TextureBrush(nullptr), System::ArgumentNullException);
}

TEST(PenTest, PropertiesAndBrushCopies) {
    Pen pen(Red, 2);
    EXPECT_EQ(pen.GetPenType(), PenType::SolidColor);
    EXPECT_EQ(pen.GetColor(), Red);
    EXPECT_TRUE(pen.GetDashPattern().empty());
    pen.SetDashStyle(DashStyle::DashDot);
    // Dash, gap, dot, gap in multiples of the pen width: at width 2 that is 6, 2, 2 and 2 pixels.
    EXPECT_EQ(pen.GetDashPattern(), (std::vector<float>{3, 1, 1, 1}));
    EXPECT_THROW(pen.SetDashPattern({1, 0}), System::ArgumentException);
    EXPECT_EQ(pen.GetDashStyle(), DashStyle::DashDot);  // unchanged after the bad pattern
    LinearGradientBrush lg(Rectangle(0, 0, 10, 10), Red, Blue, 0.0f);
    Pen gp(lg, 3);
    EXPECT_EQ(gp.GetPenType(), PenType::LinearGradient);
    // A gradient pen has no single colour to report, so it gives the empty one.
    EXPECT_EQ(gp.GetColor(), Color::Empty);
    Pen copy = gp;
    // Copying a pen copies its brush too. Different addresses show that the two pens don't share
    // one object.
    EXPECT_NE(&copy.GetBrush(), &gp.GetBrush());
}

TEST(PenTest, CustomCapsAreDrawn) {
    Bitmap flat(30, 20), arrow(30, 20);
    Pen pen(Red, 2);
    // Drawn before the caps are set, because the same pen is used for both bitmaps.
    Graphics::FromImage(flat)->DrawLine(pen, 5, 10, 25, 10);
    pen.SetEndCap(LineCap::ArrowAnchor);
    pen.SetStartCap(LineCap::RoundAnchor);
    Graphics::FromImage(arrow)->DrawLine(pen, 5, 10, 25, 10);
    // The line covers rows 9 and 10 from x = 5; the arrow head is wider near
    // its base and the round anchor reaches before the start.
    for (Point p : {Point(22, 11), Point(4, 10), Point(5, 11)}) {
        // Each point must be empty under the plain line, so that red in the other bitmap can only
        // come from a cap.
        ExpectPixel(flat, p.X, p.Y, Color::FromArgb(0, 0, 0, 0));
        ExpectPixel(arrow, p.X, p.Y, Red);
    }
}
