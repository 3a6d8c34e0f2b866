// Repaint of the group box as the peer's case (d): a 300x200 form (window
// colour #efefef) holding an Orva2GroupBox of 300x200 with the caption
// "Hello", radius 6 and a #7b8a9a outline over its white card and 40 px band;
// and repaint of a 200x100 Orva2ShadowPanel (its default surrounding
// shadow) on a form of its size. Each is timed as a full repaint of the form
// (Refresh). The baseline draws the group box's picture straight through
// Cairo and Pango in the same run.
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>

#include "controls/containers/Orva2GroupBox.h"
#include "controls/containers/Orva2ShadowPanel.h"
#include "platform/drawing/Bitmap.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/IWindowBackend.h"

#include "RawCairo.h"

using namespace System::Windows::Forms;
using Orva::Qiv::WinForms::Orva2GroupBox;
using Orva::Qiv::WinForms::Orva2ShadowPanel;
using System::Drawing::Color;
using System::Drawing::Size;

namespace {

const Color kWindow = Color::FromArgb(0xef, 0xef, 0xef);
const Color kBorder = Color::FromArgb(0x7b, 0x8a, 0x9a);
const Color kBand = Color::FromArgb(213, 218, 223);
const Color kText = Color::FromArgb(0x13, 0x23, 0x3a);

struct CardForm {
    explicit CardForm(Size client) {
        WindowBackends::SetCurrent("headless");
        Application::UseManualClock();
        form.SetClientSize(client);
        form.SetBackColor(kWindow);
    }
    ~CardForm() { Application::UseRealClock(); }
    void Show() {
        form.Show();
        Application::AdvanceTime(0);
    }
    Form form;
};

// The peer's probes: window colour at the corner, a white body, the band at
// the right, dark caption text at the left of the band.
std::string CheckGroupBox(Form& form) {
    auto shot = form.SnapshotBackBuffer();
    std::string failed;
    if (shot->GetPixel(0, 0).ToArgb() != kWindow.ToArgb()) failed += "corner; ";
    if (shot->GetPixel(150, 150).ToArgb() != Color::White.ToArgb()) failed += "body; ";
    if (shot->GetPixel(250, 14).ToArgb() != kBand.ToArgb()) failed += "band; ";
    int dark = 0;
    for (int y = 2; y < 38; ++y)
        for (int x = 4; x < 54; ++x) {
            Color c = shot->GetPixel(x, y);
            dark += c.GetR() + c.GetG() + c.GetB() < 3 * 110;
        }
    if (dark < 8) failed += "text; ";
    return failed;
}

void D_GroupBoxFormRepaint(benchmark::State& state) {
    CardForm f(Size(300, 200));
    auto* box = f.form.Controls().Add(std::make_unique<Orva2GroupBox>());
    box->SetText("Hello");
    box->SetBorderRadius(6);
    box->SetBorderColor(kBorder);
    box->SetForeColor(kText);
    f.Show();
    if (std::string failed = CheckGroupBox(f.form); !failed.empty()) {
        state.SkipWithError(("picture check failed: " + failed).c_str());
        return;
    }
    for (auto _ : state) {
        f.form.Refresh();
        benchmark::DoNotOptimize(f.form.GetPaintCount());
    }
}

void ShadowPanelFormRepaint(benchmark::State& state) {
    CardForm f(Size(200, 100));
    auto* panel = f.form.Controls().Add(std::make_unique<Orva2ShadowPanel>());
    panel->SetBounds(0, 0, 200, 100);
    f.Show();
    for (auto _ : state) {
        f.form.Refresh();
        benchmark::DoNotOptimize(f.form.GetPaintCount());
    }
}

// What the group box paints, straight through Cairo and Pango: the rounded
// white card, its top band clipped to the card, the 1 px outline, the
// caption.
void D_RawCairo(benchmark::State& state) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 300, 200);
    PangoFontDescription* desc = pango_font_description_from_string("Noto Sans 9");
    for (auto _ : state) {
        cairo_t* cr = cairo_create(surface);
        RawCairo::SetRgb(cr, kWindow);
        cairo_paint(cr);
        RawCairo::RoundedPath(cr, -0.1, 0, 299, 199, 6);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        RawCairo::SetRgb(cr, kBand);
        cairo_rectangle(cr, 0, 0, 300, 40);
        cairo_fill(cr);
        cairo_restore(cr);
        RawCairo::RoundedPath(cr, 0.5, 0.5, 298, 198, 5.5);
        RawCairo::SetRgb(cr, kBorder);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        PangoLayout* layout = pango_cairo_create_layout(cr);
        pango_layout_set_font_description(layout, desc);
        pango_layout_set_text(layout, "Hello", -1);
        PangoRectangle logical;
        pango_layout_get_pixel_extents(layout, nullptr, &logical);
        RawCairo::SetRgb(cr, kText);
        cairo_move_to(cr, 10, (40 - logical.height) / 2);
        pango_cairo_show_layout(cr, layout);
        g_object_unref(layout);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
    pango_font_description_free(desc);
    cairo_surface_destroy(surface);
}

}  // namespace

BENCHMARK(D_RawCairo)->Unit(benchmark::kMicrosecond);
BENCHMARK(D_GroupBoxFormRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShadowPanelFormRepaint)->Unit(benchmark::kMicrosecond);
