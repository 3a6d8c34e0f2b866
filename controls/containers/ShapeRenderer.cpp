/*
 * Turns colours, sizes and a rectangle into fills and outlines on the given surface. The closed
 * shapes are filled first and outlined second, so the border lies over the edge of the fill. A
 * polygon takes a longer path: its vertices are computed first, and for a star the inner radius
 * comes from crossing two chords of the unit circle, with a check that falls back to the plain
 * polygon. Each paint method sets the smoothing mode it needs and leaves it set on the surface.
 */
#include "controls/containers/ShapeRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/Helpers/GraphicsHelper.h"
#include "foundation/Helpers/PaintedEnum.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/RectangleF.h"
#include "platform/drawing/SolidBrush.h"

namespace Orva::Qiv::WinForms {

using Helpers::GraphicsHelper;
using System::Drawing::Color;
using System::Drawing::Graphics;
using System::Drawing::PointF;
using System::Drawing::Rectangle;
using System::Drawing::RectangleF;
using System::Drawing::SolidBrush;
namespace D2 = System::Drawing::Drawing2D;

namespace {

constexpr double Pi = 3.141592653589793;

// The polygon through the vertices, filled (alternate rule), then outlined
// when the thickness is above 0.
void FillAndStrokePolygon(Graphics& g, const SolidBrush& borderBrush, int thickness, D2::DashStyle style,
                          const SolidBrush& fillBrush, int sides, int skip, Rectangle rect) {
    const std::vector<PointF> points = ShapeRenderer::PolygonVertices(ShapeRenderer::StartAngle, sides, skip, rect);
    g.FillPolygon(fillBrush, points);
    if (thickness > 0) {
        // Bounded by the rectangle only once it is known to be above 0, so the test above sees the
        // caller's value.
        thickness = GraphicsHelper::BoundThickness(thickness, rect);
        System::Drawing::Pen pen(borderBrush, static_cast<float>(thickness));
        pen.SetDashStyle(Helpers::PaintedDashStyle(style));
        g.DrawPolygon(pen, points);
    }
}

}  // namespace

void ShapeRenderer::PaintRectangleShape(Graphics& g, Color fill, Color border, int thickness, D2::DashStyle style,
                                        Rectangle rect) {
    // Set explicitly because the surface may still carry the anti-aliasing of an earlier paint.
    g.SetSmoothingMode(D2::SmoothingMode::Default);
    SolidBrush fillBrush(fill), borderBrush(border);
    g.FillRectangle(fillBrush, rect);
    GraphicsHelper::DrawBorder(g, borderBrush, rect, thickness, style);
}

void ShapeRenderer::PaintEllipseShape(Graphics& g, Color fill, Color border, int thickness, D2::DashStyle style,
                                      Rectangle rect) {
    g.SetSmoothingMode(D2::SmoothingMode::AntiAlias);
    D2::GraphicsPath path;
    // Only the fill uses the adjusted rectangle; the border helper is given the original one.
    path.AddEllipse(GraphicsHelper::SmoothRect(RectangleF(rect)));
    SolidBrush fillBrush(fill), borderBrush(border);
    g.FillPath(fillBrush, path);
    GraphicsHelper::DrawCircleBorder(g, borderBrush, RectangleF(rect), thickness, style);
}

void ShapeRenderer::PaintRoundedShape(Graphics& g, Color fill, Color border, int thickness, D2::DashStyle style,
                                      int radius, const Suite::CustomizableEdges* edges, Rectangle rect) {
    g.SetSmoothingMode(D2::SmoothingMode::AntiAlias);
    // RoundRect is handed twice the radius, so 20 becomes 40. Converting to float before doubling
    // avoids an int overflow for very large radii.
    const D2::GraphicsPath path = GraphicsHelper::RoundRect(GraphicsHelper::SmoothRect(RectangleF(rect)),
                                                            static_cast<float>(radius) * 2.0f, edges);
    SolidBrush fillBrush(fill), borderBrush(border);
    g.FillPath(fillBrush, path);
    GraphicsHelper::DrawRoundBorder(g, borderBrush, rect, radius, thickness, style, edges);
}

void ShapeRenderer::PaintPolygonShape(Graphics& g, Color fill, Color border, int thickness, D2::DashStyle style,
                                      int sides, int skip, Rectangle rect) {
    g.SetSmoothingMode(D2::SmoothingMode::AntiAlias);
    SolidBrush fillBrush(fill), borderBrush(border);
    FillAndStrokePolygon(g, borderBrush, thickness, style, fillBrush, sides, skip, rect);
}

void ShapeRenderer::PaintLineShape(Graphics& g, Color color, int thickness, D2::DashStyle style,
                                   System::Windows::Forms::Orientation orientation, D2::LineCap startCap,
                                   D2::LineCap endCap, Rectangle rect) {
    g.SetSmoothingMode(D2::SmoothingMode::AntiAlias);
    // Bounded both ways by the rectangle (see BoundThickness).
    const int limit = GraphicsHelper::BoundThickness(std::numeric_limits<int>::max(), rect);
    // A negative thickness keeps its sign here: with a limit of 40, 100 becomes 40 and -100
    // becomes -40. The clamp needs a limit of 0 or more, or its bounds would be reversed.
    System::Drawing::Pen pen(color, static_cast<float>(std::clamp(thickness, -limit, limit)));
    pen.SetStartCap(startCap);
    pen.SetEndCap(endCap);
    pen.SetDashStyle(Helpers::PaintedDashStyle(style));
    if (orientation == System::Windows::Forms::Orientation::Horizontal)
        g.DrawLine(pen, rect.X, rect.Y + rect.Height / 2, rect.X + rect.Width, rect.Y + rect.Height / 2);
    else
        g.DrawLine(pen, rect.X + rect.Width / 2, rect.Y, rect.X + rect.Width / 2, rect.Y + rect.Height);
}

std::vector<PointF> ShapeRenderer::PolygonVertices(double startAngle, int sides, int skip, Rectangle rect) {
    // The lower bound also keeps the angle steps below from dividing by 0.
    const int n = std::clamp(sides, 2, MaximumSides);
    // Halved in float so that odd sizes keep their half: a width of 5 gives a radius of 2.5 and a
    // centre 2.5 from the left.
    const float rx = static_cast<float>(rect.Width) / 2.0f;
    const float ry = static_cast<float>(rect.Height) / 2.0f;
    const float cx = static_cast<float>(rect.X) + rx;
    const float cy = static_cast<float>(rect.Y) + ry;
    std::vector<PointF> points;
    const double q = skip > 1 ? StarInnerRadiusRatio(n, skip) : 1.0;
    // Plain polygon, by request or because the star has no usable ratio. Five sides give steps of
    // 72 degrees; since y grows downwards, a growing angle runs clockwise.
    if (skip <= 1 || !IsDrawableStarRatio(q)) {
        points.reserve(static_cast<std::size_t>(n));
        double a = startAngle;
        const double step = 2.0 * Pi / n;
        for (int i = 0; i < n; ++i) {
            points.emplace_back(static_cast<float>(cx + rx * std::cos(a)), static_cast<float>(cy + ry * std::sin(a)));
            a += step;
        }
        return points;
    }
    points.reserve(static_cast<std::size_t>(n) * 2);
    double a = startAngle;
    // Half the plain polygon's step, as tips and inner points alternate. Five sides with skip 2
    // give 10 points 36 degrees apart, starting with a tip.
    const double step = Pi / n;
    for (int k = 0; k < n; ++k) {
        points.emplace_back(static_cast<float>(cx + rx * std::cos(a)), static_cast<float>(cy + ry * std::sin(a)));
        a += step;
        // The ratio scales only the offset from the centre, so the inner points keep the
        // proportions of the ellipse when the rectangle is not square.
        points.emplace_back(static_cast<float>(cx + rx * std::cos(a) * q),
                            static_cast<float>(cy + ry * std::sin(a) * q));
        a += step;
    }
    return points;
}

double ShapeRenderer::StarInnerRadiusRatio(int sides, int skip) {
    // A fixed ratio, whatever the skip. With 4 sides and skip 2, for instance, the chords would be
    // diameters crossing at the centre, giving a ratio of 0.
    if (sides < 5) return static_cast<double>(0.33f);
    const double d = 2.0 * Pi / sides;
    const double a0 = StartAngle;
    // One chord runs forward from the first vertex, the other backward from the second, so they
    // mirror each other and cross halfway between the two. For 5 sides and skip 2 they run from 0
    // to 144 and from 72 to -72 degrees, measured from the first vertex, and cross at 36 degrees,
    // about 0.382 from the centre.
    const double a1 = a0 + skip * d;
    const double a2 = a0 + d;
    const double a3 = a2 - skip * d;
    auto onCircle = [](double a) { return PointF(static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))); };
    const PointF p = IntersectLines(onCircle(a0), onCircle(a1), onCircle(a2), onCircle(a3));
    const float sum = p.X * p.X + p.Y * p.Y;
    return std::sqrt(static_cast<double>(sum));
}

bool ShapeRenderer::IsDrawableStarRatio(double ratio) {
    // A ratio a hair above 1 (the decagon of 5 sides skipping 3) is rounding,
    // not a point outside the ellipse.
    return std::isfinite(ratio) && ratio <= 1.0 + 1e-5;
}

PointF ShapeRenderer::IntersectLines(PointF p1, PointF p2, PointF p3, PointF p4) {
    const float dx12 = p2.X - p1.X, dy12 = p2.Y - p1.Y;
    const float dx34 = p4.X - p3.X, dy34 = p4.Y - p3.Y;
    const float den = dy12 * dx34 - dx12 * dy34;
    // The position along p1 to p2, where 0 is p1 and 1 is p2; values outside that range are valid,
    // as these are lines and not segments. For (0,0)-(2,2) and (0,2)-(2,0), den is 8 and t1 is 4 /
    // 8 = 0.5, giving (1,1).
    const float t1 = ((p1.X - p3.X) * dy34 + (p3.Y - p1.Y) * dx34) / den;
    // Parallel lines make den 0, which yields infinity, or NaN when the numerator is 0 too. NaN
    // needs no test, because it carries through the sum below into both coordinates.
    if (std::isinf(t1)) {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        return PointF(nan, nan);
    }
    return PointF(p1.X + dx12 * t1, p1.Y + dy12 * t1);
}

}  // namespace Orva::Qiv::WinForms
