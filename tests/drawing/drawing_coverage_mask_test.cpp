// The coverage-mask cache of repeated antialiased solid path fills.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Drawing2D/GradientCache.h"
#include "platform/drawing/Drawing2D/GraphicsPath.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/TextureBrush.h"

using namespace System::Drawing;
using namespace System::Drawing::Drawing2D;

namespace {

// A pill at fractional coordinates, as rounded tracks and thumbs are drawn.
GraphicsPath Pill(float x, float y, float w, float h) {
    GraphicsPath p;
    const float d = h;
    p.AddArc(x, y, d, d, 90, 180);
    p.AddArc(x + w - d, y, d, d, 270, 180);
    p.CloseFigure();
    return p;
}

// The largest per-channel difference, and how many pixels are partly covered
// (neither background nor fill colour) in a.
struct Diff {
    int maxLevel = 0;
    int edgePixels = 0;
};

Diff Compare(Bitmap& a, Bitmap& b, Color back, Color fill) {
    Diff d;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x) {
            Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            for (int c : {std::abs(p.GetA() - q.GetA()), std::abs(p.GetR() - q.GetR()),
                          std::abs(p.GetG() - q.GetG()), std::abs(p.GetB() - q.GetB())})
                d.maxLevel = std::max(d.maxLevel, c);
            if (p.ToArgb() != back.ToArgb() && p.ToArgb() != fill.ToArgb()) ++d.edgePixels;
        }
    return d;
}

struct CacheRestore {
    ~CacheRestore() {
        GradientCache::CoverageMasks().SetEnabled(true);
        GradientCache::CoverageMasks().Clear();
    }
};

}  // namespace

TEST(CoverageMaskCacheTest, RepeatedFillMatchesDirectFillWithinOneLevel) {
    CacheRestore restore;
    GradientCache& cache = GradientCache::CoverageMasks();
    const Color back = Color::FromArgb(0xef, 0xef, 0xef);
    struct Case {
        const char* name;
        Color fill;
        PointF offset;     // a whole-pixel move must reuse the mask
        bool clipped;      // a clip cuts the composite, not the mask
    };
    const Case cases[] = {{"opaque", Color::FromArgb(0x7e, 0x97, 0xb2), {0, 0}, false},
                          {"translucent", Color::FromArgb(140, 200, 30, 60), {3, 2}, false},
                          {"clipped", Color::FromArgb(0xd9, 0xe0, 0xe8), {1, 0}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto paint = [&](Bitmap& b, PointF offset) {
            auto g = Graphics::FromImage(b);
            g->Clear(back);
            g->SetSmoothingMode(SmoothingMode::AntiAlias);
            if (c.clipped) g->SetClip(Rectangle(10, 0, 40, 30));
            g->TranslateTransform(offset.X, offset.Y);
            SolidBrush brush(c.fill);
            g->FillPath(brush, Pill(2.5f, 3.25f, 60.0f, 17.5f));
        };
        cache.SetEnabled(false);
        Bitmap direct(80, 30), directMoved(80, 30);
        paint(direct, {0, 0});
        paint(directMoved, c.offset);
        cache.SetEnabled(true);
        cache.Clear();

        Bitmap first(80, 30), second(80, 30), moved(80, 30);
        paint(first, {0, 0});
        EXPECT_EQ(cache.Count(), 0u);  // a path seen once is filled directly
        paint(second, {0, 0});
        EXPECT_EQ(cache.Count(), 1u);
        const std::size_t hits = cache.Hits();
        paint(moved, c.offset);
        EXPECT_EQ(cache.Hits(), hits + 1);
        EXPECT_EQ(cache.Count(), 1u);

        EXPECT_EQ(Compare(direct, first, back, c.fill).maxLevel, 0);
        Diff d = Compare(direct, second, back, c.fill);
        EXPECT_EQ(d.maxLevel, 0);
        EXPECT_GT(d.edgePixels, 20);  // the fill has antialiased edges to compare
        EXPECT_EQ(Compare(directMoved, moved, back, c.fill).maxLevel, 0);
    }
}

TEST(CoverageMaskCacheTest, MaskIsSharedAcrossColoursAndSkipsStraightEdges) {
    CacheRestore restore;
    GradientCache& cache = GradientCache::CoverageMasks();
    cache.Clear();
    Bitmap b(80, 30);
    auto g = Graphics::FromImage(b);
    g->SetSmoothingMode(SmoothingMode::AntiAlias);
    const GraphicsPath pill = Pill(2.5f, 3.25f, 60.0f, 17.5f);
    for (Color color : {Color::FromArgb(255, 0, 0), Color::FromArgb(0, 0, 255), Color::FromArgb(0, 128, 0)}) {
        SolidBrush brush(color);
        g->FillPath(brush, pill);
    }
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_EQ(cache.Hits(), 1u);

    // Straight-edged paths and aliased fills keep Cairo's direct fill.
    GraphicsPath box;
    box.AddRectangle(RectangleF(1.5f, 1.5f, 40.25f, 20.75f));
    SolidBrush brush(Color::FromArgb(10, 20, 30));
    g->FillPath(brush, box);
    g->FillPath(brush, box);
    g->SetSmoothingMode(SmoothingMode::None);
    g->FillPath(brush, pill);
    g->FillPath(brush, pill);
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_EQ(cache.Hits(), 1u);
}

// ---------------------------------------------------------------- strokes

namespace {

// The shapes controls stroke: a rounded frame (closed curves), an open
// zigzag of diagonal segments (joins and caps) and an open arc.
GraphicsPath RoundedFrame() {
    GraphicsPath p;
    const float x = 4.5f, y = 5.25f, w = 61.0f, h = 38.5f, d = 14.0f;
    p.AddArc(x, y, d, d, 180, 90);
    p.AddArc(x + w - d, y, d, d, 270, 90);
    p.AddArc(x + w - d, y + h - d, d, d, 0, 90);
    p.AddArc(x, y + h - d, d, d, 90, 90);
    p.CloseFigure();
    return p;
}

GraphicsPath Zigzag() {
    GraphicsPath p;
    p.AddLines(std::vector<PointF>{{8.0f, 40.0f}, {20.5f, 12.0f}, {33.0f, 41.5f}, {47.25f, 10.0f}, {62.0f, 38.0f}});
    return p;
}

GraphicsPath OpenArc() {
    GraphicsPath p;
    p.AddArc(10.5f, 8.25f, 50.0f, 34.0f, 200.0f, 230.0f);
    return p;
}

// Byte-for-byte equality of two bitmaps of one size.
bool SameBytes(Bitmap& a, Bitmap& b) {
    cairo_surface_t* sa = a.GetNativeSurface();
    cairo_surface_t* sb = b.GetNativeSurface();
    cairo_surface_flush(sa);
    cairo_surface_flush(sb);
    const int stride = cairo_image_surface_get_stride(sa);
    if (stride != cairo_image_surface_get_stride(sb) || a.GetHeight() != b.GetHeight()) return false;
    return std::memcmp(cairo_image_surface_get_data(sa), cairo_image_surface_get_data(sb),
                       std::size_t(stride) * std::size_t(a.GetHeight())) == 0;
}

struct StrokeCase {
    const char* path;
    float width;
    DashStyle dash;
    LineCap startCap, endCap;
    LineJoin join;
    Color color;
};

GraphicsPath PathNamed(const std::string& name) {
    if (name == "frame") return RoundedFrame();
    if (name == "zigzag") return Zigzag();
    return OpenArc();
}

// Where a stroke case is clipped: not at all, to a band across the shapes,
// or by a clip that cuts them from the side (drawn directly).
enum class StrokeClip { None, Band, Cut };

// Paints a stroke case into a fresh 80x50 bitmap, moved by offset and clipped.
void PaintStroke(Bitmap& b, const StrokeCase& c, Point offset, StrokeClip clip) {
    auto g = Graphics::FromImage(b);
    g->Clear(Color::FromArgb(0xef, 0xef, 0xef));
    g->SetSmoothingMode(SmoothingMode::AntiAlias);
    if (clip == StrokeClip::Band) g->SetClip(Rectangle(0, 14, 80, 21));
    if (clip == StrokeClip::Cut) g->SetClip(Rectangle(12, 3, 41, 40));
    g->TranslateTransform(float(offset.X), float(offset.Y));
    Pen pen(c.color, c.width);
    pen.SetDashStyle(c.dash);
    if (c.dash == DashStyle::Custom) {
        pen.SetDashPattern({2.5f, 1.0f, 0.5f, 1.5f});
        pen.SetDashOffset(0.75f);
    }
    pen.SetStartCap(c.startCap);
    pen.SetEndCap(c.endCap);
    pen.SetLineJoin(c.join);
    if (c.dash == DashStyle::Dot) pen.SetDashCap(DashCap::Round);
    g->DrawPath(pen, PathNamed(c.path));
}

}  // namespace

TEST(CoverageMaskCacheTest, RepeatedStrokesAreByteIdenticalToDirectStrokes) {
    CacheRestore restore;
    GradientCache& cache = GradientCache::CoverageMasks();
    const Color blue = Color::FromArgb(0x2f, 0x5f, 0x9a), glass = Color::FromArgb(120, 200, 40, 70);
    std::vector<StrokeCase> cases;
    // Every dash style at several widths (0 is the hairline), on each shape.
    for (const char* path : {"frame", "zigzag", "arc"})
        for (DashStyle dash : {DashStyle::Solid, DashStyle::Dash, DashStyle::Dot, DashStyle::DashDot,
                               DashStyle::DashDotDot, DashStyle::Custom})
            for (float width : {0.0f, 1.0f, 1.5f, 2.0f, 3.25f, 6.0f})
                cases.push_back({path, width, dash, LineCap::Flat, LineCap::Flat, LineJoin::Miter,
                                 width == 1.5f ? glass : blue});
    // Caps (Cairo's own and the ones drawn as shapes) with every join.
    for (const char* path : {"zigzag", "arc"})
        for (LineCap cap : {LineCap::Flat, LineCap::Square, LineCap::Round, LineCap::Triangle, LineCap::SquareAnchor,
                            LineCap::RoundAnchor, LineCap::DiamondAnchor, LineCap::ArrowAnchor})
            for (LineJoin join : {LineJoin::Miter, LineJoin::Bevel, LineJoin::Round, LineJoin::MiterClipped})
                for (float width : {1.0f, 4.5f})
                    cases.push_back({path, width, DashStyle::Solid, cap, cap == LineCap::Round ? LineCap::Square : cap,
                                     join, join == LineJoin::Round ? glass : blue});
    const Point move(3, -2);
    int fromMask = 0;
    for (const StrokeCase& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " width " + std::to_string(c.width) + " dash " +
                     std::to_string(int(c.dash)) + " cap " + std::to_string(int(c.startCap)) + " join " +
                     std::to_string(int(c.join)));
        for (StrokeClip clip : {StrokeClip::None, StrokeClip::Band, StrokeClip::Cut}) {
            cache.SetEnabled(false);
            Bitmap direct(80, 50), directMoved(80, 50);
            PaintStroke(direct, c, Point(0, 0), clip);
            PaintStroke(directMoved, c, move, clip);
            cache.SetEnabled(true);
            cache.Clear();
            Bitmap first(80, 50), second(80, 50), third(80, 50), moved(80, 50);
            PaintStroke(first, c, Point(0, 0), clip);
            PaintStroke(second, c, Point(0, 0), clip);
            // A stroke cut by the clip's side comes from a second mask made
            // under that side, from its second time on.
            PaintStroke(third, c, Point(0, 0), clip);
            EXPECT_EQ(cache.Count(), clip == StrokeClip::Cut ? 2u : 1u);
            const std::size_t hits = cache.Hits();
            PaintStroke(moved, c, move, clip);
            if (clip != StrokeClip::Cut && cache.Hits() > hits && cache.Count() == 1) ++fromMask;
            EXPECT_TRUE(SameBytes(direct, first));
            EXPECT_TRUE(SameBytes(direct, second));
            EXPECT_TRUE(SameBytes(direct, third));
            EXPECT_TRUE(SameBytes(directMoved, moved));
        }
    }
    // None of the shapes is rectilinear: every repeated stroke not cut from
    // the side came from one mask, also after the whole-pixel move.
    EXPECT_EQ(fromMask, 2 * int(cases.size()));
}

TEST(CoverageMaskCacheTest, StrokeMaskKeyHoldsThePenGeometryButNotItsColour) {
    CacheRestore restore;
    GradientCache& cache = GradientCache::CoverageMasks();
    cache.Clear();
    Bitmap b(80, 50);
    auto g = Graphics::FromImage(b);
    g->SetSmoothingMode(SmoothingMode::AntiAlias);
    const GraphicsPath frame = RoundedFrame();
    for (Color color : {Color::FromArgb(255, 0, 0), Color::FromArgb(0, 0, 255), Color::FromArgb(0, 128, 0)}) {
        Pen pen(color, 2.0f);
        pen.SetDashStyle(DashStyle::Dash);
        g->DrawPath(pen, frame);
    }
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_EQ(cache.Hits(), 1u);

    // Each of width, dash pattern, dash offset, cap, join and antialiasing
    // makes another mask; a pen seen once is stroked directly.
    auto twice = [&](const Pen& pen) {
        g->DrawPath(pen, frame);
        g->DrawPath(pen, frame);
    };
    std::size_t expected = 1;
    Pen wider(Color::Black, 3.0f);
    wider.SetDashStyle(DashStyle::Dash);
    twice(wider);
    EXPECT_EQ(cache.Count(), ++expected);
    Pen dotted(Color::Black, 2.0f);
    dotted.SetDashStyle(DashStyle::Dot);
    twice(dotted);
    EXPECT_EQ(cache.Count(), ++expected);
    Pen shifted(Color::Black, 2.0f);
    shifted.SetDashStyle(DashStyle::Dash);
    shifted.SetDashOffset(1.0f);
    twice(shifted);
    EXPECT_EQ(cache.Count(), ++expected);
    Pen rounded(Color::Black, 2.0f);
    rounded.SetDashStyle(DashStyle::Dash);
    rounded.SetDashCap(DashCap::Round);
    twice(rounded);
    EXPECT_EQ(cache.Count(), ++expected);
    Pen beveled(Color::Black, 2.0f);
    beveled.SetDashStyle(DashStyle::Dash);
    beveled.SetLineJoin(LineJoin::Bevel);
    twice(beveled);
    EXPECT_EQ(cache.Count(), ++expected);

    // Rectilinear strokes and aliased strokes keep Cairo's direct stroke.
    Pen plain(Color::Black, 2.0f);
    twice(plain);
    EXPECT_EQ(cache.Count(), expected + 1);  // the solid frame is curved
    ++expected;
    g->DrawRectangle(plain, RectangleF(2.5f, 2.5f, 40.0f, 30.0f));
    g->DrawRectangle(plain, RectangleF(2.5f, 2.5f, 40.0f, 30.0f));
    g->SetSmoothingMode(SmoothingMode::None);
    twice(wider);
    EXPECT_EQ(cache.Count(), expected);
}
TEST(CoverageMaskCacheTest, PartialRepaintsThatCutTheShapeKeepTheDirectPixels) {
    // Cairo rasterises a shape cut by a vertical side of the clip a little
    // differently from the uncut shape: the shape's own mask serves a band
    // across it, a cut shape has a mask of its own made under the cut. Every
    // clip position gives the direct pixels, byte for byte.
    CacheRestore restore;
    GradientCache& cache = GradientCache::CoverageMasks();
    const Color color = Color::FromArgb(0x2f, 0x5f, 0x9a);
    int differing = 0, fromMask = 0;
    for (int shape = 0; shape < 3; ++shape)
        for (int cy = -10; cy < 30; cy += 5)
            for (int cx = -20; cx < 40; ++cx) {
                auto paint = [&](Bitmap& b) {
                    auto g = Graphics::FromImage(b);
                    g->Clear(Color::White);
                    g->SetSmoothingMode(SmoothingMode::AntiAlias);
                    g->SetClip(Rectangle(cx, cy, 80, 30));
                    SolidBrush brush(color);
                    Pen pen(color, 1.0f);
                    if (shape == 0) g->FillPath(brush, Pill(2.5f, 3.25f, 60.0f, 37.5f));
                    if (shape == 1) g->FillEllipse(brush, RectangleF(3.3f, 2.7f, 57.1f, 41.9f));
                    if (shape == 2) g->DrawEllipse(pen, RectangleF(3.3f, 2.7f, 57.1f, 41.9f));
                };
                cache.SetEnabled(false);
                Bitmap direct(100, 60);
                paint(direct);
                cache.SetEnabled(true);
                cache.Clear();
                Bitmap first(100, 60), second(100, 60), third(100, 60);
                paint(first);
                paint(second);
                paint(third);
                if (!SameBytes(direct, second) || !SameBytes(direct, third)) ++differing;
                // The shapes span x 2..64: a clip from x <= 2 to x >= 65 leaves them whole.
                if (cx <= 2 && cx + 80 >= 65) ++fromMask;
            }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(fromMask, 0);
}

TEST(CoverageMaskCacheTest, ImageBrushFillsThroughTheMaskAreByteIdentical) {
    // A layer with opaque, translucent and empty parts, filled into a curved
    // outline as a textured brush (a progress bar's rounded part).
    CacheRestore restore;
    GradientCache& cache = GradientCache::CoverageMasks();
    auto layer = std::make_shared<Bitmap>(70, 40);
    {
        auto lg = Graphics::FromImage(*layer);
        lg->SetSmoothingMode(SmoothingMode::AntiAlias);
        SolidBrush blue(Color::FromArgb(40, 90, 200)), glass(Color::FromArgb(120, 250, 30, 30));
        lg->FillEllipse(blue, RectangleF(2.5f, 1.5f, 45.0f, 36.0f));
        lg->FillRectangle(glass, RectangleF(30.0f, 5.0f, 35.0f, 20.0f));
    }
    int fromMask = 0;
    for (Rectangle clip : {Rectangle(0, 0, 100, 60), Rectangle(0, 10, 100, 20), Rectangle(20, 0, 30, 60)}) {
        auto paint = [&](Bitmap& b) {
            auto g = Graphics::FromImage(b);
            g->Clear(Color::FromArgb(0xef, 0xef, 0xef));
            g->SetSmoothingMode(SmoothingMode::AntiAlias);
            g->SetClip(clip);
            TextureBrush texture(layer);
            texture.TranslateTransform(3.0f, 2.0f);
            g->FillPath(texture, Pill(2.5f, 3.25f, 60.0f, 37.5f));
        };
        cache.SetEnabled(false);
        Bitmap direct(100, 60);
        paint(direct);
        cache.SetEnabled(true);
        cache.Clear();
        Bitmap first(100, 60), second(100, 60), third(100, 60);
        paint(first);
        paint(second);
        const std::size_t hits = cache.Hits();
        paint(third);
        if (cache.Hits() > hits) ++fromMask;
        EXPECT_TRUE(SameBytes(direct, first));
        EXPECT_TRUE(SameBytes(direct, second));
        EXPECT_TRUE(SameBytes(direct, third));
    }
    EXPECT_EQ(fromMask, 3);
}
