#pragma once
// A sequence of figures stored as the platform stores them: points with a
// type byte each (PathPointType: Start, Line, Bezier, with the CloseSubpath
// flag on the last point of a closed figure). Arcs and ellipses become cubic
// Bezier segments of at most 90 degrees, so point counts, point values and
// bounds match the platform's. Adding a line, arc, Bezier or curve to an open
// figure connects it with a line from the figure's last point; rectangles,
// ellipses, polygons and pies always make their own closed figures.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/drawing/Drawing2D/FillMode.h"
#include "platform/drawing/Drawing2D/PathPointType.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/PointF.h"
#include "platform/drawing/Rectangle.h"
#include "platform/drawing/RectangleF.h"

typedef struct _cairo cairo_t;

namespace System::Drawing {
class Pen;
class Graphics;
}  // namespace System::Drawing

namespace System::Drawing::Drawing2D {

class Matrix;

class GraphicsPath {
public:
    GraphicsPath() = default;
    explicit GraphicsPath(FillMode fillMode) : fillMode_(fillMode) {}
    // Points and types as GetPathPoints/GetPathTypes give them. Throws
    // ArgumentException when the counts differ.
    GraphicsPath(std::vector<PointF> points, std::vector<std::uint8_t> types, FillMode fillMode = FillMode::Alternate);

    FillMode GetFillMode() const { return fillMode_; }
    void SetFillMode(FillMode mode) { fillMode_ = mode; }

    std::unique_ptr<GraphicsPath> Clone() const { return std::make_unique<GraphicsPath>(*this); }
    void Reset();

    void StartFigure() { startNewFigure_ = true; }
    void CloseFigure();
    void CloseAllFigures();

    void AddLine(float x1, float y1, float x2, float y2);
    void AddLine(PointF p1, PointF p2) { AddLine(p1.X, p1.Y, p2.X, p2.Y); }
    void AddLine(int x1, int y1, int x2, int y2) { AddLine(float(x1), float(y1), float(x2), float(y2)); }
    void AddLine(Point p1, Point p2) { AddLine(p1.X, p1.Y, p2.X, p2.Y); }
    void AddLines(const std::vector<PointF>& points);
    void AddLines(const std::vector<Point>& points);

    // Angles in degrees, clockwise from the positive x axis; the angle names
    // the point on the ellipse itself (not the parametric angle).
    void AddArc(const RectangleF& rect, float startAngle, float sweepAngle);
    void AddArc(float x, float y, float width, float height, float startAngle, float sweepAngle) {
        AddArc(RectangleF(x, y, width, height), startAngle, sweepAngle);
    }
    void AddArc(const Rectangle& rect, float startAngle, float sweepAngle) { AddArc(RectangleF(rect), startAngle, sweepAngle); }
    void AddArc(int x, int y, int width, int height, float startAngle, float sweepAngle) {
        AddArc(RectangleF(float(x), float(y), float(width), float(height)), startAngle, sweepAngle);
    }

    void AddBezier(PointF p1, PointF p2, PointF p3, PointF p4);
    void AddBezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
        AddBezier(PointF(x1, y1), PointF(x2, y2), PointF(x3, y3), PointF(x4, y4));
    }
    void AddBezier(Point p1, Point p2, Point p3, Point p4) { AddBezier(PointF(p1), PointF(p2), PointF(p3), PointF(p4)); }
    // 1 + 3n points. Throws ArgumentException for any other count.
    void AddBeziers(const std::vector<PointF>& points);
    void AddBeziers(const std::vector<Point>& points);

    void AddRectangle(const RectangleF& rect);
    void AddRectangle(const Rectangle& rect) { AddRectangle(RectangleF(rect)); }
    void AddRectangles(const std::vector<RectangleF>& rects);
    void AddRectangles(const std::vector<Rectangle>& rects);

    void AddEllipse(const RectangleF& rect);
    void AddEllipse(float x, float y, float width, float height) { AddEllipse(RectangleF(x, y, width, height)); }
    void AddEllipse(const Rectangle& rect) { AddEllipse(RectangleF(rect)); }
    void AddEllipse(int x, int y, int width, int height) { AddEllipse(RectangleF(float(x), float(y), float(width), float(height))); }

    void AddPie(const RectangleF& rect, float startAngle, float sweepAngle);
    void AddPie(float x, float y, float width, float height, float startAngle, float sweepAngle) {
        AddPie(RectangleF(x, y, width, height), startAngle, sweepAngle);
    }
    void AddPie(const Rectangle& rect, float startAngle, float sweepAngle) { AddPie(RectangleF(rect), startAngle, sweepAngle); }
    void AddPie(int x, int y, int width, int height, float startAngle, float sweepAngle) {
        AddPie(RectangleF(float(x), float(y), float(width), float(height)), startAngle, sweepAngle);
    }

    // Fewer than three points throw ArgumentException.
    void AddPolygon(const std::vector<PointF>& points);
    void AddPolygon(const std::vector<Point>& points);

    // Appends path's figures; with connect, its first figure joins the
    // current open figure with a line.
    void AddPath(const GraphicsPath& path, bool connect);

    void Transform(const Matrix& matrix);

    int GetPointCount() const { return static_cast<int>(points_.size()); }
    const std::vector<PointF>& GetPathPoints() const { return points_; }
    const std::vector<std::uint8_t>& GetPathTypes() const { return types_; }
    // Throws ArgumentException when the path is empty.
    PointF GetLastPoint() const;

    // The bounding box of all points (Bezier control points included, as the
    // platform does); the optional matrix transforms the points first and the
    // optional pen widens the box by half its width.
    RectangleF GetBounds() const;
    RectangleF GetBounds(const Matrix* matrix, const Pen* pen = nullptr) const;

    // Whether the fill of the path (by its fill mode) contains the point.
    bool IsVisible(float x, float y) const;
    bool IsVisible(PointF p) const { return IsVisible(p.X, p.Y); }
    bool IsVisible(int x, int y) const { return IsVisible(float(x), float(y)); }
    bool IsVisible(Point p) const { return IsVisible(float(p.X), float(p.Y)); }
    // Whether a stroke of the pen along the path covers the point.
    bool IsOutlineVisible(float x, float y, const Pen& pen) const;
    bool IsOutlineVisible(PointF p, const Pen& pen) const { return IsOutlineVisible(p.X, p.Y, pen); }

    // Appends the path to a cairo context's current path (in its current user space).
    void AppendTo(cairo_t* cr) const;
    bool IsEmpty() const { return points_.empty(); }

private:
    void AppendPoint(PointF p, PathPointType type, bool compress);
    bool HasOpenFigure() const;
    void AppendArcBeziers(const RectangleF& rect, float startAngle, float sweepAngle, bool connect);

    std::vector<PointF> points_;
    std::vector<std::uint8_t> types_;
    FillMode fillMode_ = FillMode::Alternate;
    bool startNewFigure_ = true;
};

}  // namespace System::Drawing::Drawing2D
