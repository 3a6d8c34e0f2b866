// Graphics pixel conventions, strokes, clipping, transforms and state, probed on bitmaps.
#include <gtest/gtest.h>

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Drawing2D/GraphicsPath.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/GraphicsStateGuard.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/Region.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/system/Exception.h"
#include "support/PixelProbe.h"

using namespace System::Drawing;
using namespace System::Drawing::Drawing2D;
using Orva::Test::ExpectPixel;

namespace {

// A fresh Bitmap is expected to read as None wherever nothing was drawn, so the tests below need
// no Clear before probing untouched pixels.
const Color Opaque = Color::FromArgb(255, 255, 0, 0);
const Color None = Color::FromArgb(0, 0, 0, 0);

// Any alpha above zero counts, so a partly covered pixel is painted too; tests that need exact
// colours use ExpectPixel instead.
bool Painted(const Bitmap& b, int x, int y) { return b.GetPixel(x, y).GetA() > 0; }

int CountPainted(const Bitmap& b) {
    int n = 0;
    for (int y = 0; y < b.GetHeight(); ++y)
        for (int x = 0; x < b.GetWidth(); ++x) n += Painted(b, x, y);
    return n;
}

// Lengths of the painted runs along row y.
std::vector<int> Runs(const Bitmap& b, int y) {
    std::vector<int> runs;
    int n = 0;
    for (int x = 0; x < b.GetWidth(); ++x) {
        if (Painted(b, x, y)) {
            ++n;
        } else if (n) {
            runs.push_back(n);
            n = 0;
        }
    }
    // A run that reaches the right border has no unpainted pixel after it to close it, so it is
    // added here. Without this the trailing 4 in {9, 9, 9, 4} would be lost.
    if (n) runs.push_back(n);
    return runs;
}

}  // namespace

TEST(GraphicsPixelTest, NonAntialiasedFillsAndLinesAreExact) {
    struct Case {
        const char* name;
        PixelOffsetMode offset;
        // A plain function pointer takes only lambdas without captures; they can still name Opaque
        // because it has namespace scope.
        void (*draw)(Graphics&);
        Rectangle covered;  // exactly these pixels, all opaque
    };
    // A pixel is filled when its centre lies inside the shape, with the left and top edges
    // included and the right and bottom edges left out. The half-pixel rectangle spans x 1.5 to
    // 5.5: centres at integers select columns 2 to 5, centres at halves (1.5, 2.5, 3.5, 4.5)
    // select columns 1 to 4. Lines leave out their end point, so x 1 to 7 gives six pixels.
    const Case cases[] = {
        {"fill integer rect", PixelOffsetMode::Default,
         [](Graphics& g) { g.FillRectangle(SolidBrush(Opaque), 1, 2, 5, 3); }, {1, 2, 5, 3}},
        {"fill whole bitmap", PixelOffsetMode::Default,
         [](Graphics& g) { g.FillRectangle(SolidBrush(Opaque), 0, 0, 10, 10); }, {0, 0, 10, 10}},
        {"fill half-pixel rect, centres at integers", PixelOffsetMode::Default,
         [](Graphics& g) { g.FillRectangle(SolidBrush(Opaque), 1.5f, 1.5f, 4.0f, 3.0f); }, {2, 2, 4, 3}},
        {"fill half-pixel rect, centres at halves", PixelOffsetMode::Half,
         [](Graphics& g) { g.FillRectangle(SolidBrush(Opaque), 1.5f, 1.5f, 4.0f, 3.0f); }, {1, 1, 4, 3}},
        {"fill integer rect, Half", PixelOffsetMode::HighQuality,
         [](Graphics& g) { g.FillRectangle(SolidBrush(Opaque), 1, 2, 5, 3); }, {1, 2, 5, 3}},
        {"horizontal 1px line", PixelOffsetMode::Default,
         [](Graphics& g) { g.DrawLine(Pen(Opaque, 1), 1, 4, 7, 4); }, {1, 4, 6, 1}},
        {"vertical 1px line", PixelOffsetMode::Default,
         [](Graphics& g) { g.DrawLine(Pen(Opaque, 1), 3, 0, 3, 9); }, {3, 0, 1, 9}},
        {"2px line covers the rows either side", PixelOffsetMode::Default,
         [](Graphics& g) { g.DrawLine(Pen(Opaque, 2), 0, 5, 10, 5); }, {0, 4, 10, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap b(10, 10);
        {
            auto g = Graphics::FromImage(b);
            g->SetPixelOffsetMode(c.offset);
            c.draw(*g);
        }
        // The whole bitmap is compared, so a stray pixel outside the covered rectangle fails the
        // case just as a missing one does.
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) ExpectPixel(b, x, y, c.covered.Contains(x, y) ? Opaque : None);
    }
}

TEST(GraphicsPixelTest, RectangleOutlineTouchesTheEdges) {
    // Width 0 is the hairline and must give the same one-pixel outline as width 1.
    for (float width : {0.0f, 1.0f}) {
        SCOPED_TRACE(width);
        Bitmap b(8, 6);
        Graphics::FromImage(b)->DrawRectangle(Pen(Opaque, width), 0, 0, 7, 5);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) {
                // An outline of width 7 and height 5 from the origin reaches column 7 and row 5,
                // one pixel further than a fill of the same rectangle, hence the 8x6 bitmap.
                bool edge = x == 0 || y == 0 || x == 7 || y == 5;
                ExpectPixel(b, x, y, edge ? Opaque : None);
            }
    }
}

TEST(GraphicsPixelTest, DashLengthsScaleWithWidth) {
    struct Case {
        DashStyle style;
        float width;
        std::vector<int> runs;  // painted run lengths along the line's first row
    };
    // Dash and gap lengths are multiples of the pen width. Dash at width 3 is 9 on and 3 off, so
    // three periods use 36 of the 40 pixels and a cut dash of 4 remains. DashDotDot at width 3 has
    // a period of 24 (9, 3, 3, 3, 3, 3); the 16 pixels left hold another 9, a gap of 3, a dot of 3
    // and one pixel of gap.
    const Case cases[] = {
        {DashStyle::Dash, 1, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
        {DashStyle::Dash, 3, {9, 9, 9, 4}},
        {DashStyle::Dot, 1, std::vector<int>(20, 1)},
        {DashStyle::DashDot, 1, {3, 1, 3, 1, 3, 1, 3, 1, 3, 1, 3, 1, 3}},
        {DashStyle::DashDotDot, 3, {9, 3, 3, 9, 3}},
    };
    for (const auto& c : cases) {
        // Packs both values into one number for the failure message: the last digit is the width,
        // the digits before it the style.
        SCOPED_TRACE(int(c.style) * 10 + int(c.width));
        Bitmap b(40, 10);
        Pen pen(Opaque, c.width);
        pen.SetDashStyle(c.style);
        Graphics::FromImage(b)->DrawLine(pen, 0, 5, 40, 5);
        EXPECT_EQ(Runs(b, 5), c.runs);
        if (c.width == 3) {
            EXPECT_EQ(Runs(b, 4), c.runs);  // a 3px line covers rows 4..6
        }
    }
    Bitmap custom(20, 4);
    Pen pen(Opaque, 2);
    // Setting a pattern also switches the dash style to Custom, with no separate SetDashStyle
    // call.
    pen.SetDashPattern({2, 1});
    EXPECT_EQ(pen.GetDashStyle(), DashStyle::Custom);
    Graphics::FromImage(custom)->DrawLine(pen, 0, 2, 20, 2);
    // The pattern {2, 1} at width 2 is 4 on and 2 off. Three periods take 18 pixels, and the line
    // ends 2 pixels into the fourth dash.
    EXPECT_EQ(Runs(custom, 2), (std::vector<int>{4, 4, 4, 2}));
}

TEST(GraphicsPixelTest, RoundedPathWithAndWithoutAntialiasing) {
    // Four quarter arcs of diameter 10, added clockwise from the top left; the straight sides come
    // from joining each arc's end to the next arc's start. The right and bottom edges lie at 39
    // and 29, the last column and row of the 40x30 bitmap.
    GraphicsPath p;
    p.AddArc(0, 0, 10, 10, 180, 90);
    p.AddArc(29, 0, 10, 10, 270, 90);
    p.AddArc(29, 19, 10, 10, 0, 90);
    p.AddArc(0, 19, 10, 10, 90, 90);
    p.CloseAllFigures();
    for (SmoothingMode mode : {SmoothingMode::None, SmoothingMode::AntiAlias}) {
        SCOPED_TRACE(int(mode));
        Bitmap b(40, 30);
        {
            auto g = Graphics::FromImage(b);
            g->SetSmoothingMode(mode);
            g->FillPath(SolidBrush(Opaque), p);
        }
        ExpectPixel(b, 20, 15, Opaque);  // interior
        ExpectPixel(b, 20, 1, Opaque);   // straight top edge
        ExpectPixel(b, 0, 0, None);      // cut corners
        ExpectPixel(b, 39, 29, None);
        ExpectPixel(b, 39, 0, None);
        // The brush is opaque, so an alpha between 1 and 254 can only come from partial edge
        // coverage. It must occur with antialiasing and must not occur without it.
        bool partial = false;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                int a = b.GetPixel(x, y).GetA();
                partial |= a > 0 && a < 255;
            }
        EXPECT_EQ(partial, mode == SmoothingMode::AntiAlias);
    }
}

TEST(GraphicsClipTest, RegionClipAndExclusion) {
    Bitmap b(20, 20);
    {
        auto g = Graphics::FromImage(b);
        // Two 10x10 squares that touch at one corner, so the clip's bounding box is twice as large
        // as the clip itself.
        Region clip(Rectangle(0, 0, 10, 10));
        clip.Union(Rectangle(10, 10, 10, 10));
        g->SetClip(clip, CombineMode::Replace);
        g->ExcludeClip(Rectangle(0, 0, 2, 2));
        // The bounds still start at 0,0 after the exclusion, because the first square keeps pixels
        // in column 0 and in row 0 beyond the removed corner.
        EXPECT_EQ(g->GetClipBounds(), RectangleF(0, 0, 20, 20));
        // This point is within the bounds but in neither square, which shows that visibility is
        // tested against the region and not its bounding box.
        EXPECT_FALSE(g->IsVisible(15, 5));
        EXPECT_TRUE(g->IsVisible(5, 5));
        g->FillRectangle(SolidBrush(Opaque), 0, 0, 20, 20);
    }
    ExpectPixel(b, 5, 5, Opaque);
    ExpectPixel(b, 15, 15, Opaque);
    ExpectPixel(b, 15, 5, None);
    ExpectPixel(b, 5, 15, None);
    ExpectPixel(b, 1, 1, None);
    ExpectPixel(b, 2, 2, Opaque);
    // Two squares of 100 pixels less the excluded 2x2 corner leave 196.
    EXPECT_EQ(CountPainted(b), 200 - 4);
}

TEST(GraphicsClipTest, PathClipUnionRasterisesExactly) {
    GraphicsPath circle;
    circle.AddEllipse(0, 0, 10, 10);
    Region clip(circle);
    clip.Union(Rectangle(10, 0, 10, 10));  // a non-rectangular union
    Bitmap b(20, 10);
    {
        auto g = Graphics::FromImage(b);
        g->SetClip(clip, CombineMode::Replace);
        // Clear obeys the clip, so the painted pixels are the clip's own rasterisation.
        g->Clear(Opaque);
    }
    ExpectPixel(b, 5, 5, Opaque);
    ExpectPixel(b, 0, 0, None);
    ExpectPixel(b, 19, 0, Opaque);
    // Clip geometry is in pixel-edge coordinates: the same pixels as a fill
    // with pixel centres at half-pixels.
    Bitmap plain(20, 10);
    {
        auto g = Graphics::FromImage(plain);
        g->SetPixelOffsetMode(PixelOffsetMode::Half);
        g->FillEllipse(SolidBrush(Opaque), 0, 0, 10, 10);
    }
    // Only the left ten columns are compared, since the rectangle joined to the clip on the right
    // has no counterpart in the plain circle.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) EXPECT_EQ(Painted(b, x, y), Painted(plain, x, y)) << x << "," << y;
}

TEST(GraphicsTransformTest, TransformsAndClipFollowWorldSpace) {
    Bitmap b(20, 20);
    {
        auto g = Graphics::FromImage(b);
        // The transform added last applies to a point first: the corner (4, 4) is scaled to (8, 8)
        // and then moved to (18, 8).
        g->TranslateTransform(10, 0);
        g->ScaleTransform(2, 2);
        g->SetClip(RectangleF(0, 0, 4, 4));  // device (10,0)-(18,8)
        EXPECT_EQ(g->GetClipBounds(), RectangleF(0, 0, 4, 4));
        // The clip stays fixed on the device when the transform changes, while GetClipBounds
        // answers in the current world units. The same clip therefore reads as 4x4 at the origin
        // before this call and as 8x8 at (10, 0) after it.
        g->ResetTransform();
        g->FillRectangle(SolidBrush(Opaque), 0, 0, 20, 20);
        EXPECT_EQ(g->GetClipBounds(), RectangleF(10, 0, 8, 8));
    }
    ExpectPixel(b, 10, 0, Opaque);
    ExpectPixel(b, 17, 7, Opaque);
    ExpectPixel(b, 18, 7, None);
    ExpectPixel(b, 9, 0, None);

    Bitmap r(20, 20);
    {
        auto g = Graphics::FromImage(r);
        g->TranslateTransform(20, 0);
        // A quarter turn maps (x, y) to (-y, x), and the translation then adds 20 to x. The
        // rectangle's y range 0 to 5 becomes device x 20 down to 15, and its x range 0 to 10
        // becomes device y.
        g->RotateTransform(90);
        g->FillRectangle(SolidBrush(Opaque), 0, 0, 10, 5);  // device x 15..20, y 0..10
    }
    ExpectPixel(r, 16, 2, Opaque);
    ExpectPixel(r, 16, 12, None);
    ExpectPixel(r, 10, 2, None);
}

TEST(GraphicsStateTest, SaveRestoreAndGuard) {
    Bitmap b(10, 10);
    auto g = Graphics::FromImage(b);
    GraphicsState outer = g->Save();
    g->SetSmoothingMode(SmoothingMode::AntiAlias);
    g->TranslateTransform(3, 3);
    g->SetClip(Rectangle(0, 0, 2, 2));
    {
        // The guard nests inside the outer Save: leaving this block must undo the clip reset and
        // the offset mode but keep the translation and clip set before it.
        GraphicsStateGuard guard(*g);
        g->ResetClip();
        g->SetPixelOffsetMode(PixelOffsetMode::HighQuality);
    }
    EXPECT_EQ(g->GetPixelOffsetMode(), PixelOffsetMode::Default);
    EXPECT_EQ(g->GetClipBounds(), RectangleF(0, 0, 2, 2));
    g->Restore(outer);
    EXPECT_EQ(g->GetSmoothingMode(), SmoothingMode::None);
    EXPECT_TRUE(g->GetTransform().IsIdentity());
    EXPECT_TRUE(g->GetClip().IsInfinite());
    g->Restore(outer);  // already consumed: ignored
    // Pixel (0, 0) lies outside the earlier clip, which covered device 3 to 5, so it is painted
    // only if that clip and the translation are really gone.
    g->FillRectangle(SolidBrush(Opaque), 0, 0, 1, 1);
    g.reset();
    ExpectPixel(b, 0, 0, Opaque);
}

TEST(GraphicsStateTest, RestoreDrawsUnderTheSavedClipAndTransform) {
    // Restore after a change of the transform only (the clip kept), after a
    // narrower clip, after a reset clip and after a clip set and then set
    // back to an equal one: each fill lands under the saved clip, at the
    // saved transform.
    const Color second = Color::FromArgb(255, 0, 0, 255);
    for (int change = 0; change < 4; ++change) {
        SCOPED_TRACE(change);
        Bitmap b(20, 20);
        auto g = Graphics::FromImage(b);
        g->SetClip(Rectangle(2, 0, 10, 20));
        GraphicsState saved = g->Save();
        // If this move survived the Restore, the first fill would start at row 4 and the probe at
        // (2, 0) would find nothing.
        g->TranslateTransform(5, 4);
        if (change == 1) g->IntersectClip(Rectangle(0, 0, 3, 3));
        if (change == 2) g->ResetClip();
        if (change == 3) g->SetClip(Rectangle(2, 0, 10, 20));
        g->Restore(saved);
        g->FillRectangle(SolidBrush(Opaque), 0, 0, 20, 10);
        // A second save and restore with nothing changed in between.
        GraphicsState again = g->Save();
        // Restoring an unchanged state must also leave the clip and transform in force for the
        // next fill.
        g->Restore(again);
        g->FillRectangle(SolidBrush(second), 0, 10, 20, 10);
        g.reset();
        // Inside the saved clip's corners, and just outside its sides.
        const struct {
            int x, y;
            Color color;
        } probes[] = {{2, 0, Opaque},  {11, 9, Opaque},  {1, 5, None},  {12, 5, None},
                      {2, 10, second}, {11, 19, second}, {12, 15, None}};
        // The saved clip covers columns 2 to 11, so 1 and 12 stay empty. Rows 0 to 9 hold the
        // first fill and rows 10 to 19 the second.
        for (const auto& p : probes) ExpectPixel(b, p.x, p.y, p.color);
    }
}

TEST(GraphicsImageTest, DrawImageUnscaledScaledAndFromSource) {
    Bitmap src(4, 4);
    // The left half is red and the right half blue, so a probe's colour tells which source column
    // it came from.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) src.SetPixel(x, y, x < 2 ? Color::FromArgb(255, 255, 0, 0) : Color::FromArgb(255, 0, 0, 255));
    Bitmap b(16, 16);
    {
        auto g = Graphics::FromImage(b);
        g->DrawImageUnscaled(src, 1, 1);
        // Nearest neighbour keeps the colour border sharp when scaling by 2: columns 8 to 11 are
        // pure red and 12 to 15 pure blue, where a smoothing filter could blend them at the
        // border.
        g->SetInterpolationMode(InterpolationMode::NearestNeighbor);
        g->DrawImage(src, Rectangle(8, 0, 8, 8));
        // The source rectangle starts at column 2, so this copy is entirely blue.
        g->DrawImage(src, Rectangle(0, 10, 2, 2), Rectangle(2, 0, 2, 2), GraphicsUnit::Pixel);
    }
    ExpectPixel(b, 0, 0, None);
    ExpectPixel(b, 1, 1, Color::FromArgb(255, 255, 0, 0));
    ExpectPixel(b, 4, 4, Color::FromArgb(255, 0, 0, 255));
    ExpectPixel(b, 5, 5, None);
    ExpectPixel(b, 11, 7, Color::FromArgb(255, 255, 0, 0));
    ExpectPixel(b, 12, 0, Color::FromArgb(255, 0, 0, 255));
    ExpectPixel(b, 0, 10, Color::FromArgb(255, 0, 0, 255));
    ExpectPixel(b, 2, 10, None);
    auto g = Graphics::FromImage(b);
    // A destination given as points is a parallelogram described by three corners; two points are
    // rejected with an exception.
    EXPECT_THROW(g->DrawImage(src, std::vector<PointF>{{0, 0}, {1, 0}}), System::ArgumentException);
}

TEST(GraphicsPixelTest, CompositingModeAndAlpha) {
    Bitmap b(4, 1);
    {
        auto g = Graphics::FromImage(b);
        g->Clear(Color::White);
        g->FillRectangle(SolidBrush(Color::FromArgb(128, 0, 0, 0)), 0, 0, 2, 1);
        // SourceCopy replaces the destination, alpha included, so the white below disappears and
        // alpha 128 remains. The default mode blended the same brush instead: 255 * (1 - 128/255)
        // = 127 on an opaque pixel.
        g->SetCompositingMode(CompositingMode::SourceCopy);
        g->FillRectangle(SolidBrush(Color::FromArgb(128, 0, 0, 0)), 2, 0, 2, 1);
    }
    ExpectPixel(b, 0, 0, Color::FromArgb(255, 127, 127, 127), 1);
    ExpectPixel(b, 3, 0, Color::FromArgb(128, 0, 0, 0), 1);
}
