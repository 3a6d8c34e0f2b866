// Repaint of the tab control, as close to the peer's case (e) as its
// properties allow: a 400x300 form holding a 400x300 Orva2TabControl with
// its menu along the top, three pages "General", "Advanced" and "About"
// (white), 100 x 28 buttons with their captions in 9 pt, the first page
// selected. Timed as a full repaint of the form (Refresh: invalidate
// everything, paint the back buffer) and as the control alone rendered with
// DrawToBitmap; also with the menu on the left.
//
// The baseline is the same picture drawn straight through Cairo and Pango in
// the same run: the band, the page area, each button's fill and 4-pixel
// bar, the centred captions. Compare ours/raw.
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <memory>
#include <string>

#include "controls/containers/Orva2TabControl.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Font.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/IWindowBackend.h"

#include "RawCairo.h"

using namespace System::Windows::Forms;
using Orva::Qiv::WinForms::Orva2TabControl;
using Orva::Qiv::WinForms::TabMenuOrientation;
using System::Drawing::Color;
using System::Drawing::Size;

namespace {

constexpr int kW = 400, kH = 300, kButtonW = 100, kButtonH = 28;
const char* const kNames[] = {"General", "Advanced", "About"};
const Color kBand = Color::FromArgb(33, 42, 57);
const Color kSelected = Color::FromArgb(29, 37, 49);
const Color kBlue = Color::FromArgb(76, 132, 255);
const Color kIdleText = Color::FromArgb(156, 160, 167);

struct TabForm {
    explicit TabForm(TabMenuOrientation orientation = TabMenuOrientation::HorizontalTop) {
        WindowBackends::SetCurrent("headless");
        Application::UseManualClock();
        form.SetClientSize(Size(kW, kH));
        tabs = form.Controls().Add(std::make_unique<Orva2TabControl>());
        tabs->SetBounds(0, 0, kW, kH);
        tabs->SetTabMenuOrientation(orientation);
        tabs->SetTabButtonSize(Size(kButtonW, kButtonH));
        const System::Drawing::Font font("Segoe UI", 9.0f);
        for (auto state : {tabs->GetTabButtonIdleState(), tabs->GetTabButtonHoverState(),
                           tabs->GetTabButtonSelectedState()})
            state->SetFont(font);
        for (const char* name : kNames) tabs->GetTabPages().Add(name)->SetBackColor(Color::White);
        form.Show();
        Application::AdvanceTime(20);
    }
    ~TabForm() { Application::UseRealClock(); }

    Form form;
    Orva2TabControl* tabs = nullptr;
};

// Probes on the painted form: the white page, the selected button with its
// blue bar, an idle button in the band's colour, light caption pixels.
std::string CheckPicture(Form& form) {
    auto shot = form.SnapshotBackBuffer();
    std::string failed;
    if (shot->GetPixel(200, 200).ToArgb() != Color::White.ToArgb()) failed += "page; ";
    if (shot->GetPixel(5, 5).ToArgb() != kSelected.ToArgb()) failed += "selected; ";
    if (shot->GetPixel(50, kButtonH - 2).ToArgb() != kBlue.ToArgb()) failed += "bar; ";
    if (shot->GetPixel(105, 5).ToArgb() != kBand.ToArgb()) failed += "idle; ";
    int text = 0;
    for (int y = 4; y < kButtonH - 4; ++y)
        for (int x = 0; x < 3 * kButtonW; ++x) text += shot->GetPixel(x, y).GetR() > 120;
    if (text < 30) failed += "text; ";
    return failed;
}

void FormRepaint(benchmark::State& state, TabMenuOrientation orientation) {
    TabForm f(orientation);
    if (orientation == TabMenuOrientation::HorizontalTop) {
        if (std::string failed = CheckPicture(f.form); !failed.empty()) {
            state.SkipWithError(("picture check failed: " + failed).c_str());
            return;
        }
    }
    for (auto _ : state) {
        f.form.Refresh();
        benchmark::DoNotOptimize(f.form.GetPaintCount());
    }
}

void B_TabFormRepaint(benchmark::State& state) { FormRepaint(state, TabMenuOrientation::HorizontalTop); }
void B_TabLeftFormRepaint(benchmark::State& state) { FormRepaint(state, TabMenuOrientation::VerticalLeft); }

void B_TabDrawToBitmap(benchmark::State& state) {
    TabForm f;
    System::Drawing::Bitmap bitmap(kW, kH);
    for (auto _ : state) {
        f.tabs->DrawToBitmap(bitmap, System::Drawing::Rectangle(0, 0, kW, kH));
        benchmark::DoNotOptimize(bitmap.GetNativeSurface());
    }
}

// ---- raw Cairo baseline ---------------------------------------------------------------------

using RawCairo::SetRgb;

void B_RawCairo(benchmark::State& state) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* scratch = cairo_create(s);
    cairo_surface_destroy(s);
    PangoFontDescription* desc = pango_font_description_from_string("Noto Sans 9");
    PangoLayout* layouts[3];
    PangoRectangle logical[3];
    for (int i = 0; i < 3; ++i) {
        layouts[i] = pango_cairo_create_layout(scratch);
        pango_layout_set_font_description(layouts[i], desc);
        pango_layout_set_text(layouts[i], kNames[i], -1);
        pango_layout_get_pixel_extents(layouts[i], nullptr, &logical[i]);
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    for (auto _ : state) {
        cairo_t* cr = cairo_create(surface);
        SetRgb(cr, Color::FromArgb(240, 240, 240));
        cairo_paint(cr);
        SetRgb(cr, kBand);
        cairo_rectangle(cr, 0, 0, kW, kButtonH);
        cairo_fill(cr);
        SetRgb(cr, Color::White);
        cairo_rectangle(cr, 0, kButtonH, kW, kH - kButtonH);
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i) {
            const bool selected = i == 0;
            SetRgb(cr, selected ? kSelected : kBand);
            cairo_rectangle(cr, i * kButtonW, 0, kButtonW, kButtonH);
            cairo_fill(cr);
            SetRgb(cr, selected ? kBlue : kBand);
            cairo_rectangle(cr, i * kButtonW, kButtonH - 4, kButtonW, 4);
            cairo_fill(cr);
            SetRgb(cr, selected ? Color::White : kIdleText);
            cairo_move_to(cr, i * kButtonW + std::floor((kButtonW - logical[i].width) / 2.0),
                          std::floor((kButtonH - logical[i].height) / 2.0));
            pango_cairo_show_layout(cr, layouts[i]);
        }
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
    cairo_surface_destroy(surface);
    for (PangoLayout* l : layouts) g_object_unref(l);
    pango_font_description_free(desc);
    cairo_destroy(scratch);
}

}  // namespace

BENCHMARK(B_RawCairo)->Unit(benchmark::kMicrosecond);
BENCHMARK(B_TabFormRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(B_TabDrawToBitmap)->Unit(benchmark::kMicrosecond);
BENCHMARK(B_TabLeftFormRepaint)->Unit(benchmark::kMicrosecond);
