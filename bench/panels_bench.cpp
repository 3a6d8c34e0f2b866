// Repaint of the gradient panel, as close to the peer's case (a) as its
// properties allow: a 200x100 form (window colour #efefef) holding an
// Orva2GradientPanel with a ForwardDiagonal gradient from white to #8fb8e8,
// radius 10, a 2 px dashed #2f5f9a border and a centred 9 pt label drawn by a
// Paint handler. Case (g) puts the same panel at (20, 20) on a 240x140 form
// with its ShadowDecoration on (reach 10, as the peer's blur radius); (g0) is
// the same without the shadow. Each case is timed as a full repaint of the
// form (Refresh: invalidate everything, paint the back buffer) and, for (a),
// as the panel alone rendered with DrawToBitmap.
//
// The baselines are the same pictures drawn straight through Cairo and
// Pango in the same run (the shadow as one cached image); compare ours/raw.
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <memory>
#include <string>

#include "controls/containers/Orva2GradientPanel.h"
#include "foundation/Suite/ShadowDecoration.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/StringFormat.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/IWindowBackend.h"

#include "RawCairo.h"

using namespace System::Windows::Forms;
using Orva::Qiv::WinForms::Orva2GradientPanel;
using System::Drawing::Color;
using System::Drawing::Size;

namespace {

const Color kWindow = Color::FromArgb(0xef, 0xef, 0xef);
const Color kBorder = Color::FromArgb(0x2f, 0x5f, 0x9a);
const Color kTop = Color::FromArgb(0xff, 0xff, 0xff);
const Color kBottom = Color::FromArgb(0x8f, 0xb8, 0xe8);
const Color kText = Color::FromArgb(0x13, 0x23, 0x3a);

// A shown form holding the case's panel; the manual clock lets the shadow
// find its container.
struct PanelForm {
    PanelForm(Size client, System::Drawing::Point at, bool shadow) {
        WindowBackends::SetCurrent("headless");
        Application::UseManualClock();
        form.SetClientSize(client);
        form.SetBackColor(kWindow);
        panel = form.Controls().Add(std::make_unique<Orva2GradientPanel>());
        panel->SetBounds(at.X, at.Y, 200, 100);
        panel->SetFillColor(kTop);
        panel->SetFillColor2(kBottom);
        panel->SetGradientMode(System::Drawing::Drawing2D::LinearGradientMode::ForwardDiagonal);
        panel->SetBorderRadius(10);
        panel->SetBorderColor(kBorder);
        panel->SetBorderThickness(2);
        panel->SetBorderStyle(System::Drawing::Drawing2D::DashStyle::Dash);
        panel->Paint += [this](PaintEventArgs& e) {
            System::Drawing::SolidBrush ink(kText);
            System::Drawing::StringFormat format;
            format.SetAlignment(System::Drawing::StringAlignment::Center);
            format.SetLineAlignment(System::Drawing::StringAlignment::Center);
            e.GetGraphics().DrawString("Hello, panel", font, ink,
                                       System::Drawing::RectangleF(panel->GetClientRectangle()), &format);
        };
        if (shadow) {
            auto s = panel->GetShadowDecoration();
            s->SetShadow(Padding(10));
            s->SetBorderRadius(10);
            s->SetEnabled(true);
        }
        form.Show();
        Application::AdvanceTime(150);  // the shadow's wait, then one paint
    }
    ~PanelForm() { Application::UseRealClock(); }

    System::Drawing::Font font{"Segoe UI", 9.0f};
    Form form;
    Orva2GradientPanel* panel = nullptr;
};

// The peer's probes on the painted form: the corner outside the radius is
// the window colour (without a shadow), light top-left and blue bottom-right,
// a dashed top edge (its fully covered row), text in the middle, dark pixels beside the panel only
// with the shadow.
std::string CheckPicture(Form& form, System::Drawing::Point at, bool shadow) {
    auto shot = form.SnapshotBackBuffer();
    auto px = [&](int x, int y) { return shot->GetPixel(at.X + x, at.Y + y); };
    auto dark = [](Color c) { return c.GetR() + c.GetG() + c.GetB() < 3 * 110; };
    std::string failed;
    if (!shadow && px(0, 0).ToArgb() != kWindow.ToArgb()) failed += "corner; ";
    if (!(px(8, 8).GetR() > px(191, 91).GetR() + 40 && px(191, 91).GetB() > px(191, 91).GetR() + 40))
        failed += "gradient; ";
    int darkCount = 0, n = 0;
    // Row 1: the 2 px pen is centred on y = 1 with pixel centres on integer
    // coordinates, so row 0 is only half covered.
    for (int x = 14; x <= 185; ++x, ++n) darkCount += dark(px(x, 1));
    if (darkCount < n / 4 || darkCount > n * 9 / 10) failed += "dashes; ";
    int text = 0;
    for (int y = 43; y < 57; ++y)
        for (int x = 75; x < 125; ++x) text += dark(px(x, y));
    if (text < 10) failed += "text; ";
    if (at.X >= 3 && (px(-3, 50).GetR() < kWindow.GetR() - 8) != shadow) failed += "shadow; ";
    return failed;
}

void FormRepaint(benchmark::State& state, Size client, System::Drawing::Point at, bool shadow) {
    PanelForm f(client, at, shadow);
    if (std::string failed = CheckPicture(f.form, at, shadow); !failed.empty()) {
        state.SkipWithError(("picture check failed: " + failed).c_str());
        return;
    }
    for (auto _ : state) {
        f.form.Refresh();
        benchmark::DoNotOptimize(f.form.GetPaintCount());
    }
}

void A_PanelFormRepaint(benchmark::State& state) { FormRepaint(state, Size(200, 100), {0, 0}, false); }
void G0_PanelInParentRepaint(benchmark::State& state) { FormRepaint(state, Size(240, 140), {20, 20}, false); }
void G_PanelWithShadowRepaint(benchmark::State& state) { FormRepaint(state, Size(240, 140), {20, 20}, true); }

void A_PanelDrawToBitmap(benchmark::State& state) {
    PanelForm f(Size(200, 100), {0, 0}, false);
    System::Drawing::Bitmap bitmap(200, 100);
    for (auto _ : state) {
        f.panel->DrawToBitmap(bitmap, System::Drawing::Rectangle(0, 0, 200, 100));
        benchmark::DoNotOptimize(bitmap.GetNativeSurface());
    }
}

// ---- raw Cairo baselines -----------------------------------------------------------------

using RawCairo::RoundedPath;
using RawCairo::SetRgb;

struct RawLabel {
    RawLabel() {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        scratch = cairo_create(s);
        cairo_surface_destroy(s);
        desc = pango_font_description_from_string("Noto Sans 9");
        layout = pango_cairo_create_layout(scratch);
        pango_layout_set_font_description(layout, desc);
        pango_layout_set_text(layout, "Hello, panel", -1);
        PangoRectangle logical;
        pango_layout_get_pixel_extents(layout, nullptr, &logical);
        width = logical.width;
        height = logical.height;
    }
    ~RawLabel() {
        g_object_unref(layout);
        pango_font_description_free(desc);
        cairo_destroy(scratch);
    }
    cairo_t* scratch;
    PangoFontDescription* desc;
    PangoLayout* layout;
    int width = 0, height = 0;
};

// What the panel paints, at (x, y): the rounded gradient fill (the diagonal
// runs corner to corner of the widened box), the dashed border inside it,
// the label.
cairo_pattern_t* PanelGradient(double x, double y) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(x - 1, y, x + 201, y + 100);
    cairo_pattern_add_color_stop_rgb(gradient, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(gradient, 1, kBottom.GetR() / 255.0, kBottom.GetG() / 255.0,
                                     kBottom.GetB() / 255.0);
    return gradient;
}

// `cached`: the gradient rendered once into an image of the box (what the
// drawing layer's gradient raster cache does), else a new pattern per paint.
void RawPanel(cairo_t* cr, double x, double y, const RawLabel& label, cairo_surface_t* cached) {
    RoundedPath(cr, x - 0.1, y, 199, 99, 10);
    if (cached) {
        cairo_set_source_surface(cr, cached, x - 1, y);
        cairo_fill(cr);
    } else {
        cairo_pattern_t* gradient = PanelGradient(x, y);
        cairo_set_source(cr, gradient);
        cairo_fill(cr);
        cairo_pattern_destroy(gradient);
    }
    static const double dash[] = {6, 2};
    RoundedPath(cr, x + 0.9 + 0.5, y + 1 + 0.5, 196, 96, 9.5);
    SetRgb(cr, kBorder);
    cairo_set_line_width(cr, 2);
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    SetRgb(cr, kText);
    cairo_move_to(cr, x + std::floor((200 - label.width) / 2.0), y + std::floor((100 - label.height) / 2.0));
    pango_cairo_show_layout(cr, label.layout);
}

void RawCase(benchmark::State& state, int w, int h, double x, double y, bool shadow, bool cacheGradient) {
    RawLabel label;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_t* gradient = nullptr;
    if (cacheGradient) {
        gradient = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 202, 100);
        cairo_t* cr = cairo_create(gradient);
        cairo_pattern_t* p = PanelGradient(1, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        cairo_destroy(cr);
    }
    // The shadow as a ready image, as the decoration caches it.
    cairo_surface_t* cached = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 220, 120);
    {
        cairo_t* cr = cairo_create(cached);
        for (int i = 0; i <= 10; ++i) {
            RoundedPath(cr, i, i, 220 - 2 * i, 120 - 2 * i, 10);
            cairo_set_source_rgba(cr, 0, 0, 0, 30 / 255.0);
            cairo_fill(cr);
        }
        cairo_destroy(cr);
    }
    for (auto _ : state) {
        cairo_t* cr = cairo_create(surface);
        SetRgb(cr, kWindow);
        cairo_paint(cr);
        if (shadow) {
            cairo_set_source_surface(cr, cached, x - 10, y - 10);
            cairo_paint(cr);
        }
        RawPanel(cr, x, y, label, gradient);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
    if (gradient) cairo_surface_destroy(gradient);
    cairo_surface_destroy(cached);
    cairo_surface_destroy(surface);
}

void A_RawCairo(benchmark::State& state) { RawCase(state, 200, 100, 0, 0, false, false); }
void A_RawCairoCachedGradient(benchmark::State& state) { RawCase(state, 200, 100, 0, 0, false, true); }
void G0_RawCairoCachedGradient(benchmark::State& state) { RawCase(state, 240, 140, 20, 20, false, true); }
void G_RawCairoCachedGradientAndShadow(benchmark::State& state) { RawCase(state, 240, 140, 20, 20, true, true); }

}  // namespace

BENCHMARK(A_RawCairo)->Unit(benchmark::kMicrosecond);
BENCHMARK(A_RawCairoCachedGradient)->Unit(benchmark::kMicrosecond);
BENCHMARK(A_PanelFormRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(A_PanelDrawToBitmap)->Unit(benchmark::kMicrosecond);
BENCHMARK(G0_RawCairoCachedGradient)->Unit(benchmark::kMicrosecond);
BENCHMARK(G0_PanelInParentRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(G_RawCairoCachedGradientAndShadow)->Unit(benchmark::kMicrosecond);
BENCHMARK(G_PanelWithShadowRepaint)->Unit(benchmark::kMicrosecond);
