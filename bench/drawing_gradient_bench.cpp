// Gradient fills with and without the gradient raster cache, and rounded
// strokes (solid and dashed, of several widths) drawn directly and from the
// coverage-mask cache, which is the baseline in the same run.
#include <benchmark/benchmark.h>

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Drawing2D/GradientCache.h"
#include "platform/drawing/Drawing2D/GraphicsPath.h"
#include "platform/drawing/Drawing2D/LineJoin.h"
#include "platform/drawing/Drawing2D/LinearGradientBrush.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Pen.h"

using namespace System::Drawing;
using namespace System::Drawing::Drawing2D;

namespace {

GraphicsPath RoundRect(float x, float y, float w, float h, float d) {
    GraphicsPath p;
    p.AddArc(x, y, d, d, 180, 90);
    p.AddArc(x + w - d, y, d, d, 270, 90);
    p.AddArc(x + w - d, y + h - d, d, d, 0, 90);
    p.AddArc(x, y + h - d, d, d, 90, 90);
    p.CloseAllFigures();
    return p;
}

// A control-sized rounded button filled with a new brush each paint, as a paint handler does.
void GradientFill(benchmark::State& state, float angle, bool cached) {
    Bitmap bitmap(200, 60);
    auto g = Graphics::FromImage(bitmap);
    g->SetSmoothingMode(SmoothingMode::AntiAlias);
    GraphicsPath path = RoundRect(0, 0, 199, 59, 12);
    GradientCache::Instance().SetEnabled(cached);
    for (auto _ : state) {
        LinearGradientBrush brush(Rectangle(0, 0, 200, 60), Color::FromArgb(94, 148, 255),
                                  Color::FromArgb(160, 113, 255), angle);
        g->FillPath(brush, path);
    }
    GradientCache::Instance().SetEnabled(true);
}

// A control's rounded border stroked on each paint, as a paint handler does:
// directly (the cache off) or through the coverage-mask cache.
void Stroke(benchmark::State& state, DashStyle style, float width, bool cached) {
    Bitmap bitmap(200, 60);
    auto g = Graphics::FromImage(bitmap);
    g->SetSmoothingMode(SmoothingMode::AntiAlias);
    GraphicsPath path = RoundRect(1, 1, 197, 57, 12);
    Pen pen(Color::FromArgb(94, 148, 255), width);
    pen.SetDashStyle(style);
    if (width > 2) pen.SetLineJoin(LineJoin::Round);
    GradientCache::CoverageMasks().SetEnabled(cached);
    for (auto _ : state) g->DrawPath(pen, path);
    GradientCache::CoverageMasks().SetEnabled(true);
}

}  // namespace

BENCHMARK_CAPTURE(GradientFill, diagonal_direct, 45.0f, false);
BENCHMARK_CAPTURE(GradientFill, diagonal_cached, 45.0f, true);
BENCHMARK_CAPTURE(GradientFill, horizontal_direct, 0.0f, false);
BENCHMARK_CAPTURE(GradientFill, horizontal_cached, 0.0f, true);
BENCHMARK_CAPTURE(Stroke, solid_1px_direct, DashStyle::Solid, 1.0f, false);
BENCHMARK_CAPTURE(Stroke, solid_1px_cached, DashStyle::Solid, 1.0f, true);
BENCHMARK_CAPTURE(Stroke, solid_2px_direct, DashStyle::Solid, 2.0f, false);
BENCHMARK_CAPTURE(Stroke, solid_2px_cached, DashStyle::Solid, 2.0f, true);
BENCHMARK_CAPTURE(Stroke, dashed_2px_direct, DashStyle::Dash, 2.0f, false);
BENCHMARK_CAPTURE(Stroke, dashed_2px_cached, DashStyle::Dash, 2.0f, true);
BENCHMARK_CAPTURE(Stroke, dashdot_3px_round_direct, DashStyle::DashDot, 3.0f, false);
BENCHMARK_CAPTURE(Stroke, dashdot_3px_round_cached, DashStyle::DashDot, 3.0f, true);

