// Path construction in the platform's point-and-type form.
#include "platform/drawing/Drawing2D/GraphicsPath.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/drawing/Detail/CairoPtr.h"
#include "platform/drawing/Drawing2D/Matrix.h"
#include "platform/drawing/Pen.h"
#include "platform/system/Exception.h"

namespace System::Drawing::Drawing2D {

namespace {
constexpr double Pi = 3.14159265358979323846;
// The low three bits of a type byte hold the kind of point and 0x80 marks the end of a closed
// figure, so 0x81 is a line point that closes its figure.
constexpr std::uint8_t TypeStart = 0;
constexpr std::uint8_t TypeLine = 1;
constexpr std::uint8_t TypeBezier = 3;
constexpr std::uint8_t TypeMask = 7;
constexpr std::uint8_t FlagClose = 0x80;

// cos and sin that are exact at quarter turns, so that arc end points on the
// axes of the ellipse land exactly on its bounding box.
double Cos(double t) {
    // q counts quarter turns. Within 1e-12 of a whole number the table answers; adding 4 before
    // the second remainder keeps the index non-negative, so t = -Pi/2 gives q = -1, index 3 and
    // exactly 0.
    double q = t / (Pi / 2);
    if (std::fabs(q - std::round(q)) < 1e-12) {
        static constexpr double v[] = {1, 0, -1, 0};
        return v[((long long)std::llround(q) % 4 + 4) % 4];
    }
    return std::cos(t);
}
double Sin(double t) { return Cos(t - Pi / 2); }

std::vector<PointF> ToF(const std::vector<Point>& pts) {
    std::vector<PointF> r;
    r.reserve(pts.size());
    for (auto& p : pts) r.push_back(PointF(p));
    return r;
}
}  // namespace

GraphicsPath::GraphicsPath(std::vector<PointF> points, std::vector<std::uint8_t> types, FillMode fillMode)
    : points_(std::move(points)), types_(std::move(types)), fillMode_(fillMode) {
    if (points_.size() != types_.size()) throw ArgumentException("Parameter is not valid.");
    // Points whose last type lacks the close flag leave the figure open, so a line added next
    // connects to it.
    startNewFigure_ = types_.empty() || (types_.back() & FlagClose) != 0;
}

void GraphicsPath::Reset() {
    points_.clear();
    types_.clear();
    fillMode_ = FillMode::Alternate;
    startNewFigure_ = true;
}

bool GraphicsPath::HasOpenFigure() const {
    // The empty test must come before types_.back(), which needs at least one element.
    return !startNewFigure_ && !points_.empty() && (types_.back() & FlagClose) == 0;
}

// Without an open figure the requested type is replaced by Start, which is why callers may pass
// Line even for a first point. compress drops a point equal to the last one, but only inside an
// open figure.
void GraphicsPath::AppendPoint(PointF p, PathPointType type, bool compress) {
    auto t = static_cast<std::uint8_t>(type);
    if (!HasOpenFigure()) {
        t = TypeStart;
        startNewFigure_ = false;
    } else if (compress && points_.back() == p) {
        return;  // the segment continues from the point it would repeat
    }
    points_.push_back(p);
    types_.push_back(t);
}

void GraphicsPath::CloseFigure() {
    if (!points_.empty() && (types_.back() & FlagClose) == 0) types_.back() |= FlagClose;
    startNewFigure_ = true;
}

void GraphicsPath::CloseAllFigures() {
    for (std::size_t i = 0; i < types_.size(); ++i) {
        // A figure ends where the next point is a Start or the path ends: types 0, 1, 1, 0, 1 get
        // the flag at indices 2 and 4.
        bool last = i + 1 == types_.size() || (types_[i + 1] & TypeMask) == TypeStart;
        if (last) types_[i] |= FlagClose;
    }
    startNewFigure_ = true;
}

void GraphicsPath::AddLine(float x1, float y1, float x2, float y2) {
    // Only the first point may be dropped as a repeat, so (0,0)-(10,0) followed by (10,0)-(10,10)
    // stores three points, while a zero-length line keeps its end point.
    AppendPoint({x1, y1}, PathPointType::Line, true);
    AppendPoint({x2, y2}, PathPointType::Line, false);
}

void GraphicsPath::AddLines(const std::vector<PointF>& points) {
    if (points.empty()) throw ArgumentException("Parameter is not valid.");
    for (std::size_t i = 0; i < points.size(); ++i) AppendPoint(points[i], PathPointType::Line, i == 0);
}

void GraphicsPath::AddLines(const std::vector<Point>& points) { AddLines(ToF(points)); }

// Adds a start point and then three Bezier points per segment. With connect, a start point equal
// to the open figure's last point is not stored twice.
void GraphicsPath::AppendArcBeziers(const RectangleF& rect, float startAngle, float sweepAngle, bool connect) {
    double sweep = std::clamp(double(sweepAngle), -360.0, 360.0);
    double a = rect.Width / 2.0, b = rect.Height / 2.0;
    double cx = rect.X + a, cy = rect.Y + b;
    // The small subtraction stops rounding from adding a segment at exact multiples of 90. A sweep
    // of 90 gives one segment, 100 gives two of 50 degrees, and 0 still gives one.
    int segments = std::max(1, int(std::ceil(std::fabs(sweep) / 90.0 - 1e-9)));
    double step = sweep / segments;

    // The platform's angles name points on the ellipse; Bezier control
    // points need the parametric angle of those points.
    auto param = [&](double deg) {
        double th = deg * Pi / 180.0;
        // d is the gap between the parametric and the visible angle. For a = 20, b = 10 and 45
        // degrees, atan2(2, 1) is about 63.4 degrees, which gives the point (8.94, 8.94) from the
        // centre. Wrapping d into -Pi..Pi and adding it to th keeps whole turns, so 360 degrees
        // stays 2 Pi and a full ellipse does not collapse to nothing.
        double d = std::atan2(a * std::sin(th), b * std::cos(th)) - std::atan2(std::sin(th), std::cos(th));
        while (d > Pi) d -= 2 * Pi;
        while (d < -Pi) d += 2 * Pi;
        return th + d;
    };
    auto at = [&](double t) { return PointF(float(cx + a * Cos(t)), float(cy + b * Sin(t))); };

    double t1 = param(startAngle);
    AppendPoint(at(t1), PathPointType::Line, connect);
    for (int i = 1; i <= segments; ++i) {
        double t2 = param(startAngle + step * i);
        // Control point distance as a fraction of the radii, about 0.5523 for a quarter turn. It
        // is negative for a negative sweep, which turns the control points to the other side.
        double k = 4.0 / 3.0 * std::tan((t2 - t1) / 4.0);
        double x1 = cx + a * Cos(t1), y1 = cy + b * Sin(t1);
        double x2 = cx + a * Cos(t2), y2 = cy + b * Sin(t2);
        // Bezier points go in directly, not through AppendPoint, since dropping a repeated one
        // would break the groups of three that AppendTo reads.
        points_.push_back({float(x1 - k * a * Sin(t1)), float(y1 + k * b * Cos(t1))});
        points_.push_back({float(x2 + k * a * Sin(t2)), float(y2 - k * b * Cos(t2))});
        points_.push_back({float(x2), float(y2)});
        types_.insert(types_.end(), 3, TypeBezier);
        t1 = t2;
    }
}

void GraphicsPath::AddArc(const RectangleF& rect, float startAngle, float sweepAngle) {
    AppendArcBeziers(rect, startAngle, sweepAngle, true);
}

void GraphicsPath::AddBezier(PointF p1, PointF p2, PointF p3, PointF p4) {
    AppendPoint(p1, PathPointType::Line, true);
    points_.insert(points_.end(), {p2, p3, p4});
    types_.insert(types_.end(), 3, TypeBezier);
}

void GraphicsPath::AddBeziers(const std::vector<PointF>& points) {
    // Sizes 4, 7 and 10 pass, 5 and 6 throw. Testing for fewer than 4 first also keeps size() - 1
    // from wrapping around on an empty vector.
    if (points.size() < 4 || (points.size() - 1) % 3 != 0) throw ArgumentException("Parameter is not valid.");
    AppendPoint(points[0], PathPointType::Line, true);
    for (std::size_t i = 1; i < points.size(); ++i) {
        points_.push_back(points[i]);
        types_.push_back(TypeBezier);
    }
}

void GraphicsPath::AddBeziers(const std::vector<Point>& points) { AddBeziers(ToF(points)); }

void GraphicsPath::AddRectangle(const RectangleF& r) {
    // Returns before StartFigure, so a rectangle with no width or height leaves the current open
    // figure as it was.
    if (r.Width == 0.0f || r.Height == 0.0f) return;
    StartFigure();
    AppendPoint({r.X, r.Y}, PathPointType::Start, false);
    AppendPoint({r.X + r.Width, r.Y}, PathPointType::Line, false);
    AppendPoint({r.X + r.Width, r.Y + r.Height}, PathPointType::Line, false);
    AppendPoint({r.X, r.Y + r.Height}, PathPointType::Line, false);
    CloseFigure();
}

void GraphicsPath::AddRectangles(const std::vector<RectangleF>& rects) {
    for (auto& r : rects) AddRectangle(r);
}

void GraphicsPath::AddRectangles(const std::vector<Rectangle>& rects) {
    for (auto& r : rects) AddRectangle(RectangleF(r));
}

void GraphicsPath::AddEllipse(const RectangleF& rect) {
    StartFigure();
    // Four quarter segments from the rightmost point make 13 points, the last of which then gets
    // the close flag.
    AppendArcBeziers(rect, 0.0f, 360.0f, false);
    CloseFigure();
}

void GraphicsPath::AddPie(const RectangleF& rect, float startAngle, float sweepAngle) {
    StartFigure();
    // The centre starts the figure, the arc joins it with a line, and closing draws the second
    // straight edge back to the centre.
    AppendPoint({rect.X + rect.Width / 2.0f, rect.Y + rect.Height / 2.0f}, PathPointType::Start, false);
    AppendArcBeziers(rect, startAngle, sweepAngle, true);
    CloseFigure();
}

void GraphicsPath::AddPolygon(const std::vector<PointF>& points) {
    // Checked before StartFigure, so a rejected call leaves the path unchanged.
    if (points.size() < 3) throw ArgumentException("Parameter is not valid.");
    StartFigure();
    for (std::size_t i = 0; i < points.size(); ++i) AppendPoint(points[i], PathPointType::Line, false);
    CloseFigure();
}

void GraphicsPath::AddPolygon(const std::vector<Point>& points) { AddPolygon(ToF(points)); }

void GraphicsPath::AddPath(const GraphicsPath& path, bool connect) {
    if (path.points_.empty()) return;
    // connect has an effect only when a figure is open; otherwise the figures are copied as they
    // are.
    bool join = connect && HasOpenFigure();
    std::size_t first = 0;
    if (join) {
        // When joining, the added path's Start becomes a Line: after a figure ending at (10,0), a
        // path starting at (20,0) adds a line to (20,0). If the two points coincide, no extra
        // point is stored.
        if (points_.back() != path.points_[0]) {
            points_.push_back(path.points_[0]);
            types_.push_back(TypeLine | (path.types_[0] & FlagClose));
        }
        first = 1;
    }
    for (std::size_t i = first; i < path.points_.size(); ++i) {
        points_.push_back(path.points_[i]);
        types_.push_back(path.types_[i]);
    }
    // The open or closed state comes from the added path, so the next segment continues its last
    // figure if that was left open.
    startNewFigure_ = path.startNewFigure_ || (types_.back() & FlagClose) != 0;
}

void GraphicsPath::Transform(const Matrix& matrix) { matrix.TransformPoints(points_); }

PointF GraphicsPath::GetLastPoint() const {
    if (points_.empty()) throw ArgumentException("Parameter is not valid.");
    return points_.back();
}

RectangleF GraphicsPath::GetBounds() const { return GetBounds(nullptr, nullptr); }

RectangleF GraphicsPath::GetBounds(const Matrix* matrix, const Pen* pen) const {
    if (points_.empty()) return RectangleF();
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        PointF p = matrix ? matrix->TransformPoint(points_[i]) : points_[i];
        // The first point seeds the box; starting from the zeros would always pull the origin into
        // it.
        if (i == 0) {
            minX = maxX = p.X;
            minY = maxY = p.Y;
        } else {
            minX = std::min(minX, p.X);
            maxX = std::max(maxX, p.X);
            minY = std::min(minY, p.Y);
            maxY = std::max(maxY, p.Y);
        }
    }
    RectangleF r(minX, minY, maxX - minX, maxY - minY);
    if (pen) {
        // Pens thinner than 1 count as 1: width 4 grows each side by 2, width 0.5 by 0.5.
        float half = std::max(pen->GetWidth(), 1.0f) / 2.0f;
        r.Inflate(half, half);
    }
    return r;
}

// Adds to whatever path the context already has, without clearing it. Each Bezier uses up three
// stored points in one pass of the loop.
void GraphicsPath::AppendTo(cairo_t* cr) const {
    std::size_t n = points_.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::uint8_t t = types_[i];
        const PointF& p = points_[i];
        switch (t & TypeMask) {
            case TypeStart:
                cairo_move_to(cr, p.X, p.Y);
                break;
            case TypeBezier:
                if (i + 2 < n) {
                    cairo_curve_to(cr, p.X, p.Y, points_[i + 1].X, points_[i + 1].Y, points_[i + 2].X, points_[i + 2].Y);
                    i += 2;
                    // The close flag sits on the third point of the group, so its type is the one
                    // to test below.
                    t = types_[i];
                } else {
                    cairo_line_to(cr, p.X, p.Y);  // a truncated Bezier degrades to a line
                }
                break;
            default:
                cairo_line_to(cr, p.X, p.Y);
                break;
        }
        if (t & FlagClose) cairo_close_path(cr);
    }
}

bool GraphicsPath::IsVisible(float x, float y) const {
    if (points_.empty()) return false;
    auto cr = System::Drawing::Detail::CreateScratchContext();
    AppendTo(cr.get());
    // The rule decides overlaps: inside two nested rectangles drawn in the same direction, a point
    // is outside under Alternate (two crossings) but inside under Winding (a count of 2).
    cairo_set_fill_rule(cr.get(), fillMode_ == FillMode::Winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    return cairo_in_fill(cr.get(), x, y) != 0;
}

bool GraphicsPath::IsOutlineVisible(float x, float y, const Pen& pen) const {
    if (points_.empty()) return false;
    auto cr = System::Drawing::Detail::CreateScratchContext();
    AppendTo(cr.get());
    // The minimum width of 1 lets a zero-width pen be hit within half a unit of the line.
    cairo_set_line_width(cr.get(), std::max(1.0f, pen.GetWidth()));
    return cairo_in_stroke(cr.get(), x, y) != 0;
}

}  // namespace System::Drawing::Drawing2D
