/*
 * Applies a colour matrix to single colours, to Cairo patterns and to the pixels of image
 * surfaces. MapPattern rebuilds a pattern by its type: solid colours, gradient stops and mesh
 * corners go through the floating-point Map, a texture through MapSurface. The constructor does
 * not test the matrix, so IsPerColorMap has to have accepted it first; Map and AppendKey leave out
 * the terms that check pins down.
 */
#include "platform/drawing/Detail/ColorFilter.h"

#include <algorithm>
#include <cmath>

#include "platform/drawing/Detail/CairoPtr.h"
#include "platform/drawing/Imaging/ColorMatrixFilter.h"

namespace System::Drawing::Detail {

// Rows are inputs (red, green, blue, alpha, constant) and columns outputs. An inversion, with -1
// on the colour diagonal and 1 in row 4, passes; m[3][3] = 0.5 fails because it would scale alpha.
// A NaN in column 3 fails too, as it compares unequal to everything.
bool ColorFilter::IsPerColorMap(const Imaging::ColorMatrix& m) {
    for (int i = 0; i < 5; ++i) {
        if (m[i][3] != (i == 3 ? 1.0f : 0.0f)) return false;
        for (int j = 0; j < 3; ++j)
            if (!std::isfinite(m[i][j])) return false;
    }
    return m[3][0] == 0.0f && m[3][1] == 0.0f && m[3][2] == 0.0f;
}

Color ColorFilter::Map(Color color) const { return Imaging::ColorMatrixFilter::Transform(matrix_, color); }

void ColorFilter::Map(double& r, double& g, double& b) const {
    const Imaging::ColorMatrix& m = matrix_;
    // Results are held back until all three are computed, since each one reads the original r, g
    // and b. With the inversion matrix 0.25 becomes -0.25 + 1 = 0.75.
    double out[3];
    for (int j = 0; j < 3; ++j)
        out[j] = std::clamp(r * m[0][j] + g * m[1][j] + b * m[2][j] + m[4][j], 0.0, 1.0);
    r = out[0];
    g = out[1];
    b = out[2];
}

// The caller owns the result and must destroy it. The source is only read, so a brush's texture
// keeps its own colours. Image formats other than ARGB32 and RGB24 also give null.
cairo_surface_t* ColorFilter::MapSurface(cairo_surface_t* surface) const {
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return nullptr;
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    {
        ContextPtr cr(cairo_create(copy));
        // SOURCE copies pixels with their alpha instead of compositing them; RGB24 has no alpha
        // and arrives opaque.
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr.get(), surface, 0, 0);
        cairo_paint(cr.get());
    }
    // Cairo requires a flush before pixel memory is accessed directly, so pending drawing must
    // land before the filter runs.
    cairo_surface_flush(copy);
    Imaging::ColorMatrixFilter::Apply(copy, matrix_);
    return copy;
}

// Every path hands the caller one reference to destroy. For a pattern type or surface that cannot
// be mapped, it is a further reference to the input itself, so changing the result would then
// change the input.
cairo_pattern_t* ColorFilter::MapPattern(cairo_pattern_t* pattern) const {
    cairo_pattern_t* mapped = nullptr;
    double r = 0, g = 0, b = 0, a = 0;
    switch (cairo_pattern_get_type(pattern)) {
        case CAIRO_PATTERN_TYPE_SOLID:
            cairo_pattern_get_rgba(pattern, &r, &g, &b, &a);
            Map(r, g, b);
            // Returns early because a solid colour looks the same under any matrix, extend or
            // filter.
            return cairo_pattern_create_rgba(r, g, b, a);
        case CAIRO_PATTERN_TYPE_LINEAR:
        case CAIRO_PATTERN_TYPE_RADIAL: {
            double x0 = 0, y0 = 0, r0 = 0, x1 = 0, y1 = 0, r1 = 0;
            if (cairo_pattern_get_type(pattern) == CAIRO_PATTERN_TYPE_LINEAR) {
                cairo_pattern_get_linear_points(pattern, &x0, &y0, &x1, &y1);
                mapped = cairo_pattern_create_linear(x0, y0, x1, y1);
            } else {
                cairo_pattern_get_radial_circles(pattern, &x0, &y0, &r0, &x1, &y1, &r1);
                mapped = cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1);
            }
            int count = 0;
            cairo_pattern_get_color_stop_count(pattern, &count);
            // Stops are added in their existing order, which Cairo keeps for equal offsets. Two
            // stops at 0.5 therefore still make a hard edge with the same colour on each side.
            for (int i = 0; i < count; ++i) {
                double offset = 0;
                cairo_pattern_get_color_stop_rgba(pattern, i, &offset, &r, &g, &b, &a);
                Map(r, g, b);
                cairo_pattern_add_color_stop_rgba(mapped, offset, r, g, b, a);
            }
            break;
        }
        case CAIRO_PATTERN_TYPE_MESH: {
            mapped = cairo_pattern_create_mesh();
            unsigned int count = 0;
            cairo_mesh_pattern_get_patch_count(pattern, &count);
            for (unsigned int p = 0; p < count; ++p) {
                PathPtr path(cairo_mesh_pattern_get_path(pattern, p));
                cairo_mesh_pattern_begin_patch(mapped);
                // header.length counts the header plus its points, 4 for a curve, so each step
                // lands on the next header and e[1] is the first point.
                for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
                    const cairo_path_data_t* e = &path->data[i];
                    switch (e->header.type) {
                        case CAIRO_PATH_MOVE_TO: cairo_mesh_pattern_move_to(mapped, e[1].point.x, e[1].point.y); break;
                        case CAIRO_PATH_LINE_TO: cairo_mesh_pattern_line_to(mapped, e[1].point.x, e[1].point.y); break;
                        case CAIRO_PATH_CURVE_TO:
                            cairo_mesh_pattern_curve_to(mapped, e[1].point.x, e[1].point.y, e[2].point.x,
                                                        e[2].point.y, e[3].point.x, e[3].point.y);
                            break;
                        // Needs no call, as cairo_mesh_pattern_end_patch closes the patch.
                        case CAIRO_PATH_CLOSE_PATH: break;
                    }
                }
                // Control points and corner colours may only be set between begin_patch and
                // end_patch. Without the copied control points Cairo would derive its own from the
                // sides, and a patch with custom inner points would change shape.
                for (unsigned int corner = 0; corner < 4; ++corner) {
                    double x = 0, y = 0;
                    if (cairo_mesh_pattern_get_control_point(pattern, p, corner, &x, &y) == CAIRO_STATUS_SUCCESS)
                        cairo_mesh_pattern_set_control_point(mapped, corner, x, y);
                    cairo_mesh_pattern_get_corner_color_rgba(pattern, p, corner, &r, &g, &b, &a);
                    Map(r, g, b);
                    cairo_mesh_pattern_set_corner_color_rgba(mapped, corner, r, g, b, a);
                }
                cairo_mesh_pattern_end_patch(mapped);
            }
            break;
        }
        case CAIRO_PATTERN_TYPE_SURFACE: {
            cairo_surface_t* surface = nullptr;
            // This surface is borrowed from the pattern and must not be destroyed here. The
            // filtered copy is owned, and the new pattern takes its own reference before
            // SurfaceRef lets go.
            cairo_pattern_get_surface(pattern, &surface);
            SurfaceRef filtered(MapSurface(surface));
            if (!filtered) return cairo_pattern_reference(pattern);
            mapped = cairo_pattern_create_for_surface(filtered.get());
            break;
        }
        default:
            return cairo_pattern_reference(pattern);
    }
    // A new pattern starts with an identity matrix and default extend and filter. Without these
    // copies a transformed gradient or a repeating texture would be painted in the wrong place or
    // only once.
    cairo_matrix_t matrix;
    cairo_pattern_get_matrix(pattern, &matrix);
    cairo_pattern_set_matrix(mapped, &matrix);
    cairo_pattern_set_extend(mapped, cairo_pattern_get_extend(pattern));
    cairo_pattern_set_filter(mapped, cairo_pattern_get_filter(pattern));
    return mapped;
}

void ColorFilter::AppendKey(std::vector<double>& key) const {
    // A marker no brush key holds, then the colour part of the matrix.
    key.push_back(-3.0);
    // Row 3 and column 3 are the same for every accepted matrix, so twelve numbers tell two maps
    // apart: three colour rows and the constant row, three columns each.
    for (int i : {0, 1, 2, 4})
        for (int j = 0; j < 3; ++j) key.push_back(matrix_[i][j]);
}

}  // namespace System::Drawing::Detail
