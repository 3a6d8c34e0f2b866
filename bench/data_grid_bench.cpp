// The data grid and its bound bar, each at 1,000 and at 100,000 rows: none
// of the three paths may grow with the row count beyond the rows' storage.
//
// Paint: the grid invalidated and the form's paint phase run: the headers
// and the ten rows in view of three text columns, the grid's own bars.
// Baseline: the same cells drawn with raw Cairo and Pango (fills, grid
// lines, one Pango layout per cell text) into an image surface of the
// grid's size.
//
// Drag step: one pointer move of a thumb drag of the Orva2VScrollBar bound
// by DataGridViewScrollHelper, then the paint phase: the bar's value
// changes, the binder scrolls the grid to that row and the form repaints
// grid and bar. The pointer moves between two places in the middle of the
// track, so every step scrolls.
//
// Refresh: UpdateScrollBar when nothing changed: placement (already in
// place) and the five values read from the grid and compared with the
// bar's. Baseline: the same reads done by hand.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>

#include "RawCairo.h"
#include "controls/containers/scrolling/DataGridViewScrollHelper.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "platform/drawing/KnownColor.h"
#include "platform/forms/Application.h"
#include "platform/forms/DataGridView.h"
#include "platform/forms/Form.h"
#include "platform/forms/IWindowBackend.h"
#include "platform/forms/InputDriver.h"
#include "platform/forms/VScrollBar.h"

using namespace System::Windows::Forms;
using Orva::Qiv::WinForms::Orva2VScrollBar;
using Orva::Qiv::WinForms::Helpers::DataGridViewScrollHelper;
using System::Drawing::Color;
using System::Drawing::KnownColor;
using System::Drawing::Size;

namespace {

constexpr int kGridWidth = 380;
constexpr int kGridHeight = 260;

struct BoundGrid {
    explicit BoundGrid(int rows) : input(form) {
        WindowBackends::SetCurrent("headless");
        Application::UseManualClock();
        form.SetClientSize(Size(420, 300));
        grid = form.Controls().Add(std::make_unique<DataGridView>());
        grid->SetBounds(10, 10, kGridWidth, kGridHeight);
        grid->Columns().Add("Id", "#");
        grid->Columns().Add("Name", "Name");
        grid->Columns().Add("Amount", "Amount");
        grid->Columns()[0].SetWidth(70);
        for (int i = 0; i < rows; ++i) grid->Rows().Add(i + 1, "Name " + std::to_string(i), (i * 37) % 1000);
        bar = form.Controls().Add(std::make_unique<Orva2VScrollBar>());
        helper = std::make_unique<DataGridViewScrollHelper>(grid, bar, true);
        form.Show();
        Application::AdvanceTime(0);
    }

    Form form;
    InputDriver input;
    DataGridView* grid = nullptr;
    Orva2VScrollBar* bar = nullptr;
    std::unique_ptr<DataGridViewScrollHelper> helper;
};

void BM_GridPaint(benchmark::State& state) {
    BoundGrid f(static_cast<int>(state.range(0)));
    f.grid->SetFirstDisplayedScrollingRowIndex(f.grid->GetRowCount() / 2);
    Application::AdvanceTime(0);
    for (auto _ : state) {
        f.grid->Invalidate();
        Application::AdvanceTime(0);
    }
    state.counters["rows_in_view"] = f.grid->DisplayedRowCount(true);
}
BENCHMARK(BM_GridPaint)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_GridPaintBaseline_RawCairo(benchmark::State& state) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kGridWidth, kGridHeight);
    cairo_t* cr = cairo_create(surface);
    PangoFontDescription* desc = pango_font_description_from_string("Noto Sans 9");
    const int widths[] = {70, 100, 100};
    const Color header = Color::FromKnownColor(KnownColor::Control);
    const Color line = Color::FromKnownColor(KnownColor::ControlDark);
    int row = 500;
    for (auto _ : state) {
        RawCairo::SetRgb(cr, Color::FromKnownColor(KnownColor::AppWorkspace));
        cairo_paint(cr);
        cairo_set_line_width(cr, 1);
        for (int r = -1; r < 11; ++r) {
            int x = 41;
            const int y = 23 + r * 22;
            for (int c = 0; c < 3; ++c) {
                RawCairo::SetRgb(cr, r < 0 ? header : Color::White);
                cairo_rectangle(cr, x, r < 0 ? 0 : y, widths[c], r < 0 ? 23 : 22);
                cairo_fill(cr);
                RawCairo::SetRgb(cr, line);
                cairo_move_to(cr, x + widths[c] - 0.5, y);
                cairo_line_to(cr, x + widths[c] - 0.5, y + 22);
                cairo_move_to(cr, x, y + 21.5);
                cairo_line_to(cr, x + widths[c], y + 21.5);
                cairo_stroke(cr);
                PangoLayout* layout = pango_cairo_create_layout(cr);
                pango_layout_set_font_description(layout, desc);
                const std::string text = r < 0 ? "Amount" : "Name " + std::to_string(row + r);
                pango_layout_set_text(layout, text.c_str(), -1);
                pango_layout_set_width(layout, (widths[c] - 5) * PANGO_SCALE);
                pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
                RawCairo::SetRgb(cr, Color::Black);
                cairo_move_to(cr, x + 2, y + 4);
                pango_cairo_show_layout(cr, layout);
                g_object_unref(layout);
                x += widths[c];
            }
        }
        cairo_surface_flush(surface);
        row = row == 500 ? 501 : 500;
    }
    pango_font_description_free(desc);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_GridPaintBaseline_RawCairo)->Unit(benchmark::kMicrosecond);

void BM_GridBoundBarDragStep(benchmark::State& state) {
    BoundGrid f(static_cast<int>(state.range(0)));
    const System::Drawing::Rectangle b = f.bar->GetBounds();
    const int x = b.X + b.Width / 2;
    f.input.MoveTo(x, b.Y + 3);
    f.input.Press();
    const int middle = b.Y + b.Height / 2;
    bool down = false;
    for (auto _ : state) {
        down = !down;
        f.input.MoveTo(x, middle + (down ? 1 : 0));
        Application::AdvanceTime(0);
    }
    f.input.Release();
    state.counters["first_row"] = f.grid->GetFirstDisplayedScrollingRowIndex();
}
BENCHMARK(BM_GridBoundBarDragStep)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_GridRefreshBarUnchanged(benchmark::State& state) {
    BoundGrid f(static_cast<int>(state.range(0)));
    for (auto _ : state) f.helper->UpdateScrollBar();
}
BENCHMARK(BM_GridRefreshBarUnchanged)->Arg(1000)->Arg(100000);

void BM_GridRefreshBaseline_ReadsOnly(benchmark::State& state) {
    BoundGrid f(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const VScrollBar& own = f.grid->GetVerticalScrollBar();
        const int sum = own.GetMinimum() + f.grid->GetRowCount() + own.GetSmallChange() +
                        f.grid->DisplayedRowCount(true) + f.grid->GetFirstDisplayedScrollingRowIndex();
        const bool same = sum == f.bar->GetMinimum() + f.bar->GetMaximum() + f.bar->GetSmallChange() +
                                     f.bar->GetLargeChange() + f.bar->GetValue();
        benchmark::DoNotOptimize(same);
    }
}
BENCHMARK(BM_GridRefreshBaseline_ReadsOnly)->Arg(1000)->Arg(100000);

}  // namespace
