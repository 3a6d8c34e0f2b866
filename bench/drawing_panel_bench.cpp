// The peer's case (a) painted through the drawing layer: a 200x100 host
// background, a rounded rectangle of radius 10 filled with a 45-degree linear
// gradient, a 2 px dashed border and a centred 9 pt label. The baseline is the
// same picture drawn with raw Cairo and Pango in the same run, so the ratio
// ours/raw is what the numbers in docs/performance.md compare.
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Drawing2D/GraphicsPath.h"
#include "platform/drawing/Drawing2D/LinearGradientBrush.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/StringFormat.h"

#include "RawCairo.h"

using namespace System::Drawing;
using namespace System::Drawing::Drawing2D;

namespace {

const Color kWindow = Color::FromArgb(0xef, 0xef, 0xef);
const Color kBorder = Color::FromArgb(0x2f, 0x5f, 0x9a);
const Color kTop = Color::FromArgb(0xff, 0xff, 0xff);
const Color kBottom = Color::FromArgb(0x8f, 0xb8, 0xe8);
const Color kText = Color::FromArgb(0x13, 0x23, 0x3a);

GraphicsPath RoundRect(float x, float y, float w, float h, float d) {
    GraphicsPath p;
    p.AddArc(x, y, d, d, 180, 90);
    p.AddArc(x + w - d, y, d, d, 270, 90);
    p.AddArc(x + w - d, y + h - d, d, d, 0, 90);
    p.AddArc(x, y + h - d, d, d, 90, 90);
    p.CloseAllFigures();
    return p;
}

void PanelThroughLayer(benchmark::State& state) {
    Bitmap bitmap(200, 100);
    Font font("Segoe UI", 9.0f);
    StringFormat format;
    format.SetAlignment(StringAlignment::Center);
    format.SetLineAlignment(StringAlignment::Center);
    for (auto _ : state) {
        // One paint: everything but the font and the target is made anew.
        auto g = Graphics::FromImage(bitmap);
        g->Clear(kWindow);
        g->SetSmoothingMode(SmoothingMode::AntiAlias);
        GraphicsPath fillPath = RoundRect(0, 0, 199, 99, 20);
        LinearGradientBrush fill(Rectangle(0, 0, 200, 100), kTop, kBottom, 45.0f);
        g->FillPath(fill, fillPath);
        GraphicsPath borderPath = RoundRect(1, 1, 197, 97, 18);
        Pen pen(kBorder, 2.0f);
        pen.SetDashStyle(DashStyle::Dash);
        g->DrawPath(pen, borderPath);
        SolidBrush text(kText);
        g->DrawString("Hello, panel", font, text, RectangleF(0, 0, 200, 100), &format);
        benchmark::DoNotOptimize(g.get());
    }
}

using RawCairo::RoundedPath;

// Raw Cairo baseline: the same steps, with the label's layout made once.
void PanelRawCairo(benchmark::State& state) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 100);
    cairo_t* scratch = cairo_create(surface);
    PangoFontDescription* desc = pango_font_description_from_string("Noto Sans 9");
    PangoLayout* layout = pango_cairo_create_layout(scratch);
    pango_layout_set_font_description(layout, desc);
    pango_layout_set_text(layout, "Hello, panel", -1);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    for (auto _ : state) {
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 0xef / 255.0, 0xef / 255.0, 0xef / 255.0);
        cairo_paint(cr);
        RoundedPath(cr, 0, 0, 200, 100, 10);
        cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 150, 150);
        cairo_pattern_add_color_stop_rgb(gradient, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(gradient, 1, 0x8f / 255.0, 0xb8 / 255.0, 0xe8 / 255.0);
        cairo_set_source(cr, gradient);
        cairo_fill(cr);
        cairo_pattern_destroy(gradient);
        static const double dash[] = {6, 2};
        RoundedPath(cr, 1, 1, 198, 98, 9);
        cairo_set_source_rgb(cr, 0x2f / 255.0, 0x5f / 255.0, 0x9a / 255.0);
        cairo_set_line_width(cr, 2);
        cairo_set_dash(cr, dash, 2, 0);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0x13 / 255.0, 0x23 / 255.0, 0x3a / 255.0);
        cairo_move_to(cr, std::floor((200 - logical.width) / 2.0), std::floor((100 - logical.height) / 2.0));
        pango_cairo_show_layout(cr, layout);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
    g_object_unref(layout);
    pango_font_description_free(desc);
    cairo_destroy(scratch);
    cairo_surface_destroy(surface);
}

}  // namespace

BENCHMARK(PanelRawCairo)->Unit(benchmark::kMicrosecond);
BENCHMARK(PanelThroughLayer)->Unit(benchmark::kMicrosecond);
