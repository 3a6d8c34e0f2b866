// Gradient fills under a moving path with a brush that stays put: served
// from one raster of the brush where that gives the direct fill's bytes,
// filled as before everywhere else; byte for byte against the cache off.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>
#include <vector>

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Drawing2D/GradientCache.h"
#include "platform/drawing/Drawing2D/GraphicsPath.h"
#include "platform/drawing/Drawing2D/LinearGradientBrush.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Imaging/ColorMatrix.h"

using namespace System::Drawing;
using namespace System::Drawing::Drawing2D;
using System::Drawing::Imaging::ColorMatrix;
using System::Drawing::Imaging::PixelFormat;

namespace {

enum class Stops { Opaque, Translucent, Blend, Interpolation };
enum class Target { Opaque, Clear, Rgb24 };

struct Case {
    const char* name;
    float angle;       // of the brush over its rectangle
    bool rowConstant;  // whether the fills are expected to come from a brush raster
    Stops stops;
    float step;  // how far the block moves between frames
    bool clip;
    bool filter;
    Target target;
    float reach = 0;  // extra width of the block: > 0 runs it past the brush's rectangle
    bool brushMoves = false;  // the transform moves the brush by step while the block stays put in device space
    bool aliased = false;
};

const Rectangle kBrushRect(4, 3, 300, 30);
constexpr int kW = 320, kH = 40, kFrames = 10;

LinearGradientBrush MakeBrush(const Case& c) {
    LinearGradientBrush brush(kBrushRect, Color::FromArgb(255, 20, 160, 90),
                              Color::FromArgb(c.stops == Stops::Translucent ? 90 : 255, 200, 40, 230), c.angle);
    if (c.stops == Stops::Translucent) brush.SetLinearColors({Color::FromArgb(140, 20, 160, 90), Color::FromArgb(90, 200, 40, 230)});
    if (c.stops == Stops::Blend) {
        Blend blend(3);
        blend.Factors = {0.0f, 0.8f, 1.0f};
        blend.Positions = {0.0f, 0.3f, 1.0f};
        brush.SetBlend(blend);
    }
    if (c.stops == Stops::Interpolation) {
        ColorBlend blend(3);
        blend.Colors = {Color::FromArgb(255, 250, 250, 20), Color::FromArgb(160, 30, 30, 200), Color::FromArgb(255, 10, 120, 60)};
        blend.Positions = {0.0f, 0.45f, 1.0f};
        brush.SetInterpolationColors(blend);
    }
    return brush;
}

ColorMatrix Greyed() {
    const float r = 0.299f * 0.5f, g = 0.587f * 0.5f, b = 0.114f * 0.5f, lift = 0.5f;
    const float v[5][5] = {{r, r, r, 0, 0}, {g, g, g, 0, 0}, {b, b, b, 0, 0}, {0, 0, 0, 1, 0}, {lift, lift, lift, 0, 1}};
    return ColorMatrix(v);
}

// One frame: the rounded block at its place for frame i, filled with the brush.
std::vector<unsigned char> Frame(const Case& c, int i) {
    Bitmap b(kW, kH, c.target == Target::Rgb24 ? PixelFormat::Format24bppRgb : PixelFormat::Format32bppArgb);
    auto g = Graphics::FromImage(b);
    if (c.target != Target::Clear) g->Clear(Color::FromArgb(255, 230, 228, 220));
    g->SetSmoothingMode(c.aliased ? SmoothingMode::None : SmoothingMode::AntiAlias);
    if (c.clip) g->SetClip(Rectangle(40, 0, 180, 21));
    if (c.filter) g->SetColorFilter(Greyed());
    const LinearGradientBrush brush = MakeBrush(c);
    GraphicsPath block;
    if (c.brushMoves) g->TranslateTransform(c.step * float(i), 0);
    const float x = c.brushMoves ? 100 - c.step * float(i) : 6 + c.step * float(i), w = 70 + c.reach;
    block.AddArc(x, 5.0f, 14.0f, 14.0f, 180.0f, 90.0f);
    block.AddArc(x + w - 14, 5.0f, 14.0f, 14.0f, 270.0f, 90.0f);
    block.AddArc(x + w - 14, 17.0f, 14.0f, 14.0f, 0.0f, 90.0f);
    block.AddArc(x, 17.0f, 14.0f, 14.0f, 90.0f, 90.0f);
    block.CloseFigure();
    g->FillPath(brush, block);
    g.reset();
    cairo_surface_t* s = b.GetNativeSurface();
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    return std::vector<unsigned char>(data, data + std::size_t(cairo_image_surface_get_stride(s)) * kH);
}

struct CacheOn {
    ~CacheOn() { GradientCache::Instance().SetEnabled(true); }
};

}  // namespace

// Every frame byte for byte as the direct fill. The brush raster serves
// only gradients whose rows are one colour each in device space (vertical,
// here at 90 degrees): Pixman steps a gradient along each span from its
// first pixel in floating point, so for other directions a pixel's colour
// may depend on where the moving path's spans start, and those fills keep
// to the path-keyed rasters (one for each new path, as before).
TEST(BrushRasterTest, MovingPathUnderFixedGradientGivesDirectBytes) {
    CacheOn restore;
    GradientCache& cache = GradientCache::Instance();
    const Case cases[] = {
        {"vertical opaque, whole moves", 90, true, Stops::Opaque, 7, false, false, Target::Opaque},
        {"vertical translucent, fractional moves", 90, true, Stops::Translucent, 6.37f, false, false, Target::Opaque},
        {"vertical blend", 90, true, Stops::Blend, 5, false, false, Target::Opaque},
        {"vertical interpolation colours", 90, true, Stops::Interpolation, 4.5f, false, false, Target::Opaque},
        {"vertical clipped", 90, true, Stops::Translucent, 9, true, false, Target::Opaque},
        {"vertical colour filter", 90, true, Stops::Interpolation, 8.25f, false, true, Target::Opaque},
        {"vertical on a clear target", 90, true, Stops::Translucent, 7, false, false, Target::Clear},
        {"vertical on a target without alpha", 90, true, Stops::Translucent, 7.5f, false, false, Target::Rgb24},
        {"vertical beyond the rectangle", 90, false, Stops::Opaque, 7, false, false, Target::Opaque, 250},
        {"vertical brush moving sideways", 90, true, Stops::Translucent, 7, false, false, Target::Opaque, 0, true},
        {"vertical brush moving by fractions", 90, true, Stops::Blend, 3.7f, true, true, Target::Opaque, 0, true},
        {"horizontal brush moving sideways", 0, false, Stops::Opaque, 7, false, false, Target::Opaque, 0, true},
        {"vertical aliased", 90, true, Stops::Translucent, 5.5f, true, false, Target::Opaque, 0, false, true},
        {"horizontal", 0, false, Stops::Opaque, 7, false, false, Target::Opaque},
        {"horizontal translucent, fractional", 0, false, Stops::Translucent, 3.3f, true, false, Target::Opaque},
        {"45 degrees", 45, false, Stops::Opaque, 7, false, false, Target::Opaque},
        {"45 degrees filtered", 45, false, Stops::Interpolation, 2.5f, false, true, Target::Clear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cache.SetEnabled(false);
        std::vector<std::vector<unsigned char>> direct;
        for (int i = 0; i < kFrames; ++i) direct.push_back(Frame(c, i));
        cache.SetEnabled(true);
        cache.Clear();
        for (int i = 0; i < kFrames; ++i) {
            SCOPED_TRACE(i);
            const auto cached = Frame(c, i);
            ASSERT_EQ(cached.size(), direct[i].size());
            std::size_t differ = 0, first = 0;
            for (std::size_t k = 0; k < cached.size(); ++k)
                if (cached[k] != direct[i][k] && differ++ == 0) first = k;
            EXPECT_EQ(differ, 0u) << "first at byte " << first;
        }
        // The first fill keeps its path raster as before; then one brush
        // raster serves every new path. Otherwise each new path has its own.
        if (c.rowConstant)
            EXPECT_EQ(cache.Count(), 2u);
        else
            EXPECT_EQ(cache.Count(), std::size_t(kFrames));
    }
}

// A path filled from the brush raster twice in a row (a still repaint) gets
// a raster of its own, and the next repaint is served from it without a
// miss; a path that moves on makes none.
TEST(BrushRasterTest, RepeatedPathGetsItsOwnRaster) {
    CacheOn restore;
    GradientCache& cache = GradientCache::Instance();
    const Case c{"vertical", 90, true, Stops::Translucent, 7, false, false, Target::Opaque};
    cache.SetEnabled(false);
    const auto direct = Frame(c, 3);
    cache.SetEnabled(true);
    cache.Clear();
    Frame(c, 0);
    Frame(c, 1);  // the brush raster is made here
    ASSERT_EQ(cache.Count(), 2u);
    EXPECT_EQ(Frame(c, 3), direct);  // from the brush raster
    EXPECT_EQ(Frame(c, 3), direct);  // the path's own raster is made
    EXPECT_EQ(cache.Count(), 3u);
    const std::size_t misses = cache.Misses(), hits = cache.Hits();
    EXPECT_EQ(Frame(c, 3), direct);
    EXPECT_EQ(cache.Misses(), misses);
    EXPECT_EQ(cache.Hits(), hits + 1);
}
