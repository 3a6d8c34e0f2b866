#pragma once
// What the raw-Cairo baselines of the benchmarks share: a colour as the
// source, and the rounded-rectangle path the peer's programs draw.
#include <cairo.h>

#include <cmath>

#include "platform/drawing/Color.h"

namespace RawCairo {

inline void SetRgb(cairo_t* cr, System::Drawing::Color c) {
    cairo_set_source_rgb(cr, c.GetR() / 255.0, c.GetG() / 255.0, c.GetB() / 255.0);
}

// A closed rounded rectangle as a new sub-path, corners of radius r.
inline void RoundedPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

}  // namespace RawCairo
