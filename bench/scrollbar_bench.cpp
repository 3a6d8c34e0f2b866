// Paint and drag of the scroll bar, as close to the peer's case (c) as its
// properties allow: a 300x18 horizontal Orva2HScrollBar on a form of the
// window colour (#efefef), track #d9e0e8 and thumb rounded with radius 9,
// the thumb a third of the track at 60 of 300 (the peer's handle has a
// vertical gradient; ours is one solid colour, its mid tone). Timed as a full
// repaint of the form (Refresh), as the bar alone with DrawToBitmap, and as
// a whole drag of the thumb: one press, 300 pointer moves through the
// synthetic input driver (each followed by the paint phase) and the release.
//
// The baselines are the same picture drawn straight through Cairo in the
// same run, once and 300 times; compare ours/raw.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cmath>
#include <memory>
#include <string>

#include "controls/containers/scrolling/Orva2HScrollBar.h"
#include "platform/drawing/Bitmap.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/IWindowBackend.h"
#include "platform/forms/InputDriver.h"

#include "RawCairo.h"

using namespace System::Windows::Forms;
using Orva::Qiv::WinForms::Orva2HScrollBar;
using System::Drawing::Color;
using System::Drawing::Size;

namespace {

const Color kWindow = Color::FromArgb(0xef, 0xef, 0xef);
const Color kTrack = Color::FromArgb(0xd9, 0xe0, 0xe8);
const Color kThumb = Color::FromArgb(0x7e, 0x97, 0xb2);
constexpr int kW = 300, kH = 18;

struct BarForm {
    BarForm() {
        WindowBackends::SetCurrent("headless");
        Application::UseManualClock();
        form.SetClientSize(Size(kW, kH));
        form.SetBackColor(kWindow);
        bar = form.Controls().Add(std::make_unique<Orva2HScrollBar>());
        bar->SetBounds(0, 0, kW, kH);
        bar->SetMaximum(300);
        bar->SetLargeChange(100);
        bar->SetValue(60);
        bar->SetBorderRadius(9);
        bar->SetFillColor(kTrack);
        bar->SetThumbColor(kThumb);
        form.Show();
        Application::AdvanceTime(0);
    }
    ~BarForm() { Application::UseRealClock(); }

    Form form;
    Orva2HScrollBar* bar = nullptr;
};

bool Near(Color a, Color b, int tolerance = 6) {
    return std::abs(a.GetR() - b.GetR()) <= tolerance && std::abs(a.GetG() - b.GetG()) <= tolerance &&
           std::abs(a.GetB() - b.GetB()) <= tolerance;
}

// The peer's probes: the window colour in the corner, the track near the
// left end, the thumb in the middle of its third.
std::string CheckPicture(Form& form) {
    auto shot = form.SnapshotBackBuffer();
    std::string failed;
    if (!Near(shot->GetPixel(0, 0), kWindow)) failed += "corner; ";
    if (!Near(shot->GetPixel(40, 9), kTrack)) failed += "track; ";
    if (!Near(shot->GetPixel(110, 9), kThumb)) failed += "thumb; ";
    if (!Near(shot->GetPixel(200, 9), kTrack)) failed += "track after the thumb; ";
    return failed;
}

void C_ScrollBarFormRepaint(benchmark::State& state) {
    BarForm f;
    if (std::string failed = CheckPicture(f.form); !failed.empty()) {
        state.SkipWithError(("picture check failed: " + failed).c_str());
        return;
    }
    for (auto _ : state) {
        f.form.Refresh();
        benchmark::DoNotOptimize(f.form.GetPaintCount());
    }
}

void C_ScrollBarDrawToBitmap(benchmark::State& state) {
    BarForm f;
    System::Drawing::Bitmap bitmap(kW, kH);
    for (auto _ : state) {
        f.bar->DrawToBitmap(bitmap, System::Drawing::Rectangle(0, 0, kW, kH));
        benchmark::DoNotOptimize(bitmap.GetNativeSurface());
    }
}

// Grabs the thumb in its middle and drags it 300 times one pixel on,
// across the track and beyond its end, then lets go.
void Drag_300MovesWithRepaint(benchmark::State& state) {
    BarForm f;
    InputDriver input(f.form);
    for (auto _ : state) {
        f.bar->SetValue(0);
        input.MoveTo(50, 9);
        input.Press();
        for (int i = 1; i <= 300; ++i) input.MoveTo(50 + i, 9);
        input.Release();
    }
    if (f.bar->GetValue() != 300) state.SkipWithError("the drag did not reach the end");
    state.counters["moves"] = benchmark::Counter(300.0 * static_cast<double>(state.iterations()));
}

// ---- raw Cairo baselines -----------------------------------------------------------------

using RawCairo::RoundedPath;
using RawCairo::SetRgb;

void RawPicture(cairo_t* cr, int thumbX) {
    SetRgb(cr, kWindow);
    cairo_paint(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    RoundedPath(cr, 0, 0, kW, kH, 9);
    SetRgb(cr, kTrack);
    cairo_fill(cr);
    RoundedPath(cr, thumbX, 0, 100, kH, 9);
    SetRgb(cr, kThumb);
    cairo_fill(cr);
}

void C_RawCairoScrollBar(benchmark::State& state) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    for (auto _ : state) {
        cairo_t* cr = cairo_create(surface);
        RawPicture(cr, 60);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    }
    cairo_surface_destroy(surface);
}

void Drag_RawCairo300Frames(benchmark::State& state) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    for (auto _ : state) {
        for (int i = 1; i <= 300; ++i) {
            cairo_t* cr = cairo_create(surface);
            RawPicture(cr, std::min(i, kW - 100));
            cairo_destroy(cr);
        }
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    }
    cairo_surface_destroy(surface);
}

}  // namespace

BENCHMARK(C_ScrollBarFormRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(C_ScrollBarDrawToBitmap)->Unit(benchmark::kMicrosecond);
BENCHMARK(C_RawCairoScrollBar)->Unit(benchmark::kMicrosecond);
BENCHMARK(Drag_300MovesWithRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(Drag_RawCairo300Frames)->Unit(benchmark::kMillisecond);
