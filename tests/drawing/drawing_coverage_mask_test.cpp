// The coverage-mask cache of repeated antialiased solid path fills.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Drawing2D/GradientCache.h"
#include "platform/drawing/Drawing2D/GraphicsPath.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/SolidBrush.h"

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
