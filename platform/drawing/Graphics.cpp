// Graphics on Cairo with the platform's pixel conventions (see Graphics.h).
#include "platform/drawing/Graphics.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/drawing/Brush.h"
#include "platform/drawing/Detail/CairoPtr.h"
#include "platform/drawing/Detail/ColorFilter.h"
#include "platform/drawing/Detail/MaskBlend.h"
#include "platform/drawing/Drawing2D/GradientCache.h"
#include "platform/drawing/Drawing2D/GraphicsPath.h"
#include "platform/drawing/Drawing2D/LinearGradientBrush.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/Imaging/ColorMatrix.h"
#include "platform/drawing/Imaging/ImageAttributes.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/TextureBrush.h"
#include "platform/system/Exception.h"

namespace System::Drawing {

using namespace Drawing2D;

struct Graphics::SavedState {
    std::uint64_t id;
    Matrix transform;
    Region clip;
    SmoothingMode smoothing;
    PixelOffsetMode pixelOffset;
    CompositingQuality compositingQuality;
    CompositingMode compositingMode;
    InterpolationMode interpolation;
    Text::TextRenderingHint textHint;
    int textContrast;
    GraphicsUnit pageUnit;
    float pageScale;
    Point renderingOrigin;
    std::shared_ptr<const Detail::ColorFilter> colorFilter;
};

namespace {

cairo_matrix_t ToCairo(const Matrix& m) {
    auto e = m.ToCairoOrder();
    cairo_matrix_t c;
    cairo_matrix_init(&c, e[0], e[1], e[2], e[3], e[4], e[5]);
    return c;
}

double UnitToPixels(GraphicsUnit unit) {
    switch (unit) {
        case GraphicsUnit::Point: return 96.0 / 72.0;
        case GraphicsUnit::Inch: return 96.0;
        case GraphicsUnit::Document: return 96.0 / 300.0;
        case GraphicsUnit::Millimeter: return 96.0 / 25.4;
        default: return 1.0;
    }
}

bool HasHalfPixelOffset(PixelOffsetMode mode) {
    return !(mode == PixelOffsetMode::Half || mode == PixelOffsetMode::HighQuality);
}

cairo_line_cap_t CairoCap(LineCap cap) {
    switch (cap) {
        case LineCap::Square: return CAIRO_LINE_CAP_SQUARE;
        case LineCap::Round: return CAIRO_LINE_CAP_ROUND;
        default: return CAIRO_LINE_CAP_BUTT;
    }
}

bool IsPlainCap(LineCap cap) { return cap == LineCap::Flat || cap == LineCap::Square || cap == LineCap::Round; }

std::vector<PointF> ToF(const std::vector<Point>& pts) {
    std::vector<PointF> r;
    r.reserve(pts.size());
    for (auto& p : pts) r.push_back(PointF(p));
    return r;
}


// Moves a device-space path by (-originX, -originY) and appends it to a
// cache key: each element's type, then its points.
void MovePathToOrigin(cairo_path_t& path, int originX, int originY, std::vector<double>& key) {
    for (int i = 0; i < path.num_data; i += path.data[i].header.length) {
        cairo_path_data_t* e = &path.data[i];
        key.push_back(double(e->header.type) - 100.0);
        for (int k = 1; k < e->header.length; ++k) {
            e[k].point.x -= originX;
            e[k].point.y -= originY;
            key.push_back(e[k].point.x);
            key.push_back(e[k].point.y);
        }
    }
}

// What is kept with a coverage mask, found once when it is made: the part
// of it that holds any coverage (compositing walks only that part: a
// stroke's mask has a margin for its joins that is mostly empty), and how
// far left and right the shape's edges reach, in mask pixels.
struct MaskInfo {
    int x = 0, y = 0, width = 0, height = 0;
    double shapeLeft = 0, shapeRight = 0;
};
const cairo_user_data_key_t kMaskInfoKey{};

void RecordMaskInfo(cairo_surface_t* mask, double shapeLeft, double shapeRight) {
    cairo_surface_flush(mask);
    const unsigned char* data = cairo_image_surface_get_data(mask);
    const int w = cairo_image_surface_get_width(mask), h = cairo_image_surface_get_height(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    int x1 = w, y1 = h, x2 = 0, y2 = 0;
    for (int y = 0; data && y < h; ++y) {
        const unsigned char* row = data + std::ptrdiff_t(y) * stride;
        int first = 0;
        while (first < w && row[first] == 0) ++first;
        if (first == w) continue;
        int last = w - 1;
        while (row[last] == 0) --last;
        x1 = std::min(x1, first);
        x2 = std::max(x2, last + 1);
        y1 = std::min(y1, y);
        y2 = y + 1;
    }
    auto* info = new MaskInfo{x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1), shapeLeft, shapeRight};
    if (cairo_surface_set_user_data(mask, &kMaskInfoKey, info, [](void* p) { delete static_cast<MaskInfo*>(p); }) !=
        CAIRO_STATUS_SUCCESS)
        delete info;
}

const MaskInfo* MaskInfoOf(cairo_surface_t* mask) {
    return static_cast<const MaskInfo*>(cairo_surface_get_user_data(mask, &kMaskInfoKey));
}

// The target of cr and its clip as one whole-pixel rectangle in the
// target's pixels, cut to the target; false unless the target is an image
// surface without device scale at a whole-pixel device offset and the clip
// is one whole-pixel rectangle (no clip: the whole surface).
struct PixelClip {
    cairo_surface_t* target = nullptr;
    int offsetX = 0, offsetY = 0;  // device space to surface pixels
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

bool GetPixelClip(cairo_t* cr, PixelClip& clip) {
    cairo_surface_t* target = cairo_get_group_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    double sx = 1, sy = 1, ox = 0, oy = 0;
    cairo_surface_get_device_scale(target, &sx, &sy);
    cairo_surface_get_device_offset(target, &ox, &oy);
    if (sx != 1 || sy != 1 || ox != std::floor(ox) || oy != std::floor(oy)) return false;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    cairo_set_matrix(cr, &m);
    bool ok = list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles == 1;
    if (ok) {
        const cairo_rectangle_t& r = list->rectangles[0];
        ok = r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.width == std::floor(r.width) &&
             r.height == std::floor(r.height);
        if (ok) {
            clip.target = target;
            clip.offsetX = int(ox);
            clip.offsetY = int(oy);
            clip.x1 = std::max(0, int(r.x + ox));
            clip.y1 = std::max(0, int(r.y + oy));
            clip.x2 = std::min(cairo_image_surface_get_width(target), int(r.x + ox + r.width));
            clip.y2 = std::min(cairo_image_surface_get_height(target), int(r.y + oy + r.height));
        }
    }
    cairo_rectangle_list_destroy(list);
    return ok;
}

// Blends an opaque colour through an A8 mask whose pixel (0, 0) is device
// pixel (originX, originY) straight into the clip's image target, inside
// the clip. Returns false, touching nothing, unless the target holds 32-bit
// pixels.
bool BlendOpaqueThroughMask(const PixelClip& clip, cairo_surface_t* mask, int originX, int originY, Color color) {
    cairo_surface_t* target = clip.target;
    const cairo_format_t format = cairo_image_surface_get_format(target);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return false;
    const MaskInfo& covered = *MaskInfoOf(mask);
    // The mask's place in surface pixels, and the part of it to walk.
    const int mx = originX + clip.offsetX, my = originY + clip.offsetY;
    const int x1 = std::max(clip.x1, mx + covered.x), y1 = std::max(clip.y1, my + covered.y);
    const int x2 = std::min(clip.x2, mx + covered.x + covered.width);
    const int y2 = std::min(clip.y2, my + covered.y + covered.height);
    const std::uint32_t pixel = 0xff000000u | std::uint32_t(color.GetR()) << 16 | std::uint32_t(color.GetG()) << 8 |
                                std::uint32_t(color.GetB());
    // The mask was flushed when it was made and is only read here (several
    // threads may share it).
    cairo_surface_flush(target);
    unsigned char* dst = cairo_image_surface_get_data(target);
    const unsigned char* cov = cairo_image_surface_get_data(mask);
    if (!dst || !cov) return false;
    if (x1 >= x2 || y1 >= y2) return true;
    const int dstStride = cairo_image_surface_get_stride(target), covStride = cairo_image_surface_get_stride(mask);
    // The blend rounds as Cairo's direct opaque fill does (see MaskBlend.h).
    for (int y = y1; y < y2; ++y)
        Detail::BlendOpaqueRow(reinterpret_cast<std::uint32_t*>(dst + std::ptrdiff_t(y) * dstStride) + x1,
                               cov + std::ptrdiff_t(y - my) * covStride + (x1 - mx), x2 - x1, pixel);
    cairo_surface_mark_dirty_rectangle(target, x1, y1, x2 - x1, y2 - y1);
    return true;
}

// Composites color through the cached coverage mask for key, whose pixel
// (0, 0) is device pixel (originX, originY). The second time the key is
// seen the mask is made: setUp puts the path and the rasterisation settings
// on a context of the new A8 surface, which is then filled (or stroked) in
// opaque black. Returns false, drawing nothing and leaving the path in
// place, when the caller draws directly instead: the first time, or when
// the target or its clip is not one Graphics can match.
//
// Cairo cuts a shape's edges at the left and right sides of the clip (and
// of the surface) where the shape crosses them, and rasterises a pixel row
// in which an edge starts or ends a little differently from one in which
// none does. So a shape that reaches past a vertical side of the clip comes
// from a second mask, made under those sides and keyed with them (shared by
// repaints under the same clip, such as a control's border at its bounds).
// Top and bottom sides only move edge ends to whole rows, which changes no
// pixel: a band across a shape shares the shape's own mask.
bool CompositeThroughCoverageMask(cairo_t* cr, GradientCache::Key& key, int originX, int originY, Color color,
                                  bool sourceSet, bool stroke, const std::function<void(cairo_t*)>& setUp) {
    GradientCache& cache = GradientCache::CoverageMasks();
    const int maskWidth = key.rect.width, maskHeight = key.rect.height;
    auto make = [&](int cutLeft, int cutRight) {
        return [&, cutLeft, cutRight](cairo_t* c) {
            if (cutLeft > 0 || cutRight < maskWidth) {
                cairo_rectangle(c, cutLeft, 0, cutRight - cutLeft, maskHeight);
                cairo_clip(c);
            }
            setUp(c);
            // The reach of the shape's edges (for a stroke taken in the
            // pen's space, so the corners are mapped back to device space).
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (stroke)
                cairo_stroke_extents(c, &x1, &y1, &x2, &y2);
            else
                cairo_fill_extents(c, &x1, &y1, &x2, &y2);
            double left = HUGE_VAL, right = -HUGE_VAL;
            for (double px : {x1, x2})
                for (double py : {y1, y2}) {
                    double dx = px, dy = py;
                    cairo_user_to_device(c, &dx, &dy);
                    left = std::min(left, dx);
                    right = std::max(right, dx);
                }
            cairo_set_source_rgba(c, 0, 0, 0, 1);
            if (stroke)
                cairo_stroke(c);
            else
                cairo_fill(c);
            RecordMaskInfo(cairo_get_target(c), left, right);
        };
    };
    Detail::SurfaceRef mask(cache.GetIfRepeated(key, make(0, maskWidth)));
    if (!mask || !MaskInfoOf(mask.get())) return false;
    PixelClip clip;
    if (!GetPixelClip(cr, clip)) return false;
    // The clip's sides in the mask's pixels.
    const int cutLeft = std::clamp(clip.x1 - clip.offsetX - originX, 0, maskWidth);
    const int cutRight = std::clamp(clip.x2 - clip.offsetX - originX, cutLeft, maskWidth);
    const MaskInfo& whole = *MaskInfoOf(mask.get());
    if ((whole.shapeLeft < cutLeft || whole.shapeRight > cutRight) && whole.width > 0) {
        key.data.insert(key.data.begin(), {-2.0, double(cutLeft), double(cutRight)});
        mask.reset(cache.GetIfRepeated(key, make(cutLeft, cutRight)));
        if (!mask || !MaskInfoOf(mask.get())) return false;
    }
    if (!sourceSet && color.GetA() == 255) {
        // An opaque colour is blended here with the rounding of Cairo's
        // direct opaque fill (a mask composite rounds edge pixels one level
        // differently).
        if (!BlendOpaqueThroughMask(clip, mask.get(), originX, originY, color)) return false;
        cairo_new_path(cr);
        return true;
    }
    cairo_new_path(cr);
    Detail::CairoSaveGuard guard(cr);
    cairo_identity_matrix(cr);
    if (!sourceSet)
        cairo_set_source_rgba(cr, color.GetR() / 255.0, color.GetG() / 255.0, color.GetB() / 255.0,
                              color.GetA() / 255.0);
    cairo_mask_surface(cr, mask.get(), originX, originY);
    return true;
}

// The current path of cr in device space with its extents (rounded out to
// whole pixels); false when Cairo cannot give it.
bool CopyDevicePath(cairo_t* cr, Detail::PathPtr& path, double& x1, double& y1, double& x2, double& y2) {
    cairo_matrix_t userToDevice;
    cairo_get_matrix(cr, &userToDevice);
    cairo_identity_matrix(cr);
    path.reset(cairo_copy_path(cr));
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_set_matrix(cr, &userToDevice);
    if (path->status != CAIRO_STATUS_SUCCESS) return false;
    x1 = std::floor(x1);
    y1 = std::floor(y1);
    x2 = std::ceil(x2);
    y2 = std::ceil(y2);
    return true;
}

bool InMaskSizeRange(double x1, double y1, double x2, double y2) {
    const std::int64_t pixels = x2 > x1 && y2 > y1 ? std::int64_t(x2 - x1) * std::int64_t(y2 - y1) : 0;
    return pixels >= GradientCache::MinPixels && pixels <= GradientCache::MaxPixels;
}

// Fills the current path of cr (antialiased, with curves) in color through
// a cached A8 coverage mask (see GradientCache.h). Returns false, leaving
// the path in place, when the fill is drawn directly instead: the cache is
// off, the path has no curves (Cairo's own fill of straight edges is fast)
// or is outside the size range, or it is the first time the path is seen.
bool FillFromCoverageMask(cairo_t* cr, Color color, bool sourceSet) {
    if (!GradientCache::CoverageMasks().IsEnabled()) return false;
    const cairo_antialias_t aa = cairo_get_antialias(cr);
    if (aa == CAIRO_ANTIALIAS_NONE) return false;
    Detail::PathPtr path;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!CopyDevicePath(cr, path, x1, y1, x2, y2)) return false;
    bool curved = false;
    for (int i = 0; i < path->num_data && !curved; i += path->data[i].header.length)
        curved = path->data[i].header.type == CAIRO_PATH_CURVE_TO;
    if (!curved || !InMaskSizeRange(x1, y1, x2, y2)) return false;
    // The whole path's extents, not cut to the clip: the mask does not
    // depend on the clip, so partial repaints of the same shape share it.
    const int originX = int(x1), originY = int(y1);
    GradientCache::Key key;
    key.format = CAIRO_FORMAT_A8;
    key.rect = {0, 0, int(x2 - x1), int(y2 - y1)};
    const cairo_fill_rule_t rule = cairo_get_fill_rule(cr);
    const double tolerance = cairo_get_tolerance(cr);
    key.data.reserve(8 + std::size_t(path->num_data) * 2);
    key.data.insert(key.data.end(), {double(rule), double(aa), tolerance});
    MovePathToOrigin(*path, originX, originY, key.data);
    return CompositeThroughCoverageMask(cr, key, originX, originY, color, sourceSet, false, [&](cairo_t* c) {
        // The same device path and rasterisation settings as a direct fill.
        cairo_append_path(c, path.get());
        cairo_set_fill_rule(c, rule);
        cairo_set_antialias(c, aa);
        cairo_set_tolerance(c, tolerance);
    });
}

// Whether Cairo strokes the device path as a polygon (as it does fills):
// any curve or any segment that is neither horizontal nor vertical.
// Rectilinear paths take Cairo's box stroker, which is fast already and
// rounds its coverage its own way, so they are stroked directly.
bool StrokesAsPolygon(const cairo_path_t& path) {
    double cx = 0, cy = 0, sx = 0, sy = 0;
    for (int i = 0; i < path.num_data; i += path.data[i].header.length) {
        const cairo_path_data_t* e = &path.data[i];
        switch (e->header.type) {
            case CAIRO_PATH_MOVE_TO:
                cx = sx = e[1].point.x;
                cy = sy = e[1].point.y;
                break;
            case CAIRO_PATH_LINE_TO:
                if (e[1].point.x != cx && e[1].point.y != cy) return true;
                cx = e[1].point.x;
                cy = e[1].point.y;
                break;
            case CAIRO_PATH_CURVE_TO:
                return true;
            case CAIRO_PATH_CLOSE_PATH:
                if (sx != cx && sy != cy) return true;
                cx = sx;
                cy = sy;
                break;
        }
    }
    return false;
}

// Strokes the current path of cr, with the stroke style set on cr, in color
// through a cached A8 coverage mask, like FillFromCoverageMask. The key holds
// what decides the stroke's pixels: the device path moved to the mask's
// origin, the linear part of the transform the pen geometry is taken in,
// line width, joins, miter limit, caps, the dash lengths and offset
// as Cairo has them, antialiasing and tolerance. The mask covers the path's
// extents grown by the farthest a join or cap can reach, in whole pixels,
// so that whole-pixel moves keep the same key. Returns false, leaving the
// path in place, when the stroke is drawn directly: the cache is off, the
// stroke is aliased, its transform is not a uniform scale and rotation, the
// path is rectilinear, the size is out of range, or it is the first time.
bool StrokeFromCoverageMask(cairo_t* cr, Color color) {
    if (!GradientCache::CoverageMasks().IsEnabled()) return false;
    const cairo_antialias_t aa = cairo_get_antialias(cr);
    if (aa == CAIRO_ANTIALIAS_NONE) return false;
    const double width = cairo_get_line_width(cr);
    if (!(width > 0) || !std::isfinite(width)) return false;
    cairo_matrix_t ctm;
    cairo_get_matrix(cr, &ctm);
    // A uniform scale (with rotation or reflection): the pen stays round, so
    // its reach is the half width times that scale.
    const double colX = ctm.xx * ctm.xx + ctm.yx * ctm.yx, colY = ctm.xy * ctm.xy + ctm.yy * ctm.yy;
    const double dot = ctm.xx * ctm.xy + ctm.yx * ctm.yy;
    if (!(colX > 0) || std::fabs(colX - colY) > 1e-9 * colX || std::fabs(dot) > 1e-9 * colX) return false;
    Detail::PathPtr path;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!CopyDevicePath(cr, path, x1, y1, x2, y2) || !StrokesAsPolygon(*path)) return false;
    const cairo_line_join_t join = cairo_get_line_join(cr);
    const cairo_line_cap_t cap = cairo_get_line_cap(cr);
    const double miterLimit = cairo_get_miter_limit(cr);
    // A miter reaches at most miterLimit half widths from its corner, a
    // square cap the half diagonal, everything else a half width.
    double reach = 1.0;
    if (join == CAIRO_LINE_JOIN_MITER) reach = std::max(reach, miterLimit);
    if (cap == CAIRO_LINE_CAP_SQUARE) reach = std::max(reach, std::sqrt(2.0));
    const double grow = std::ceil(width / 2.0 * std::sqrt(colX) * reach) + 2.0;
    if (!(grow < 1e6)) return false;
    x1 -= grow;
    y1 -= grow;
    x2 += grow;
    y2 += grow;
    if (!InMaskSizeRange(x1, y1, x2, y2)) return false;
    const int originX = int(x1), originY = int(y1);
    // Cairo's stroker takes only distances through the transform (the pen's
    // shape, dash lengths): the path is already in device space, so the
    // translation plays no part, and leaving it out lets moved strokes (and
    // hairlines, stroked in device space) share a mask.
    ctm.x0 = 0;
    ctm.y0 = 0;
    const int dashCount = cairo_get_dash_count(cr);
    std::vector<double> dashes(std::size_t(std::max(0, dashCount)));
    double dashOffset = 0;
    if (dashCount > 0) cairo_get_dash(cr, dashes.data(), &dashOffset);
    const double tolerance = cairo_get_tolerance(cr);
    GradientCache::Key key;
    key.format = CAIRO_FORMAT_A8;
    key.rect = {0, 0, int(x2 - x1), int(y2 - y1)};
    auto& d = key.data;
    d.reserve(16 + dashes.size() + std::size_t(path->num_data) * 2);
    // -1 first: no fill key starts with it (they start with the fill rule).
    d.insert(d.end(), {-1.0, double(aa), tolerance, width, double(join), miterLimit, double(cap), ctm.xx, ctm.yx,
                       ctm.xy, ctm.yy, dashOffset, double(dashCount)});
    d.insert(d.end(), dashes.begin(), dashes.end());
    MovePathToOrigin(*path, originX, originY, d);
    return CompositeThroughCoverageMask(cr, key, originX, originY, color, false, true, [&](cairo_t* c) {
        // The same device path, pen geometry and rasterisation settings as
        // a direct stroke, moved by whole pixels.
        cairo_append_path(c, path.get());
        cairo_set_matrix(c, &ctm);
        cairo_set_line_width(c, width);
        cairo_set_line_join(c, join);
        cairo_set_miter_limit(c, miterLimit);
        cairo_set_line_cap(c, cap);
        if (dashCount > 0) cairo_set_dash(c, dashes.data(), dashCount, dashOffset);
        cairo_set_antialias(c, aa);
        cairo_set_tolerance(c, tolerance);
    });
}

}  // namespace

// ---------------------------------------------------------------- lifetime

std::unique_ptr<Graphics> Graphics::FromImage(Image& image) {
    cairo_surface_t* s = image.GetNativeSurface();
    if (!s) throw ArgumentException("Parameter is not valid.");
    return std::unique_ptr<Graphics>(new Graphics(s, Point(0, 0), nullptr));
}

std::unique_ptr<Graphics> Graphics::FromNativeSurface(cairo_surface_t* surface, Point origin, const Rectangle* clip) {
    if (!surface) throw ArgumentNullException("surface");
    return std::unique_ptr<Graphics>(new Graphics(surface, origin, clip));
}

Graphics::Graphics(cairo_surface_t* surface, Point origin, const Rectangle* clip)
    : surface_(cairo_surface_reference(surface)), origin_(origin) {
    cr_ = cairo_create(surface_);
    double x1, y1, x2, y2;
    cairo_clip_extents(cr_, &x1, &y1, &x2, &y2);
    surfaceWidth_ = int(x2);
    surfaceHeight_ = int(y2);
    if (clip) {
        hasNativeClip_ = true;
        nativeClip_ = *clip;
    }
    ApplyAntialias();
    ApplyClip();
}

Graphics::~Graphics() {
    cairo_destroy(cr_);
    cairo_surface_flush(surface_);
    cairo_surface_destroy(surface_);
}

void Graphics::Flush() { cairo_surface_flush(surface_); }

// ---------------------------------------------------------------- settings

void Graphics::SetSmoothingMode(SmoothingMode mode) {
    if (mode == SmoothingMode::Invalid || int(mode) < -1 || int(mode) > 4)
        throw ArgumentException("Parameter is not valid.");
    SmoothingMode_ = mode;
    ApplyAntialias();
}

void Graphics::SetPixelOffsetMode(PixelOffsetMode mode) {
    if (mode == PixelOffsetMode::Invalid || int(mode) < -1 || int(mode) > 4)
        throw ArgumentException("Parameter is not valid.");
    PixelOffsetMode_ = mode;
    ApplyMatrix();
}

void Graphics::SetCompositingQuality(CompositingQuality q) {
    if (q == CompositingQuality::Invalid || int(q) < -1 || int(q) > 4) throw ArgumentException("Parameter is not valid.");
    CompositingQuality_ = q;
}

void Graphics::SetCompositingMode(CompositingMode mode) {
    if (int(mode) < 0 || int(mode) > 1) throw ArgumentException("Parameter is not valid.");
    CompositingMode_ = mode;
    cairo_set_operator(cr_, mode == CompositingMode::SourceCopy ? CAIRO_OPERATOR_SOURCE : CAIRO_OPERATOR_OVER);
}

void Graphics::SetInterpolationMode(InterpolationMode mode) {
    if (mode == InterpolationMode::Invalid || int(mode) < -1 || int(mode) > 7)
        throw ArgumentException("Parameter is not valid.");
    InterpolationMode_ = mode;
}

void Graphics::SetTextRenderingHint(Text::TextRenderingHint hint) {
    if (int(hint) < 0 || int(hint) > 5) throw ArgumentException("Parameter is not valid.");
    TextRenderingHint_ = hint;
}

void Graphics::SetPageUnit(GraphicsUnit unit) {
    if (unit == GraphicsUnit::World || int(unit) < 0 || int(unit) > 6) throw ArgumentException("Parameter is not valid.");
    PageUnit_ = unit;
    ApplyMatrix();
}

void Graphics::SetPageScale(float scale) {
    if (!(scale > 0.0f) || !std::isfinite(scale)) throw ArgumentException("Parameter is not valid.");
    PageScale_ = scale;
    ApplyMatrix();
}

PointF Graphics::GetPixelOffset() const {
    return HasHalfPixelOffset(PixelOffsetMode_) ? PointF(0.5f, 0.5f) : PointF(0.0f, 0.0f);
}

void Graphics::ApplyAntialias() {
    bool aa = SmoothingMode_ == SmoothingMode::AntiAlias || SmoothingMode_ == SmoothingMode::HighQuality;
    cairo_set_antialias(cr_, aa ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}

Matrix Graphics::PageMatrix() const {
    float f = float(UnitToPixels(PageUnit_) * PageScale_);
    return Matrix(f, 0, 0, f, 0, 0);
}

Matrix Graphics::DeviceMatrix() const {
    Matrix m = Transform_;
    m.Multiply(PageMatrix(), MatrixOrder::Append);
    return m;
}

void Graphics::ApplyMatrix() {
    // world * page, then origin and pixel offset in double precision.
    cairo_matrix_t m = ToCairo(DeviceMatrix());
    double off = HasHalfPixelOffset(PixelOffsetMode_) ? 0.5 : 0.0;
    m.x0 += origin_.X + off;
    m.y0 += origin_.Y + off;
    if (std::isfinite(m.xx) && std::isfinite(m.yy) && cairo_matrix_invert(&m) == CAIRO_STATUS_SUCCESS) {
        cairo_matrix_invert(&m);
        cairo_set_matrix(cr_, &m);
    } else {
        // A singular transform draws nothing; keep Cairo's context valid.
        cairo_matrix_t zero;
        cairo_matrix_init_scale(&zero, 1e-12, 1e-12);
        cairo_set_matrix(cr_, &zero);
    }
}

RectangleF Graphics::DeviceLimit() const {
    return RectangleF(float(-origin_.X), float(-origin_.Y), float(surfaceWidth_), float(surfaceHeight_));
}

void Graphics::ApplyClip() {
    cairo_reset_clip(cr_);
    cairo_identity_matrix(cr_);
    cairo_translate(cr_, origin_.X, origin_.Y);
    if (hasNativeClip_) {
        cairo_antialias_t aa = cairo_get_antialias(cr_);
        cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
        cairo_new_path(cr_);
        cairo_rectangle(cr_, nativeClip_.X, nativeClip_.Y, nativeClip_.Width, nativeClip_.Height);
        cairo_clip(cr_);
        cairo_set_antialias(cr_, aa);
    }
    clip_.ApplyClip(cr_, DeviceLimit());
    cairo_new_path(cr_);
    ApplyMatrix();
}

// ---------------------------------------------------------------- transforms

void Graphics::SetTransform(const Matrix& matrix) {
    Transform_ = matrix;
    ApplyMatrix();
}

void Graphics::ResetTransform() {
    Transform_.Reset();
    ApplyMatrix();
}

void Graphics::MultiplyTransform(const Matrix& matrix, MatrixOrder order) {
    Transform_.Multiply(matrix, order);
    ApplyMatrix();
}

void Graphics::TranslateTransform(float dx, float dy, MatrixOrder order) {
    Transform_.Translate(dx, dy, order);
    ApplyMatrix();
}

void Graphics::ScaleTransform(float sx, float sy, MatrixOrder order) {
    Transform_.Scale(sx, sy, order);
    ApplyMatrix();
}

void Graphics::RotateTransform(float angle, MatrixOrder order) {
    Transform_.Rotate(angle, order);
    ApplyMatrix();
}

void Graphics::TransformPoints(CoordinateSpace destSpace, CoordinateSpace srcSpace, std::vector<PointF>& points) const {
    if (destSpace == srcSpace) return;
    auto toDevice = [&](CoordinateSpace from) {
        Matrix m;
        if (from == CoordinateSpace::World) m = Transform_;
        if (from != CoordinateSpace::Device) m.Multiply(PageMatrix(), MatrixOrder::Append);
        return m;
    };
    Matrix m = toDevice(srcSpace);
    Matrix back = toDevice(destSpace);
    if (!back.IsInvertible()) return;
    back.Invert();
    m.Multiply(back, MatrixOrder::Append);
    m.TransformPoints(points);
}

void Graphics::TransformPoints(CoordinateSpace destSpace, CoordinateSpace srcSpace, std::vector<Point>& points) const {
    std::vector<PointF> f = ToF(points);
    TransformPoints(destSpace, srcSpace, f);
    for (std::size_t i = 0; i < points.size(); ++i) points[i] = Point::Round(f[i]);
}

// ---------------------------------------------------------------- clipping

void Graphics::CombineClip(Region deviceRegion, CombineMode mode) {
    if (int(mode) < 0 || int(mode) > 5) throw ArgumentException("Parameter is not valid.");
    if (mode == CombineMode::Replace)
        clip_ = std::move(deviceRegion);
    else
        clip_.Combine(deviceRegion, mode);
    ApplyClip();
}

void Graphics::SetClip(const Rectangle& rect, CombineMode mode) { SetClip(RectangleF(rect), mode); }

void Graphics::SetClip(const RectangleF& rect, CombineMode mode) {
    Region r(rect);
    r.Transform(DeviceMatrix());
    CombineClip(std::move(r), mode);
}

void Graphics::SetClip(const GraphicsPath& path, CombineMode mode) {
    Region r(path);
    r.Transform(DeviceMatrix());
    CombineClip(std::move(r), mode);
}

void Graphics::SetClip(const Region& region, CombineMode mode) {
    Region r(region);
    r.Transform(DeviceMatrix());
    CombineClip(std::move(r), mode);
}

void Graphics::SetClip(const Graphics& g, CombineMode mode) { CombineClip(g.clip_, mode); }

void Graphics::IntersectClip(const Rectangle& rect) { SetClip(RectangleF(rect), CombineMode::Intersect); }
void Graphics::IntersectClip(const RectangleF& rect) { SetClip(rect, CombineMode::Intersect); }
void Graphics::IntersectClip(const Region& region) { SetClip(region, CombineMode::Intersect); }
void Graphics::ExcludeClip(const Rectangle& rect) { SetClip(RectangleF(rect), CombineMode::Exclude); }
void Graphics::ExcludeClip(const Region& region) { SetClip(region, CombineMode::Exclude); }

void Graphics::ResetClip() {
    clip_ = Region();
    ApplyClip();
}

void Graphics::TranslateClip(float dx, float dy) {
    PointF d = DeviceMatrix().TransformVector(PointF(dx, dy));
    clip_.Translate(d.X, d.Y);
    ApplyClip();
}

Region Graphics::GetClip() const {
    Region r(clip_);
    Matrix inv = DeviceMatrix();
    if (inv.IsInvertible() && !inv.IsIdentity()) {
        inv.Invert();
        r.Transform(inv);
    }
    return r;
}

RectangleF Graphics::GetClipBounds() const { return GetClip().GetBounds(); }

RectangleF Graphics::GetVisibleClipBounds() const {
    Region r(clip_);
    r.Intersect(DeviceLimit());
    if (hasNativeClip_) r.Intersect(RectangleF(nativeClip_));
    Matrix inv = DeviceMatrix();
    if (inv.IsInvertible() && !inv.IsIdentity()) {
        inv.Invert();
        r.Transform(inv);
    }
    return r.GetBounds();
}

bool Graphics::IsClipEmpty() const { return clip_.IsEmpty(); }

bool Graphics::IsVisibleClipEmpty() const {
    Region r(clip_);
    r.Intersect(DeviceLimit());
    if (hasNativeClip_) r.Intersect(RectangleF(nativeClip_));
    return r.IsEmpty();
}

bool Graphics::IsVisible(PointF p) const {
    PointF d = DeviceMatrix().TransformPoint(p);
    if (!DeviceLimit().Contains(d)) return false;
    if (hasNativeClip_ && !RectangleF(nativeClip_).Contains(d)) return false;
    return clip_.IsVisible(d);
}

bool Graphics::IsVisible(const RectangleF& rect) const {
    Region r(rect);
    r.Transform(DeviceMatrix());
    r.Intersect(clip_);
    r.Intersect(DeviceLimit());
    if (hasNativeClip_) r.Intersect(RectangleF(nativeClip_));
    return !r.IsEmpty();
}

// ---------------------------------------------------------------- state

Drawing2D::GraphicsState Graphics::Save() {
    std::uint64_t id = nextStateId_++;
    saved_.push_back({id, Transform_, clip_, SmoothingMode_, PixelOffsetMode_, CompositingQuality_, CompositingMode_,
                      InterpolationMode_, TextRenderingHint_, TextContrast_, PageUnit_, PageScale_, RenderingOrigin_,
                      colorFilter_});
    return Drawing2D::GraphicsState(id);
}

void Graphics::Restore(const Drawing2D::GraphicsState& state) {
    auto it = std::find_if(saved_.begin(), saved_.end(), [&](const SavedState& s) { return s.id == state.Id(); });
    if (it == saved_.end()) return;
    Transform_ = it->transform;
    // The context's clip follows clip_ (every change applies it): a clip
    // left as it was saved needs only the transform put back.
    const bool clipKept = clip_.IsCopyOf(it->clip);
    clip_ = it->clip;
    SmoothingMode_ = it->smoothing;
    PixelOffsetMode_ = it->pixelOffset;
    CompositingQuality_ = it->compositingQuality;
    CompositingMode_ = it->compositingMode;
    InterpolationMode_ = it->interpolation;
    TextRenderingHint_ = it->textHint;
    TextContrast_ = it->textContrast;
    PageUnit_ = it->pageUnit;
    PageScale_ = it->pageScale;
    RenderingOrigin_ = it->renderingOrigin;
    colorFilter_ = it->colorFilter;
    saved_.erase(it, saved_.end());
    ApplyAntialias();
    cairo_set_operator(cr_, CompositingMode_ == CompositingMode::SourceCopy ? CAIRO_OPERATOR_SOURCE : CAIRO_OPERATOR_OVER);
    if (clipKept) {
        cairo_new_path(cr_);
        ApplyMatrix();
    } else {
        ApplyClip();
    }
}

// ---------------------------------------------------------------- colour filter

void Graphics::SetColorFilter(const Imaging::ColorMatrix& matrix) {
    if (!Detail::ColorFilter::IsPerColorMap(matrix)) throw ArgumentException("Parameter is not valid.");
    colorFilter_ = matrix.IsIdentity() ? nullptr : std::make_shared<const Detail::ColorFilter>(matrix);
}

void Graphics::ResetColorFilter() { colorFilter_.reset(); }

Imaging::ColorMatrix Graphics::GetColorFilter() const {
    return colorFilter_ ? colorFilter_->GetMatrix() : Imaging::ColorMatrix();
}

Color Graphics::MapColor(Color color) const { return colorFilter_ ? colorFilter_->Map(color) : color; }

cairo_pattern_t* Graphics::MapPattern(cairo_pattern_t* pattern) const {
    return colorFilter_ ? colorFilter_->MapPattern(pattern) : cairo_pattern_reference(pattern);
}

namespace {
// Sets pattern (through the colour filter) or, without one, nothing visible.
void SetMappedSource(const Graphics& g, cairo_t* cr, cairo_pattern_t* pattern) {
    Detail::PatternPtr own(pattern);
    if (!own) {
        cairo_set_source_rgba(cr, 0, 0, 0, 0);
        return;
    }
    Detail::PatternPtr mapped(g.MapPattern(own.get()));
    cairo_set_source(cr, mapped.get());
}
void SetSourceColor(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.GetR() / 255.0, c.GetG() / 255.0, c.GetB() / 255.0, c.GetA() / 255.0);
}
}  // namespace

// ---------------------------------------------------------------- fills

void Graphics::SetNativeSource(const Brush& brush) {
    if (auto* solid = dynamic_cast<const SolidBrush*>(&brush)) {
        SetSourceColor(cr_, MapColor(solid->GetColor()));
        return;
    }
    BrushFillInfo info{};
    cairo_get_matrix(cr_, &info.userToDevice);
    info.pixelOffset = HasHalfPixelOffset(PixelOffsetMode_) ? 0.5 : 0.0;
    SetMappedSource(*this, cr_, brush.CreateFillPattern(info));
}

void Graphics::SetNativeSourcePlain(cairo_t* cr, const Brush& brush) const {
    if (auto* solid = dynamic_cast<const SolidBrush*>(&brush)) {
        SetSourceColor(cr, MapColor(solid->GetColor()));
        return;
    }
    SetMappedSource(*this, cr, brush.CreateNativePattern());
}

void Graphics::FillCurrentPath(const Brush& brush) {
    if (FillFromGradientCache(brush)) return;
    SetNativeSource(brush);
    cairo_fill(cr_);
}

namespace {

// Whether a direct fill with pattern (set on a context with userToDevice on
// a target whose device offset is whole pixels) gives every device pixel a
// colour that does not depend on the spans Cairo fills the path in. Pixman
// evaluates a linear gradient along each span from the span's first pixel,
// stepping the gradient position in floating point, so the last bit of a
// pixel's position (and now and then its colour) depends on where the span
// starts, and a path moved over the gradient has other spans. Only when the
// gradient runs straight down the device rows (its end points share x in
// device space, under a plain translation) is the step zero and a row's
// colour the same wherever a span starts. Diagonal and horizontal linear
// gradients, radial ones and meshes are not served from a brush raster.
bool IsRowConstantGradient(cairo_pattern_t* pattern, const cairo_matrix_t& userToDevice) {
    if (!pattern || cairo_pattern_get_type(pattern) != CAIRO_PATTERN_TYPE_LINEAR) return false;
    double px0 = 0, py0 = 0, px1 = 0, py1 = 0;
    cairo_pattern_get_linear_points(pattern, &px0, &py0, &px1, &py1);
    if (px0 != px1 || py0 == py1 || !std::isfinite(px0) || !std::isfinite(py0) || !std::isfinite(py1)) return false;
    cairo_matrix_t deviceToUser = userToDevice, patternMatrix, deviceToPattern;
    if (cairo_matrix_invert(&deviceToUser) != CAIRO_STATUS_SUCCESS) return false;
    cairo_pattern_get_matrix(pattern, &patternMatrix);
    cairo_matrix_multiply(&deviceToPattern, &deviceToUser, &patternMatrix);
    return deviceToPattern.xx == 1 && deviceToPattern.yy == 1 && deviceToPattern.xy == 0 && deviceToPattern.yx == 0 &&
           std::isfinite(deviceToPattern.x0) && std::isfinite(deviceToPattern.y0);
}

// A brush raster's note of the path last filled from it (see IsLastPathOf).
const cairo_user_data_key_t kLastPathKey{};

bool HasWholePixelDevice(cairo_surface_t* target) {
    double ox = 0, oy = 0, sx = 1, sy = 1;
    cairo_surface_get_device_offset(target, &ox, &oy);
    cairo_surface_get_device_scale(target, &sx, &sy);
    return ox == std::floor(ox) && oy == std::floor(oy) && sx == 1 && sy == 1;
}

// The brush as a linear gradient whose axis runs straight down the device
// rows under toDevice, or nullptr: a cheap first test, so that other
// gradient fills cost no more than before. IsRowConstantGradient decides.
const LinearGradientBrush* VerticalLinearGradient(const Brush& brush, const cairo_matrix_t& toDevice) {
    const auto* linear = dynamic_cast<const LinearGradientBrush*>(&brush);
    if (!linear || !linear->GetTransform().IsInvertible()) return nullptr;
    PointF axis[2] = {linear->GetStartPoint(), linear->GetEndPoint()};
    if (!linear->GetTransform().IsIdentity()) linear->GetTransform().TransformPoints(axis, 2);
    double dx = double(axis[1].X) - axis[0].X, dy = double(axis[1].Y) - axis[0].Y;
    cairo_matrix_transform_distance(&toDevice, &dx, &dy);
    return dx == 0 && dy != 0 ? linear : nullptr;
}

// The kept raster of a linear gradient brush alone over its rectangle in
// device space (rounded out to whole pixels; set in area), as a new
// reference, when a fill whose device box is (x1, y1)-(x2, y2) can take its
// pixels from it unchanged; nullptr when it cannot (the brush is not a
// row-constant gradient, the fill reaches outside the rectangle, the
// rectangle is outside the cache's sizes) and the first time the brush is
// seen. toDevice is the context's user-to-device matrix.
cairo_surface_t* FindBrushRaster(const Graphics& g, cairo_t* cr, const Detail::ColorFilter* filter,
                                 GradientCache& cache, const LinearGradientBrush& linear,
                                 const std::vector<double>& brushKey, const cairo_matrix_t& toDevice, double x1,
                                 double y1, double x2, double y2, cairo_rectangle_int_t& area) {
    if (!HasWholePixelDevice(cairo_get_target(cr))) return nullptr;
    // The brush's rectangle through its own transform into user space.
    const RectangleF rect = linear.GetRectangle();
    PointF corners[4] = {PointF(rect.X, rect.Y), PointF(rect.X + rect.Width, rect.Y),
                         PointF(rect.X, rect.Y + rect.Height), PointF(rect.X + rect.Width, rect.Y + rect.Height)};
    linear.GetTransform().TransformPoints(corners, 4);
    double ax1 = HUGE_VAL, ay1 = HUGE_VAL, ax2 = -HUGE_VAL, ay2 = -HUGE_VAL;
    for (const PointF& p : corners) {
        double dx = p.X, dy = p.Y;
        cairo_matrix_transform_point(&toDevice, &dx, &dy);
        ax1 = std::min(ax1, dx);
        ay1 = std::min(ay1, dy);
        ax2 = std::max(ax2, dx);
        ay2 = std::max(ay2, dy);
    }
    // The width one more than the rectangle's, rounded up, wherever its left
    // side falls: a brush moved sideways by fractions keeps one raster size.
    const double width = std::ceil(ax2 - ax1) + 1;
    ax1 = std::floor(ax1);
    ay1 = std::floor(ay1);
    ax2 = ax1 + width;
    ay2 = std::ceil(ay2);
    // Every pixel the fill can touch lies in the raster (the image source is
    // transparent outside it), and the raster is within the cache's sizes.
    if (!(ax1 <= x1 && ay1 <= y1 && x2 <= ax2 && y2 <= ay2) || !(ax1 > -1e9 && ay1 > -1e9 && ax2 < 1e9 && ay2 < 1e9))
        return nullptr;
    const std::int64_t pixels = std::int64_t(ax2 - ax1) * std::int64_t(ay2 - ay1);
    if (pixels < GradientCache::MinPixels || pixels > GradientCache::MaxPixels) return nullptr;
    Detail::PatternPtr own(linear.CreateNativePattern());
    if (!own) return nullptr;
    Detail::PatternPtr pattern(g.MapPattern(own.get()));
    if (!IsRowConstantGradient(pattern.get(), toDevice)) return nullptr;
    area = {int(ax1), int(ay1), int(ax2 - ax1), int(ay2 - ay1)};
    // The rows do not depend on x at all, so the raster is taken relative to
    // its left side: a brush moved sideways in device space (a bar's part
    // painted into a layer that moves with it) shares one raster.
    cairo_matrix_t fromLeft = toDevice;
    fromLeft.x0 -= ax1;
    GradientCache::Key key;
    key.rect = {0, area.y, area.width, area.height};
    auto& d = key.data;
    d.reserve(8 + brushKey.size() + 16);
    // The sentinel first: no fill key starts with it (they start with the transform).
    d.insert(d.end(), {-1e300, toDevice.xx, toDevice.yx, toDevice.xy, toDevice.yy, toDevice.y0});
    d.insert(d.end(), brushKey.begin(), brushKey.end());
    if (filter) filter->AppendKey(d);
    // Made the second time the brush is seen: a brush filled once (or under
    // one path) costs only its key.
    return cache.GetIfRepeated(key, [&](cairo_t* c) {
        cairo_set_matrix(c, &fromLeft);
        cairo_set_source(c, pattern.get());
        cairo_paint(c);
        cairo_surface_set_user_data(cairo_get_target(c), &kLastPathKey, new std::atomic<std::size_t>(0),
                                    [](void* p) { delete static_cast<std::atomic<std::size_t>*>(p); });
    });
}

// Whether the path whose key hashes to pathHash is the one last filled from
// brushRaster (a still repaint, which then gets a raster of its own); notes
// it as the last one otherwise. A path moving under the brush is never the
// last one, so it makes no path rasters that the next tick would not use.
bool IsLastPathOf(cairo_surface_t* brushRaster, std::size_t pathHash) {
    auto* last = static_cast<std::atomic<std::size_t>*>(cairo_surface_get_user_data(brushRaster, &kLastPathKey));
    return !last || last->exchange(pathHash) == pathHash;
}

}  // namespace

bool Graphics::FillFromGradientCache(const Brush& brush) {
    GradientCache& cache = GradientCache::Instance();
    // A raster holds coverage in its alpha, which only blends the same way under SourceOver.
    if (!cache.IsEnabled() || CompositingMode_ != CompositingMode::SourceOver) return false;
    // Only brushes that describe their pixels are rasterised once.
    std::vector<double> brushKey;
    if (!brush.AppendRasterCacheKey(brushKey)) return false;
    // The raster covers the path's device extents cut to the clip.
    double x1, y1, x2, y2, cx1, cy1, cx2, cy2;
    cairo_matrix_t userToDevice;
    cairo_get_matrix(cr_, &userToDevice);
    cairo_identity_matrix(cr_);
    cairo_path_extents(cr_, &x1, &y1, &x2, &y2);
    cairo_clip_extents(cr_, &cx1, &cy1, &cx2, &cy2);
    x1 = std::max(std::floor(x1), std::floor(cx1));
    y1 = std::max(std::floor(y1), std::floor(cy1));
    x2 = std::min(std::ceil(x2), std::ceil(cx2));
    y2 = std::min(std::ceil(y2), std::ceil(cy2));
    std::int64_t pixels = x2 > x1 && y2 > y1 ? std::int64_t(x2 - x1) * std::int64_t(y2 - y1) : 0;
    if (pixels < GradientCache::MinPixels || pixels > GradientCache::MaxPixels) {
        cairo_set_matrix(cr_, &userToDevice);
        return false;
    }
    // The key and the raster are taken relative to the raster's device
    // origin: a whole-pixel move rasterises to the same pixels, so the same
    // fill at another place (a control further down the form) shares it.
    const int originX = int(x1), originY = int(y1);
    GradientCache::Key key;
    key.rect = {0, 0, int(x2 - x1), int(y2 - y1)};
    // The device-space path exactly as Cairo holds it, moved to that origin.
    Detail::PathPtr path(cairo_copy_path(cr_));
    cairo_set_matrix(cr_, &userToDevice);
    if (path->status != CAIRO_STATUS_SUCCESS) return false;
    userToDevice.x0 -= originX;
    userToDevice.y0 -= originY;
    auto& d = key.data;
    d.reserve(16 + std::size_t(path->num_data) * 2 + 32);
    d.insert(d.end(), {userToDevice.xx, userToDevice.yx, userToDevice.xy, userToDevice.yy, userToDevice.x0,
                       userToDevice.y0, double(cairo_get_fill_rule(cr_)), double(cairo_get_antialias(cr_)),
                       double(cairo_get_tolerance(cr_))});
    MovePathToOrigin(*path, originX, originY, d);
    d.insert(d.end(), brushKey.begin(), brushKey.end());
    // A filtered brush paints other pixels: it has a raster of its own.
    if (colorFilter_) colorFilter_->AppendKey(d);

    cairo_fill_rule_t rule = cairo_get_fill_rule(cr_);
    cairo_antialias_t aa = cairo_get_antialias(cr_);
    double tolerance = cairo_get_tolerance(cr_);
    auto render = [&](cairo_t* c) {
        // Same device path, transform and rasterisation settings as a direct fill.
        cairo_append_path(c, path.get());
        cairo_set_matrix(c, &userToDevice);
        cairo_set_fill_rule(c, rule);
        cairo_set_antialias(c, aa);
        cairo_set_tolerance(c, tolerance);
        SetNativeSourcePlain(c, brush);
        cairo_fill(c);
    };
    // A gradient whose rows are one colour each may be filled from one
    // raster of the brush when the path is new (see GradientCache.h).
    cairo_matrix_t toDevice = userToDevice;
    toDevice.x0 += originX;
    toDevice.y0 += originY;
    const LinearGradientBrush* rowConstant = VerticalLinearGradient(brush, toDevice);
    Detail::SurfaceRef raster(rowConstant ? cache.Find(key) : cache.Get(key, render));
    if (!raster && rowConstant) {
        cairo_rectangle_int_t area{};
        Detail::SurfaceRef brushRaster(FindBrushRaster(*this, cr_, colorFilter_.get(), cache, *rowConstant,
                                                       brushKey, toDevice, x1, y1, x2, y2, area));
        if (!brushRaster) {
            raster.reset(cache.Get(key, render));
        } else {
            // A path filled twice in a row still gets a raster of its own
            // (a still repaint is then one copy); a new path is filled from
            // the brush raster.
            if (IsLastPathOf(brushRaster.get(), GradientCache::Hash(key))) {
                raster.reset(cache.Get(key, render));
            } else {
                Detail::CairoSaveGuard guard(cr_);
                cairo_matrix_t m;
                cairo_get_matrix(cr_, &m);
                cairo_identity_matrix(cr_);
                cairo_set_source_surface(cr_, brushRaster.get(), area.x, area.y);
                cairo_set_matrix(cr_, &m);
                cairo_fill(cr_);
                return true;
            }
        }
    }
    cairo_new_path(cr_);
    Detail::CairoSaveGuard guard(cr_);
    cairo_identity_matrix(cr_);
    cairo_set_source_surface(cr_, raster.get(), originX, originY);
    cairo_rectangle(cr_, originX, originY, key.rect.width, key.rect.height);
    cairo_fill(cr_);
    return true;
}

void Graphics::Clear(Color color) {
    Detail::CairoSaveGuard guard(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    SetSourceColor(cr_, MapColor(color));
    cairo_paint(cr_);
}

void Graphics::FillRectangle(const Brush& brush, const RectangleF& rect) {
    if (!(rect.Width > 0) || !(rect.Height > 0)) return;
    cairo_new_path(cr_);
    cairo_rectangle(cr_, rect.X, rect.Y, rect.Width, rect.Height);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    FillCurrentPath(brush);
}

void Graphics::FillRectangle(const Brush& brush, const Rectangle& rect) { FillRectangle(brush, RectangleF(rect)); }
void Graphics::FillRectangle(const Brush& brush, int x, int y, int width, int height) {
    FillRectangle(brush, RectangleF(float(x), float(y), float(width), float(height)));
}
void Graphics::FillRectangle(const Brush& brush, float x, float y, float width, float height) {
    FillRectangle(brush, RectangleF(x, y, width, height));
}

void Graphics::FillRectangles(const Brush& brush, const std::vector<RectangleF>& rects) {
    cairo_new_path(cr_);
    bool any = false;
    for (auto& r : rects) {
        if (!(r.Width > 0) || !(r.Height > 0)) continue;
        cairo_rectangle(cr_, r.X, r.Y, r.Width, r.Height);
        any = true;
    }
    if (!any) return;
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    FillCurrentPath(brush);
}

void Graphics::FillRectangles(const Brush& brush, const std::vector<Rectangle>& rects) {
    std::vector<RectangleF> f(rects.begin(), rects.end());
    FillRectangles(brush, f);
}

void Graphics::FillPath(const Brush& brush, const GraphicsPath& path) {
    if (path.IsEmpty()) return;
    cairo_new_path(cr_);
    path.AppendTo(cr_);
    cairo_set_fill_rule(cr_, path.GetFillMode() == FillMode::Winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    // A repeated antialiased solid fill of a curved path composites its
    // colour through a cached coverage mask; a mask only weights the source
    // the same way as a direct fill under SourceOver.
    if (CompositingMode_ == CompositingMode::SourceOver) {
        if (auto* solid = dynamic_cast<const SolidBrush*>(&brush)) {
            if (solid->GetColor().GetA() == 0) return;
            if (FillFromCoverageMask(cr_, MapColor(solid->GetColor()), false)) return;
        } else if (dynamic_cast<const TextureBrush*>(&brush)) {
            // An image brush is composited through the mask as its pattern.
            SetNativeSource(brush);
            if (FillFromCoverageMask(cr_, Color(), true)) return;
        }
    }
    FillCurrentPath(brush);
}

void Graphics::FillEllipse(const Brush& brush, const RectangleF& rect) {
    GraphicsPath p;
    p.AddEllipse(rect);
    FillPath(brush, p);
}
void Graphics::FillEllipse(const Brush& brush, const Rectangle& rect) { FillEllipse(brush, RectangleF(rect)); }
void Graphics::FillEllipse(const Brush& brush, int x, int y, int width, int height) {
    FillEllipse(brush, RectangleF(float(x), float(y), float(width), float(height)));
}
void Graphics::FillEllipse(const Brush& brush, float x, float y, float width, float height) {
    FillEllipse(brush, RectangleF(x, y, width, height));
}

void Graphics::FillPie(const Brush& brush, const RectangleF& rect, float startAngle, float sweepAngle) {
    GraphicsPath p;
    p.AddPie(rect, startAngle, sweepAngle);
    FillPath(brush, p);
}
void Graphics::FillPie(const Brush& brush, const Rectangle& rect, float startAngle, float sweepAngle) {
    FillPie(brush, RectangleF(rect), startAngle, sweepAngle);
}
void Graphics::FillPie(const Brush& brush, int x, int y, int width, int height, int startAngle, int sweepAngle) {
    FillPie(brush, RectangleF(float(x), float(y), float(width), float(height)), float(startAngle), float(sweepAngle));
}
void Graphics::FillPie(const Brush& brush, float x, float y, float width, float height, float startAngle,
                       float sweepAngle) {
    FillPie(brush, RectangleF(x, y, width, height), startAngle, sweepAngle);
}

void Graphics::FillPolygon(const Brush& brush, const std::vector<PointF>& points, FillMode mode) {
    if (points.size() < 3) return;  // no area
    GraphicsPath p(mode);
    p.AddPolygon(points);
    FillPath(brush, p);
}
void Graphics::FillPolygon(const Brush& brush, const std::vector<PointF>& points) {
    FillPolygon(brush, points, FillMode::Alternate);
}
void Graphics::FillPolygon(const Brush& brush, const std::vector<Point>& points) {
    FillPolygon(brush, ToF(points), FillMode::Alternate);
}
void Graphics::FillPolygon(const Brush& brush, const std::vector<Point>& points, FillMode mode) {
    FillPolygon(brush, ToF(points), mode);
}

void Graphics::FillRegion(const Brush& brush, const Region& region) {
    // Clip to the region (in world space) and fill its bounds.
    Detail::CairoSaveGuard guard(cr_);
    RectangleF limit = GetVisibleClipBounds();
    region.ApplyClip(cr_, limit);
    RectangleF b = region.GetBounds();
    if (region.IsInfinite()) b = limit;
    b = RectangleF::Intersect(b, limit);
    if (!(b.Width > 0) || !(b.Height > 0)) return;
    // Grow by a pixel so the clip, not the rectangle, decides every edge pixel.
    b.Inflate(1, 1);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, b.X, b.Y, b.Width, b.Height);
    FillCurrentPath(brush);
}

// ---------------------------------------------------------------- strokes

void Graphics::StrokePath(const Pen& pen, const GraphicsPath& path) {
    if (path.IsEmpty()) return;
    cairo_t* cr = cr_;
    Detail::CairoSaveGuard guard(cr);
    cairo_new_path(cr);
    path.AppendTo(cr);
    SetNativeSource(pen.GetBrush());

    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    double scale = std::sqrt(std::fabs(m.xx * m.yy - m.xy * m.yx));
    double width = pen.GetWidth();
    bool aa = SmoothingMode_ == SmoothingMode::AntiAlias || SmoothingMode_ == SmoothingMode::HighQuality;
    // Width 0, and any pen thinner than a device pixel without antialiasing, is a one-pixel hairline.
    bool hairline = width == 0.0 || (!aa && std::fabs(width) * scale < 1.0);

    switch (pen.GetLineJoin()) {
        case LineJoin::Bevel: cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL); break;
        case LineJoin::Round: cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND); break;
        default: cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER); break;
    }
    cairo_set_miter_limit(cr, pen.GetMiterLimit());

    double dashes[16];
    double unit = hairline ? 1.0 : std::fabs(width);
    int dashCount = pen.GetScaledDashes(unit, dashes, 16);
    LineCap startCap = pen.GetStartCap(), endCap = pen.GetEndCap();
    bool plainCaps = startCap == endCap && IsPlainCap(startCap);
    if (dashCount > 0) {
        cairo_set_dash(cr, dashes, dashCount, pen.GetDashOffset() * unit);
        cairo_set_line_cap(cr, pen.GetDashCap() == DashCap::Round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    } else {
        cairo_set_line_cap(cr, plainCaps ? CairoCap(startCap) : CAIRO_LINE_CAP_BUTT);
    }

    // A repeated antialiased stroke of a solid pen composites its colour
    // through a cached coverage mask, as fills do (under SourceOver only).
    Color maskColor;
    bool maskable = false;
    if (CompositingMode_ == CompositingMode::SourceOver) {
        if (auto* solid = dynamic_cast<const SolidBrush*>(&pen.GetBrush())) {
            maskColor = MapColor(solid->GetColor());
            maskable = maskColor.GetA() > 0;
        }
    }
    auto stroke = [&] {
        if (!(maskable && StrokeFromCoverageMask(cr, maskColor))) cairo_stroke(cr);
    };

    if (hairline) {
        cairo_identity_matrix(cr);
        cairo_set_line_width(cr, 1.0);
        stroke();
        return;
    }

    if (!pen.GetTransform().IsIdentity()) {
        cairo_matrix_t pm = ToCairo(pen.GetTransform());
        cairo_transform(cr, &pm);
    }

    bool allClosed = true;
    const auto& types = path.GetPathTypes();
    for (std::size_t i = 0; i < types.size(); ++i) {
        bool lastOfFigure = i + 1 == types.size() || (types[i + 1] & 7) == 0;
        if (lastOfFigure && !(types[i] & 0x80)) allClosed = false;
    }

    if (pen.GetAlignment() == PenAlignment::Inset && allClosed) {
        // The inner half of a stroke twice as wide.
        cairo_set_fill_rule(cr, path.GetFillMode() == FillMode::Winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip_preserve(cr);
        cairo_set_line_width(cr, 2.0 * width);
        cairo_stroke(cr);
        return;
    }

    cairo_set_line_width(cr, width);
    stroke();

    if (plainCaps || allClosed) return;
    // Caps Cairo cannot draw: one shape per open figure end, filled with the pen's brush.
    cairo_set_dash(cr, nullptr, 0, 0);
    const auto& pts = path.GetPathPoints();
    auto drawCap = [&](LineCap cap, PointF at, PointF from) {
        double dx = at.X - from.X, dy = at.Y - from.Y;
        double len = std::hypot(dx, dy);
        if (len == 0) return;
        dx /= len;
        dy /= len;
        double nx = -dy, ny = dx, h = width / 2.0;
        double a = std::max(width, 2.0);  // anchor half-size
        cairo_new_path(cr);
        switch (cap) {
            case LineCap::Square:
                cairo_move_to(cr, at.X + nx * h, at.Y + ny * h);
                cairo_line_to(cr, at.X + nx * h + dx * h, at.Y + ny * h + dy * h);
                cairo_line_to(cr, at.X - nx * h + dx * h, at.Y - ny * h + dy * h);
                cairo_line_to(cr, at.X - nx * h, at.Y - ny * h);
                break;
            case LineCap::Round:
                cairo_arc(cr, at.X, at.Y, h, 0, 2 * 3.14159265358979);
                break;
            case LineCap::Triangle:
                cairo_move_to(cr, at.X + nx * h, at.Y + ny * h);
                cairo_line_to(cr, at.X + dx * h, at.Y + dy * h);
                cairo_line_to(cr, at.X - nx * h, at.Y - ny * h);
                break;
            case LineCap::SquareAnchor:
                cairo_move_to(cr, at.X + (nx + dx) * a, at.Y + (ny + dy) * a);
                cairo_line_to(cr, at.X + (-nx + dx) * a, at.Y + (-ny + dy) * a);
                cairo_line_to(cr, at.X + (-nx - dx) * a, at.Y + (-ny - dy) * a);
                cairo_line_to(cr, at.X + (nx - dx) * a, at.Y + (ny - dy) * a);
                break;
            case LineCap::RoundAnchor:
                cairo_arc(cr, at.X, at.Y, a, 0, 2 * 3.14159265358979);
                break;
            case LineCap::DiamondAnchor:
                cairo_move_to(cr, at.X + dx * a, at.Y + dy * a);
                cairo_line_to(cr, at.X + nx * a, at.Y + ny * a);
                cairo_line_to(cr, at.X - dx * a, at.Y - dy * a);
                cairo_line_to(cr, at.X - nx * a, at.Y - ny * a);
                break;
            case LineCap::ArrowAnchor:
                // Tip on the end point, base two half-sizes back along the line.
                cairo_move_to(cr, at.X, at.Y);
                cairo_line_to(cr, at.X - dx * 2 * a + nx * a, at.Y - dy * 2 * a + ny * a);
                cairo_line_to(cr, at.X - dx * 2 * a - nx * a, at.Y - dy * 2 * a - ny * a);
                break;
            default:
                return;
        }
        cairo_close_path(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_fill(cr);
    };
    std::size_t s = 0;
    while (s < pts.size()) {
        std::size_t e = s + 1;
        while (e < pts.size() && (types[e] & 7) != 0) ++e;
        bool closed = (types[e - 1] & 0x80) != 0;
        if (!closed && e - s >= 2) {
            std::size_t n = s + 1;
            while (n < e && pts[n] == pts[s]) ++n;
            if (n < e) drawCap(startCap, pts[s], pts[n]);
            std::size_t p = e - 2;
            while (p > s && pts[p] == pts[e - 1]) --p;
            if (pts[p] != pts[e - 1]) drawCap(endCap, pts[e - 1], pts[p]);
        }
        s = e;
    }
}

void Graphics::DrawPath(const Pen& pen, const GraphicsPath& path) { StrokePath(pen, path); }

void Graphics::DrawLine(const Pen& pen, float x1, float y1, float x2, float y2) {
    GraphicsPath p;
    p.AddLine(x1, y1, x2, y2);
    StrokePath(pen, p);
}
void Graphics::DrawLine(const Pen& pen, int x1, int y1, int x2, int y2) {
    DrawLine(pen, float(x1), float(y1), float(x2), float(y2));
}
void Graphics::DrawLine(const Pen& pen, Point p1, Point p2) { DrawLine(pen, float(p1.X), float(p1.Y), float(p2.X), float(p2.Y)); }
void Graphics::DrawLine(const Pen& pen, PointF p1, PointF p2) { DrawLine(pen, p1.X, p1.Y, p2.X, p2.Y); }

void Graphics::DrawLines(const Pen& pen, const std::vector<PointF>& points) {
    if (points.size() < 2) throw ArgumentException("Parameter is not valid.");
    GraphicsPath p;
    p.AddLines(points);
    StrokePath(pen, p);
}
void Graphics::DrawLines(const Pen& pen, const std::vector<Point>& points) { DrawLines(pen, ToF(points)); }

void Graphics::DrawRectangle(const Pen& pen, const RectangleF& rect) {
    if (rect.Width < 0 || rect.Height < 0) return;
    GraphicsPath p;
    p.StartFigure();
    p.AddLines(std::vector<PointF>{{rect.X, rect.Y},
                {rect.X + rect.Width, rect.Y},
                {rect.X + rect.Width, rect.Y + rect.Height},
                {rect.X, rect.Y + rect.Height}});
    p.CloseFigure();
    StrokePath(pen, p);
}
void Graphics::DrawRectangle(const Pen& pen, const Rectangle& rect) { DrawRectangle(pen, RectangleF(rect)); }
void Graphics::DrawRectangle(const Pen& pen, int x, int y, int width, int height) {
    DrawRectangle(pen, RectangleF(float(x), float(y), float(width), float(height)));
}
void Graphics::DrawRectangle(const Pen& pen, float x, float y, float width, float height) {
    DrawRectangle(pen, RectangleF(x, y, width, height));
}
void Graphics::DrawRectangles(const Pen& pen, const std::vector<RectangleF>& rects) {
    for (auto& r : rects) DrawRectangle(pen, r);
}
void Graphics::DrawRectangles(const Pen& pen, const std::vector<Rectangle>& rects) {
    for (auto& r : rects) DrawRectangle(pen, RectangleF(r));
}

void Graphics::DrawEllipse(const Pen& pen, const RectangleF& rect) {
    GraphicsPath p;
    p.AddEllipse(rect);
    StrokePath(pen, p);
}
void Graphics::DrawEllipse(const Pen& pen, const Rectangle& rect) { DrawEllipse(pen, RectangleF(rect)); }
void Graphics::DrawEllipse(const Pen& pen, int x, int y, int width, int height) {
    DrawEllipse(pen, RectangleF(float(x), float(y), float(width), float(height)));
}
void Graphics::DrawEllipse(const Pen& pen, float x, float y, float width, float height) {
    DrawEllipse(pen, RectangleF(x, y, width, height));
}

void Graphics::DrawArc(const Pen& pen, const RectangleF& rect, float startAngle, float sweepAngle) {
    GraphicsPath p;
    p.AddArc(rect, startAngle, sweepAngle);
    StrokePath(pen, p);
}
void Graphics::DrawArc(const Pen& pen, const Rectangle& rect, float startAngle, float sweepAngle) {
    DrawArc(pen, RectangleF(rect), startAngle, sweepAngle);
}
void Graphics::DrawArc(const Pen& pen, int x, int y, int width, int height, int startAngle, int sweepAngle) {
    DrawArc(pen, RectangleF(float(x), float(y), float(width), float(height)), float(startAngle), float(sweepAngle));
}
void Graphics::DrawArc(const Pen& pen, float x, float y, float width, float height, float startAngle, float sweepAngle) {
    DrawArc(pen, RectangleF(x, y, width, height), startAngle, sweepAngle);
}

void Graphics::DrawPie(const Pen& pen, const RectangleF& rect, float startAngle, float sweepAngle) {
    GraphicsPath p;
    p.AddPie(rect, startAngle, sweepAngle);
    StrokePath(pen, p);
}
void Graphics::DrawPie(const Pen& pen, const Rectangle& rect, float startAngle, float sweepAngle) {
    DrawPie(pen, RectangleF(rect), startAngle, sweepAngle);
}
void Graphics::DrawPie(const Pen& pen, int x, int y, int width, int height, int startAngle, int sweepAngle) {
    DrawPie(pen, RectangleF(float(x), float(y), float(width), float(height)), float(startAngle), float(sweepAngle));
}
void Graphics::DrawPie(const Pen& pen, float x, float y, float width, float height, float startAngle, float sweepAngle) {
    DrawPie(pen, RectangleF(x, y, width, height), startAngle, sweepAngle);
}

void Graphics::DrawPolygon(const Pen& pen, const std::vector<PointF>& points) {
    if (points.size() < 2) throw ArgumentException("Parameter is not valid.");
    GraphicsPath p;
    p.AddLines(points);
    p.CloseFigure();
    StrokePath(pen, p);
}
void Graphics::DrawPolygon(const Pen& pen, const std::vector<Point>& points) { DrawPolygon(pen, ToF(points)); }

void Graphics::DrawBezier(const Pen& pen, PointF p1, PointF p2, PointF p3, PointF p4) {
    GraphicsPath p;
    p.AddBezier(p1, p2, p3, p4);
    StrokePath(pen, p);
}
void Graphics::DrawBezier(const Pen& pen, Point p1, Point p2, Point p3, Point p4) {
    DrawBezier(pen, PointF(p1), PointF(p2), PointF(p3), PointF(p4));
}
void Graphics::DrawBezier(const Pen& pen, float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    DrawBezier(pen, PointF(x1, y1), PointF(x2, y2), PointF(x3, y3), PointF(x4, y4));
}
void Graphics::DrawBeziers(const Pen& pen, const std::vector<PointF>& points) {
    GraphicsPath p;
    p.AddBeziers(points);
    StrokePath(pen, p);
}
void Graphics::DrawBeziers(const Pen& pen, const std::vector<Point>& points) { DrawBeziers(pen, ToF(points)); }

// ---------------------------------------------------------------- images

void Graphics::DrawImageImpl(const Image& image, const RectangleF& srcRect, const Matrix& srcToWorld,
                             const Imaging::ImageAttributes* attributes, bool clipToDest) {
    (void)clipToDest;
    if (!(srcRect.Width > 0) || !(srcRect.Height > 0)) return;
    cairo_surface_t* src = image.GetNativeSurface();
    if (!src) return;
    Detail::SurfaceRef adjusted;
    if (attributes) adjusted.reset(attributes->CreateAdjustedSurface(src));
    if (adjusted) src = adjusted.get();
    // The colour filter maps what the attributes made of the image.
    Detail::SurfaceRef filtered;
    if (colorFilter_) filtered.reset(colorFilter_->MapSurface(src));
    if (filtered) src = filtered.get();

    Detail::CairoSaveGuard guard(cr_);
    // Images sit on pixel edges: the device matrix without the half-pixel offset.
    cairo_matrix_t m = ToCairo(DeviceMatrix());
    m.x0 += origin_.X;
    m.y0 += origin_.Y;
    cairo_matrix_t s2w = ToCairo(srcToWorld);
    cairo_matrix_t full;
    cairo_matrix_multiply(&full, &s2w, &m);
    if (cairo_matrix_invert(&full) != CAIRO_STATUS_SUCCESS) return;
    cairo_matrix_invert(&full);
    cairo_set_matrix(cr_, &full);

    Detail::PatternPtr pattern(cairo_pattern_create_for_surface(src));
    cairo_filter_t filter = CAIRO_FILTER_BILINEAR;
    switch (InterpolationMode_) {
        case InterpolationMode::NearestNeighbor: filter = CAIRO_FILTER_NEAREST; break;
        case InterpolationMode::HighQualityBilinear: filter = CAIRO_FILTER_GOOD; break;
        case InterpolationMode::High:
        case InterpolationMode::Bicubic:
        case InterpolationMode::HighQualityBicubic: filter = CAIRO_FILTER_BEST; break;
        default: filter = CAIRO_FILTER_BILINEAR; break;
    }
    // Axis-aligned unscaled draws at whole pixels copy pixels exactly.
    if (full.xx == 1 && full.yy == 1 && full.xy == 0 && full.yx == 0 && full.x0 == std::floor(full.x0) &&
        full.y0 == std::floor(full.y0))
        filter = CAIRO_FILTER_NEAREST;
    cairo_pattern_set_filter(pattern.get(), filter);
    cairo_extend_t extend = CAIRO_EXTEND_PAD;
    if (attributes) {
        switch (attributes->GetWrapMode()) {
            case WrapMode::Tile: extend = CAIRO_EXTEND_REPEAT; break;
            case WrapMode::TileFlipX:
            case WrapMode::TileFlipY:
            case WrapMode::TileFlipXY: extend = CAIRO_EXTEND_REFLECT; break;
            case WrapMode::Clamp: extend = CAIRO_EXTEND_PAD; break;
        }
    }
    cairo_pattern_set_extend(pattern.get(), extend);
    cairo_set_source(cr_, pattern.get());
    cairo_new_path(cr_);
    cairo_rectangle(cr_, srcRect.X, srcRect.Y, srcRect.Width, srcRect.Height);
    cairo_fill(cr_);
}

namespace {
Matrix RectToRect(const RectangleF& src, const RectangleF& dst) {
    double sx = dst.Width / double(src.Width), sy = dst.Height / double(src.Height);
    return Matrix(float(sx), 0, 0, float(sy), float(dst.X - src.X * sx), float(dst.Y - src.Y * sy));
}
RectangleF SrcInPixels(const RectangleF& r, GraphicsUnit unit) {
    double f = UnitToPixels(unit);
    return RectangleF(float(r.X * f), float(r.Y * f), float(r.Width * f), float(r.Height * f));
}
}  // namespace

void Graphics::DrawImage(const Image& image, float x, float y) {
    DrawImage(image, RectangleF(x, y, float(image.GetWidth()), float(image.GetHeight())));
}
void Graphics::DrawImage(const Image& image, int x, int y) { DrawImage(image, float(x), float(y)); }
void Graphics::DrawImage(const Image& image, Point point) { DrawImage(image, float(point.X), float(point.Y)); }
void Graphics::DrawImage(const Image& image, PointF point) { DrawImage(image, point.X, point.Y); }

void Graphics::DrawImage(const Image& image, const RectangleF& destRect) {
    RectangleF src(0, 0, float(image.GetWidth()), float(image.GetHeight()));
    DrawImage(image, destRect, src, GraphicsUnit::Pixel);
}
void Graphics::DrawImage(const Image& image, const Rectangle& destRect) { DrawImage(image, RectangleF(destRect)); }
void Graphics::DrawImage(const Image& image, int x, int y, int width, int height) {
    DrawImage(image, RectangleF(float(x), float(y), float(width), float(height)));
}
void Graphics::DrawImage(const Image& image, float x, float y, float width, float height) {
    DrawImage(image, RectangleF(x, y, width, height));
}

void Graphics::DrawImage(const Image& image, const RectangleF& destRect, const RectangleF& srcRect, GraphicsUnit srcUnit) {
    RectangleF src = SrcInPixels(srcRect, srcUnit);
    if (src.Width == 0 || src.Height == 0 || destRect.Width == 0 || destRect.Height == 0) return;
    DrawImageImpl(image, src, RectToRect(src, destRect), nullptr, true);
}
void Graphics::DrawImage(const Image& image, const Rectangle& destRect, const Rectangle& srcRect, GraphicsUnit srcUnit) {
    DrawImage(image, RectangleF(destRect), RectangleF(srcRect), srcUnit);
}

void Graphics::DrawImage(const Image& image, const Rectangle& destRect, float srcX, float srcY, float srcWidth,
                         float srcHeight, GraphicsUnit srcUnit, const Imaging::ImageAttributes* imageAttributes) {
    RectangleF src = SrcInPixels(RectangleF(srcX, srcY, srcWidth, srcHeight), srcUnit);
    RectangleF dst(destRect);
    if (src.Width == 0 || src.Height == 0 || dst.Width == 0 || dst.Height == 0) return;
    DrawImageImpl(image, src, RectToRect(src, dst), imageAttributes, true);
}
void Graphics::DrawImage(const Image& image, const Rectangle& destRect, int srcX, int srcY, int srcWidth, int srcHeight,
                         GraphicsUnit srcUnit, const Imaging::ImageAttributes* imageAttributes) {
    DrawImage(image, destRect, float(srcX), float(srcY), float(srcWidth), float(srcHeight), srcUnit, imageAttributes);
}

void Graphics::DrawImage(const Image& image, float x, float y, const RectangleF& srcRect, GraphicsUnit srcUnit) {
    RectangleF src = SrcInPixels(srcRect, srcUnit);
    DrawImage(image, RectangleF(x, y, src.Width, src.Height), src, GraphicsUnit::Pixel);
}
void Graphics::DrawImage(const Image& image, int x, int y, const Rectangle& srcRect, GraphicsUnit srcUnit) {
    DrawImage(image, float(x), float(y), RectangleF(srcRect), srcUnit);
}

void Graphics::DrawImage(const Image& image, const std::vector<PointF>& destPoints, const RectangleF& srcRect,
                         GraphicsUnit srcUnit, const Imaging::ImageAttributes* imageAttributes) {
    if (destPoints.size() != 3) throw ArgumentException("Destination points must be an array with a length of 3 or 4. A length of 3 defines a parallelogram with the upper-left, upper-right, and lower-left corners. A length of 4 defines a parallelogram with the fourth element (lower-right corner) ignored.");
    RectangleF src = SrcInPixels(srcRect, srcUnit);
    if (src.Width == 0 || src.Height == 0) return;
    DrawImageImpl(image, src, Matrix(src, destPoints), imageAttributes, true);
}
void Graphics::DrawImage(const Image& image, const std::vector<PointF>& destPoints) {
    DrawImage(image, destPoints, RectangleF(0, 0, float(image.GetWidth()), float(image.GetHeight())), GraphicsUnit::Pixel);
}
void Graphics::DrawImage(const Image& image, const std::vector<Point>& destPoints) { DrawImage(image, ToF(destPoints)); }

void Graphics::DrawImageUnscaled(const Image& image, int x, int y) { DrawImage(image, x, y); }
void Graphics::DrawImageUnscaled(const Image& image, Point point) { DrawImage(image, point.X, point.Y); }
void Graphics::DrawImageUnscaled(const Image& image, const Rectangle& rect) { DrawImage(image, rect.X, rect.Y); }

void Graphics::DrawImageUnscaledAndClipped(const Image& image, const Rectangle& rect) {
    int w = std::min(rect.Width, image.GetWidth()), h = std::min(rect.Height, image.GetHeight());
    if (w <= 0 || h <= 0) return;
    DrawImage(image, Rectangle(rect.X, rect.Y, w, h), Rectangle(0, 0, w, h), GraphicsUnit::Pixel);
}

}  // namespace System::Drawing
