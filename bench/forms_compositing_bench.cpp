// A full repaint of a 1000x800 form holding 100 panels of 96x76 in a 10x10
// grid (2 px from each cell's corner), each panel painting the peer's case (a):
// a rounded rectangle of radius 10 filled with a 45-degree gradient, a 2 px
// dashed border and a centred 9 pt label ("Item 1" ... "Item 100").
//
//   FormRepaint      the forms layer: Refresh() of the shown form, so the
//                    compositor paints the form's background, then every
//                    panel through WM_PAINT (its background, then OnPaint)
//                    with a graphics of its own, clipped to its bounds.
//   PanelsDirect     the baseline: the same 100 panel paints drawn through
//                    the drawing layer straight into one bitmap, translated
//                    to each cell, with no forms layer at all.
//   PanelsRawCairo   the peer's raw-Cairo floor of its case (f), so that the
//                    numbers can be set beside the peer's run.
//
// FormRepaint / PanelsDirect is the compositing overhead. The max_diff
// counter of FormRepaint is the largest channel difference between the two
// pictures (0: the forms layer adds time, not pixels).
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Drawing2D/GraphicsPath.h"
#include "platform/drawing/Drawing2D/LinearGradientBrush.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/GraphicsStateGuard.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/StringFormat.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/IWindowBackend.h"
#include "platform/forms/Panel.h"

#include "RawCairo.h"

using namespace System::Drawing;
using namespace System::Drawing::Drawing2D;
using namespace System::Windows::Forms;

namespace {

const Color kWindow = Color::FromArgb(0xef, 0xef, 0xef);
const Color kBorder = Color::FromArgb(0x2f, 0x5f, 0x9a);
const Color kTop = Color::FromArgb(0xff, 0xff, 0xff);
const Color kBottom = Color::FromArgb(0x8f, 0xb8, 0xe8);
const Color kText = Color::FromArgb(0x13, 0x23, 0x3a);

constexpr int kFormWidth = 1000, kFormHeight = 800;
constexpr int kPanelWidth = 96, kPanelHeight = 76;

Point CellOrigin(int index) { return Point((index % 10) * 100 + 2, (index / 10) * 80 + 2); }
std::string Label(int index) { return "Item " + std::to_string(index + 1); }

GraphicsPath RoundRect(float x, float y, float w, float h, float d) {
    GraphicsPath p;
    p.AddArc(x, y, d, d, 180, 90);
    p.AddArc(x + w - d, y, d, d, 270, 90);
    p.AddArc(x + w - d, y + h - d, d, d, 0, 90);
    p.AddArc(x, y + h - d, d, d, 90, 90);
    p.CloseAllFigures();
    return p;
}

// One panel's own paint, in its client coordinates: what a control's OnPaint
// does, making its brushes, pens and paths anew each time.
void PaintCaseA(Graphics& g, int w, int h, const std::string& text, const Font& font, const StringFormat& format) {
    g.SetSmoothingMode(SmoothingMode::AntiAlias);
    GraphicsPath fillPath = RoundRect(0, 0, float(w - 1), float(h - 1), 20);
    LinearGradientBrush fill(Rectangle(0, 0, w, h), kTop, kBottom, 45.0f);
    g.FillPath(fill, fillPath);
    GraphicsPath borderPath = RoundRect(1, 1, float(w - 3), float(h - 3), 18);
    Pen pen(kBorder, 2.0f);
    pen.SetDashStyle(DashStyle::Dash);
    g.DrawPath(pen, borderPath);
    SolidBrush brush(kText);
    g.DrawString(text, font, brush, RectangleF(0, 0, float(w), float(h)), &format);
}

struct Resources {
    Font font{"Segoe UI", 9.0f};
    StringFormat format;
    Resources() {
        format.SetAlignment(StringAlignment::Center);
        format.SetLineAlignment(StringAlignment::Center);
    }
};

class CaseAPanel : public Panel {
public:
    CaseAPanel(std::string text, const Resources& res) : text_(std::move(text)), res_(res) {
        SetStyle(ControlStyles::UserPaint | ControlStyles::ResizeRedraw | ControlStyles::OptimizedDoubleBuffer |
                     ControlStyles::AllPaintingInWmPaint,
                 true);
    }

protected:
    void OnPaint(PaintEventArgs& e) override {
        PaintCaseA(e.GetGraphics(), GetWidth(), GetHeight(), text_, res_.font, res_.format);
        Panel::OnPaint(e);
    }

private:
    std::string text_;
    const Resources& res_;
};

// The form of the benchmark, shown on the headless back end.
struct GridForm {
    Resources res;
    Form form;
    GridForm() {
        WindowBackends::SetCurrent("headless");
        form.SetClientSize(Size(kFormWidth, kFormHeight));
        form.SetBackColor(kWindow);
        form.SuspendLayout();
        for (int i = 0; i < 100; ++i) {
            auto* p = form.Controls().Add(std::make_unique<CaseAPanel>(Label(i), res));
            p->SetBounds(Rectangle(CellOrigin(i), Size(kPanelWidth, kPanelHeight)));
        }
        form.ResumeLayout(false);
        form.Show();
        Application::DoEvents();
    }
};

void PaintDirect(Bitmap& bitmap, const Resources& res) {
    auto g = Graphics::FromImage(bitmap);
    g->Clear(kWindow);
    for (int i = 0; i < 100; ++i) {
        GraphicsStateGuard guard(*g);
        Point o = CellOrigin(i);
        g->TranslateTransform(float(o.X), float(o.Y));
        PaintCaseA(*g, kPanelWidth, kPanelHeight, Label(i), res.font, res.format);
    }
}

int MaxChannelDifference(const Bitmap& a, const Bitmap& b) {
    int worst = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x) {
            Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            worst = std::max({worst, std::abs(p.GetA() - q.GetA()), std::abs(p.GetR() - q.GetR()),
                              std::abs(p.GetG() - q.GetG()), std::abs(p.GetB() - q.GetB())});
        }
    return worst;
}

void FormRepaint(benchmark::State& state) {
    GridForm grid;
    for (auto _ : state) {
        grid.form.Refresh();
        benchmark::DoNotOptimize(grid.form.GetPaintCount());
    }
    // The picture must be the baseline's.
    Bitmap direct(kFormWidth, kFormHeight);
    PaintDirect(direct, grid.res);
    auto shot = grid.form.SnapshotBackBuffer();
    state.counters["max_diff"] = MaxChannelDifference(*shot, direct);
}

void PanelsDirect(benchmark::State& state) {
    Resources res;
    Bitmap bitmap(kFormWidth, kFormHeight);
    for (auto _ : state) {
        PaintDirect(bitmap, res);
        benchmark::DoNotOptimize(bitmap.GetNativeSurface());
    }
}

using RawCairo::RoundedPath;

// The peer's floor: cairo and pango with the layouts made once.
void PanelsRawCairo(benchmark::State& state) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kFormWidth, kFormHeight);
    cairo_t* scratch = cairo_create(surface);
    PangoFontDescription* desc = pango_font_description_from_string("Noto Sans 9");
    struct Layout {
        PangoLayout* layout;
        int w, h;
    };
    std::vector<Layout> layouts;
    for (int i = 0; i < 100; ++i) {
        PangoLayout* l = pango_cairo_create_layout(scratch);
        pango_layout_set_font_description(l, desc);
        pango_layout_set_text(l, Label(i).c_str(), -1);
        PangoRectangle logical;
        pango_layout_get_pixel_extents(l, nullptr, &logical);
        layouts.push_back({l, logical.width, logical.height});
    }
    static const double dash[] = {6, 2};
    for (auto _ : state) {
        cairo_t* cr = cairo_create(surface);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(cr, 0xef / 255.0, 0xef / 255.0, 0xef / 255.0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        for (int i = 0; i < 100; ++i) {
            Point o = CellOrigin(i);
            cairo_save(cr);
            cairo_translate(cr, o.X, o.Y);
            RoundedPath(cr, 0, 0, kPanelWidth, kPanelHeight, 10);
            cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0.75 * kPanelWidth, 1.5 * kPanelHeight);
            cairo_pattern_add_color_stop_rgb(gradient, 0, 1, 1, 1);
            cairo_pattern_add_color_stop_rgb(gradient, 1, 0x8f / 255.0, 0xb8 / 255.0, 0xe8 / 255.0);
            cairo_set_source(cr, gradient);
            cairo_fill(cr);
            cairo_pattern_destroy(gradient);
            RoundedPath(cr, 1, 1, kPanelWidth - 2, kPanelHeight - 2, 9);
            cairo_set_source_rgb(cr, 0x2f / 255.0, 0x5f / 255.0, 0x9a / 255.0);
            cairo_set_line_width(cr, 2);
            cairo_set_dash(cr, dash, 2, 0);
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
            cairo_set_source_rgb(cr, 0x13 / 255.0, 0x23 / 255.0, 0x3a / 255.0);
            const Layout& l = layouts[static_cast<std::size_t>(i)];
            cairo_move_to(cr, std::floor((kPanelWidth - l.w) / 2.0), std::floor((kPanelHeight - l.h) / 2.0));
            pango_cairo_show_layout(cr, l.layout);
            cairo_restore(cr);
        }
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
    for (Layout& l : layouts) g_object_unref(l.layout);
    pango_font_description_free(desc);
    cairo_destroy(scratch);
    cairo_surface_destroy(surface);
}

}  // namespace

BENCHMARK(PanelsRawCairo)->Unit(benchmark::kMicrosecond);
BENCHMARK(PanelsDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK(FormRepaint)->Unit(benchmark::kMicrosecond);
