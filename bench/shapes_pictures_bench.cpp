// Paint of a shape and of a rounded picture. The shapes control renders its
// shape into a canvas of its own size and then draws the canvas (with a
// rotation, a second canvas); the rounded picture box composes a picture of
// its size and fills the rounded outline with it. Each is timed as
// DrawToBitmap of the control alone.
//
// The baselines in the same run draw the same pictures straight through
// Cairo the way the controls do: a pentagon filled and stroked into an
// intermediate surface that is then painted, and an image scaled into an
// intermediate surface that fills a rounded path. Compare ours/raw.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cmath>
#include <memory>

#include "controls/containers/Orva2PictureBox.h"
#include "controls/containers/Orva2Shapes.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/forms/Application.h"
#include "platform/forms/IWindowBackend.h"

#include "RawCairo.h"

using namespace System::Windows::Forms;
using namespace Orva::Qiv::WinForms;
using System::Drawing::Bitmap;
using System::Drawing::Color;
using System::Drawing::Size;

namespace {

constexpr int kShape = 200;
constexpr int kPicW = 300, kPicH = 200;

struct Setup {
    Setup() {
        WindowBackends::SetCurrent("headless");
        Application::UseManualClock();
    }
    ~Setup() { Application::UseRealClock(); }
};

void ShapeDrawToBitmap(benchmark::State& state, float rotate) {
    Setup setup;
    Orva2Shapes shapes;
    shapes.SetBackColor(Color::White);
    shapes.SetRotate(rotate);
    Bitmap target(kShape, kShape);
    for (auto _ : state) {
        shapes.DrawToBitmap(target, System::Drawing::Rectangle(0, 0, kShape, kShape));
        benchmark::DoNotOptimize(target.GetNativeSurface());
    }
}
void B_ShapePentagon(benchmark::State& state) { ShapeDrawToBitmap(state, 0.0f); }
void B_ShapePentagonRotated(benchmark::State& state) { ShapeDrawToBitmap(state, 30.0f); }

void RawPentagon(benchmark::State& state, double degrees, cairo_filter_t filter) {
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kShape, kShape);
    for (auto _ : state) {
        cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kShape, kShape);
        cairo_t* c = cairo_create(canvas);
        for (int i = 0; i < 5; ++i) {
            const double a = -M_PI / 2 + i * 2 * M_PI / 5;
            cairo_line_to(c, 100 + 80 * std::cos(a), 100 + 80 * std::sin(a));
        }
        cairo_close_path(c);
        RawCairo::SetRgb(c, Color::FromArgb(170, 170, 251));
        cairo_fill_preserve(c);
        RawCairo::SetRgb(c, Color::FromArgb(93, 93, 166));
        cairo_set_line_width(c, 2);
        cairo_stroke(c);
        cairo_destroy(c);
        cairo_t* t = cairo_create(target);
        cairo_set_source_rgb(t, 1, 1, 1);
        cairo_paint(t);
        if (degrees != 0.0) {
            // Turned about the centre, as the rotated shape's second canvas is.
            cairo_translate(t, kShape / 2, kShape / 2);
            cairo_rotate(t, degrees * M_PI / 180);
            cairo_translate(t, -kShape / 2, -kShape / 2);
        }
        cairo_set_source_surface(t, canvas, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(t), filter);
        cairo_paint(t);
        cairo_destroy(t);
        cairo_surface_destroy(canvas);
        benchmark::DoNotOptimize(target);
    }
    cairo_surface_destroy(target);
}
void B_RawPentagon(benchmark::State& state) { RawPentagon(state, 0.0, CAIRO_FILTER_GOOD); }
// The rotation with Cairo's best (high-quality bicubic) filter and with its good one.
void B_RawPentagonRotatedBest(benchmark::State& state) { RawPentagon(state, 30.0, CAIRO_FILTER_BEST); }
void B_RawPentagonRotatedGood(benchmark::State& state) { RawPentagon(state, 30.0, CAIRO_FILTER_GOOD); }

std::shared_ptr<Bitmap> Picture() {
    auto bmp = std::make_shared<Bitmap>(160, 100);
    auto g = System::Drawing::Graphics::FromImage(*bmp);
    System::Drawing::SolidBrush sky(Color::FromArgb(77, 196, 255)), hill(Color::FromArgb(139, 201, 77));
    g->FillRectangle(sky, 0, 0, 160, 100);
    g->FillEllipse(hill, -40, 50, 240, 120);
    return bmp;
}

void B_RoundedPicture(benchmark::State& state) {
    Setup setup;
    Orva2PictureBox box;
    box.SetImage(Picture());
    box.SetSizeMode(PictureBoxSizeMode::StretchImage);
    box.SetBorderRadius(16);
    Bitmap target(kPicW, kPicH);
    for (auto _ : state) {
        box.DrawToBitmap(target, System::Drawing::Rectangle(0, 0, kPicW, kPicH));
        benchmark::DoNotOptimize(target.GetNativeSurface());
    }
}

void B_RawRoundedPicture(benchmark::State& state) {
    auto picture = Picture();
    cairo_surface_t* image = picture->GetNativeSurface();
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPicW, kPicH);
    for (auto _ : state) {
        cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPicW, kPicH);
        cairo_t* c = cairo_create(canvas);
        cairo_scale(c, kPicW / 160.0, kPicH / 100.0);
        cairo_set_source_surface(c, image, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(c), CAIRO_FILTER_GOOD);
        cairo_paint(c);
        cairo_destroy(c);
        cairo_t* t = cairo_create(target);
        cairo_set_source_rgb(t, 0.94, 0.94, 0.94);
        cairo_paint(t);
        RawCairo::RoundedPath(t, -0.1, 0, kPicW - 1, kPicH - 1, 16);
        cairo_set_source_surface(t, canvas, 0, 0);
        cairo_fill(t);
        cairo_destroy(t);
        cairo_surface_destroy(canvas);
        benchmark::DoNotOptimize(target);
    }
    cairo_surface_destroy(target);
}

}  // namespace

BENCHMARK(B_RawPentagon)->Unit(benchmark::kMicrosecond);
BENCHMARK(B_ShapePentagon)->Unit(benchmark::kMicrosecond);
BENCHMARK(B_RawPentagonRotatedBest)->Unit(benchmark::kMicrosecond);
BENCHMARK(B_RawPentagonRotatedGood)->Unit(benchmark::kMicrosecond);
BENCHMARK(B_ShapePentagonRotated)->Unit(benchmark::kMicrosecond);
BENCHMARK(B_RawRoundedPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(B_RoundedPicture)->Unit(benchmark::kMicrosecond);
