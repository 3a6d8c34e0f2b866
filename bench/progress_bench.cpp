// Repaint of the linear progress bar, as close to the peer's case (b) as its
// properties allow: a 300x30 form (window colour #efefef) holding an
// Orva2ProgressBar with radius 10, track #e3e8ee, a 1 px #7b8a9a border, a
// horizontal gradient progress from #6fb0ff to #1f5fb8 at 50% and its
// percentage text ("50%", 9 pt, #13233a). Timed as a full repaint of the form
// (Refresh: invalidate everything, paint the back buffer) and as the bar alone
// rendered with DrawToBitmap; also disabled (the greyed face) and square.
// The marquee tick (the timer moves the block, the paint phase repaints the
// bar) is timed enabled, disabled and hidden: a disabled marquee keeps
// moving and should cost no more than an enabled one, a hidden one paints
// nothing.
//
// The baseline is the same picture drawn straight through Cairo and Pango in
// the same run: the rounded track, the rounded progress part filled from a
// gradient over the whole track and clipped to the track's outline, the
// border, the centred text. Compare ours/raw.
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "controls/containers/Orva2ProgressBar.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Font.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/IWindowBackend.h"
#include "platform/forms/ProgressBarStyle.h"

#include "RawCairo.h"

using namespace System::Windows::Forms;
using Orva::Qiv::WinForms::Orva2ProgressBar;
using System::Drawing::Color;
using System::Drawing::Size;

namespace {

const Color kWindow = Color::FromArgb(0xef, 0xef, 0xef);
const Color kTrack = Color::FromArgb(0xe3, 0xe8, 0xee);
const Color kTrackBorder = Color::FromArgb(0x7b, 0x8a, 0x9a);
const Color kStart = Color::FromArgb(0x6f, 0xb0, 0xff);
const Color kEnd = Color::FromArgb(0x1f, 0x5f, 0xb8);
const Color kText = Color::FromArgb(0x13, 0x23, 0x3a);
constexpr int kW = 300, kH = 30;

struct BarForm {
    explicit BarForm(int radius = 10, bool enabled = true) {
        WindowBackends::SetCurrent("headless");
        Application::UseManualClock();
        form.SetClientSize(Size(kW, kH));
        form.SetBackColor(kWindow);
        bar = form.Controls().Add(std::make_unique<Orva2ProgressBar>());
        bar->SetBounds(0, 0, kW, kH);
        bar->SetBorderRadius(radius);
        bar->SetFillColor(kTrack);
        bar->SetBorderColor(kTrackBorder);
        bar->SetBorderThickness(1);
        bar->SetProgressColor(kStart);
        bar->SetProgressColor2(kEnd);
        bar->SetValue(50);
        bar->SetShowText(true);
        bar->SetForeColor(kText);
        bar->SetFont(System::Drawing::Font("Segoe UI", 9.0f));
        bar->SetEnabled(enabled);
        form.Show();
        Application::AdvanceTime(20);
    }
    ~BarForm() { Application::UseRealClock(); }

    Form form;
    Orva2ProgressBar* bar = nullptr;
};

// The peer's probes on the painted form: the corner outside the radius is
// the window colour (when rounded), blue progress at 20%, no blue at 83%,
// text in the middle.
std::string CheckPicture(Form& form, bool rounded) {
    auto shot = form.SnapshotBackBuffer();
    auto blueish = [](Color c) { return c.GetB() > c.GetR() + 60; };
    auto dark = [](Color c) { return c.GetR() + c.GetG() + c.GetB() < 3 * 110; };
    std::string failed;
    if (rounded && shot->GetPixel(0, 0).ToArgb() != kWindow.ToArgb()) failed += "corner; ";
    if (!blueish(shot->GetPixel(60, 15))) failed += "progress; ";
    if (blueish(shot->GetPixel(250, 15))) failed += "track; ";
    int text = 0;
    for (int y = 8; y < 22; ++y)
        for (int x = 135; x < 165; ++x) text += dark(shot->GetPixel(x, y));
    if (text < 8) failed += "text; ";
    return failed;
}

void FormRepaint(benchmark::State& state, int radius, bool enabled) {
    BarForm f(radius, enabled);
    if (enabled) {
        if (std::string failed = CheckPicture(f.form, radius > 0); !failed.empty()) {
            state.SkipWithError(("picture check failed: " + failed).c_str());
            return;
        }
    }
    for (auto _ : state) {
        f.form.Refresh();
        benchmark::DoNotOptimize(f.form.GetPaintCount());
    }
}

void B_ProgressFormRepaint(benchmark::State& state) { FormRepaint(state, 10, true); }
void B_ProgressSquareFormRepaint(benchmark::State& state) { FormRepaint(state, 0, true); }
void B_ProgressDisabledFormRepaint(benchmark::State& state) { FormRepaint(state, 10, false); }

enum class Marquee { Enabled, Disabled, Hidden, VerticalGradient };

// The bar's marquee timer interval, and the ticks of one round of the
// block (2 px a tick from just outside the start, a 230 px block, to the far
// end of the 300 px bar). A tick's cost depends on where the block is, so
// the ticks are timed over whole rounds.
constexpr int kMarqueeInterval = 20;
constexpr int kMarqueeRound = (kW + 230) / 2;

void MarqueeTick(benchmark::State& state, Marquee kind) {
    BarForm f;
    f.bar->SetStyle(ProgressBarStyle::Marquee);
    // Disabled after the marquee has started: it keeps moving.
    if (kind == Marquee::Disabled) f.bar->SetEnabled(false);
    if (kind == Marquee::Hidden) f.bar->SetVisible(false);
    // A gradient down the bar: every row one colour, so the moving block is
    // filled from one raster of the brush (see GradientCache.h).
    if (kind == Marquee::VerticalGradient)
        f.bar->SetGradientMode(System::Drawing::Drawing2D::LinearGradientMode::Vertical);
    Application::AdvanceTime(kMarqueeInterval);
    const std::uint64_t painted = f.form.GetPaintCount();
    for (auto _ : state) Application::AdvanceTime(kMarqueeInterval);
    const std::uint64_t paints = f.form.GetPaintCount() - painted;
    if (kind == Marquee::Hidden ? paints != 0 : paints < std::uint64_t(state.iterations()))
        state.SkipWithError("a tick painted when it should not, or did not paint when it should");
}

void B_ProgressMarqueeTick(benchmark::State& state) { MarqueeTick(state, Marquee::Enabled); }
void B_ProgressDisabledMarqueeTick(benchmark::State& state) { MarqueeTick(state, Marquee::Disabled); }
void B_ProgressHiddenMarqueeTick(benchmark::State& state) { MarqueeTick(state, Marquee::Hidden); }
void B_ProgressVerticalMarqueeTick(benchmark::State& state) { MarqueeTick(state, Marquee::VerticalGradient); }

void B_ProgressDrawToBitmap(benchmark::State& state) {
    BarForm f;
    System::Drawing::Bitmap bitmap(kW, kH);
    for (auto _ : state) {
        f.bar->DrawToBitmap(bitmap, System::Drawing::Rectangle(0, 0, kW, kH));
        benchmark::DoNotOptimize(bitmap.GetNativeSurface());
    }
}

// ---- raw Cairo baseline ---------------------------------------------------------------------

using RawCairo::RoundedPath;
using RawCairo::SetRgb;

void RawBar(benchmark::State& state, bool cacheGradient) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* scratch = cairo_create(s);
    cairo_surface_destroy(s);
    PangoFontDescription* desc = pango_font_description_from_string("Noto Sans 9");
    PangoLayout* layout = pango_cairo_create_layout(scratch);
    pango_layout_set_font_description(layout, desc);
    pango_layout_set_text(layout, "50%", -1);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);

    auto gradient = [] {
        cairo_pattern_t* g = cairo_pattern_create_linear(-1, 0, kW + 1, 0);
        cairo_pattern_add_color_stop_rgb(g, 0, kStart.GetR() / 255.0, kStart.GetG() / 255.0, kStart.GetB() / 255.0);
        cairo_pattern_add_color_stop_rgb(g, 1, kEnd.GetR() / 255.0, kEnd.GetG() / 255.0, kEnd.GetB() / 255.0);
        return g;
    };
    cairo_surface_t* cached = nullptr;
    if (cacheGradient) {
        cached = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
        cairo_t* cr = cairo_create(cached);
        cairo_pattern_t* g = gradient();
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        cairo_destroy(cr);
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    for (auto _ : state) {
        cairo_t* cr = cairo_create(surface);
        SetRgb(cr, kWindow);
        cairo_paint(cr);
        RoundedPath(cr, -0.1 + 0.5, 0.5, kW - 1, kH - 1, 10);
        SetRgb(cr, kTrack);
        cairo_fill_preserve(cr);
        // The part, rounded at both ends, cut by the track's outline.
        cairo_save(cr);
        cairo_clip(cr);
        RoundedPath(cr, -0.1 + 0.5, 0.5, kW / 2 - 1, kH - 1, 10);
        cairo_pattern_t* g = nullptr;
        if (cached) {
            cairo_set_source_surface(cr, cached, 0, 0);
        } else {
            g = gradient();
            cairo_set_source(cr, g);
        }
        cairo_fill(cr);
        if (g) cairo_pattern_destroy(g);
        cairo_restore(cr);
        RoundedPath(cr, 1, 1, kW - 2, kH - 2, 9.5);
        SetRgb(cr, kTrackBorder);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        SetRgb(cr, kText);
        cairo_move_to(cr, std::floor((kW - logical.width) / 2.0), std::floor((kH - logical.height) / 2.0));
        pango_cairo_show_layout(cr, layout);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
    cairo_surface_destroy(surface);
    if (cached) cairo_surface_destroy(cached);
    g_object_unref(layout);
    pango_font_description_free(desc);
    cairo_destroy(scratch);
}

void B_RawCairo(benchmark::State& state) { RawBar(state, false); }
void B_RawCairoCachedGradient(benchmark::State& state) { RawBar(state, true); }

}  // namespace

BENCHMARK(B_RawCairo)->Unit(benchmark::kMicrosecond);
BENCHMARK(B_RawCairoCachedGradient)->Unit(benchmark::kMicrosecond);
BENCHMARK(B_ProgressFormRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(B_ProgressDrawToBitmap)->Unit(benchmark::kMicrosecond);
BENCHMARK(B_ProgressSquareFormRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(B_ProgressDisabledFormRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(B_ProgressMarqueeTick)->Unit(benchmark::kMicrosecond)->Iterations(4 * kMarqueeRound);
BENCHMARK(B_ProgressDisabledMarqueeTick)->Unit(benchmark::kMicrosecond)->Iterations(4 * kMarqueeRound);
BENCHMARK(B_ProgressHiddenMarqueeTick)->Unit(benchmark::kMicrosecond)->Iterations(4 * kMarqueeRound);
BENCHMARK(B_ProgressVerticalMarqueeTick)->Unit(benchmark::kMicrosecond)->Iterations(4 * kMarqueeRound);
