#pragma once
// Draws one flat shape (rectangle, ellipse, rounded rectangle, regular
// polygon or star, straight line) onto a graphics surface inside a
// rectangle, with a fill colour, a border colour, a border thickness and a
// dash style. It keeps no state: the brushes, pens and paths of a call are
// released before it returns. A border thickness of 0 or less draws no
// border.
//
// Polygons and stars: the vertices lie on the ellipse inscribed in the
// rectangle, the first at its top centre, running clockwise on screen. With
// skip 1 there are `sides` of them; a larger skip gives a star of 2 x sides
// points, alternately on the ellipse and on the same ellipse scaled by the
// star's inner-radius ratio: the distance from the centre at which two edges
// of the star polygon that skips `skip` vertices cross (unit circle). Where
// that construction has no sound answer (the chords are parallel, meet at no
// finite point, or meet outside the ellipse, so that the star would leave its
// box) the plain polygon of `sides` vertices is drawn instead. The side count
// is bounded by MaximumSides.
#include <vector>

#include "foundation/Suite/CustomizableEdges.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/DashStyle.h"
#include "platform/drawing/Drawing2D/LineCap.h"
#include "platform/drawing/PointF.h"
#include "platform/drawing/Rectangle.h"
#include "platform/forms/Orientation.h"

namespace System::Drawing {
class Graphics;
}

namespace Orva::Qiv::WinForms {

class ShapeRenderer {
public:
    ShapeRenderer() = delete;

    // Larger side counts are drawn with this many (far more than a shape on a
    // screen can show, and a bound on the memory a paint takes).
    static constexpr int MaximumSides = 1000;
    // Straight up: the first vertex's angle.
    static constexpr double StartAngle = -1.5707963267948966;

    static void PaintRectangleShape(System::Drawing::Graphics& g, System::Drawing::Color fill,
                                    System::Drawing::Color border, int thickness,
                                    System::Drawing::Drawing2D::DashStyle style, System::Drawing::Rectangle rect);
    static void PaintEllipseShape(System::Drawing::Graphics& g, System::Drawing::Color fill,
                                  System::Drawing::Color border, int thickness,
                                  System::Drawing::Drawing2D::DashStyle style, System::Drawing::Rectangle rect);
    // Corners that edges leaves square get 1-pixel arcs; null rounds all four.
    static void PaintRoundedShape(System::Drawing::Graphics& g, System::Drawing::Color fill,
                                  System::Drawing::Color border, int thickness,
                                  System::Drawing::Drawing2D::DashStyle style, int radius,
                                  const Suite::CustomizableEdges* edges, System::Drawing::Rectangle rect);
    static void PaintPolygonShape(System::Drawing::Graphics& g, System::Drawing::Color fill,
                                  System::Drawing::Color border, int thickness,
                                  System::Drawing::Drawing2D::DashStyle style, int sides, int skip,
                                  System::Drawing::Rectangle rect);
    // Across the middle of rect (Horizontal) or down it (Vertical).
    static void PaintLineShape(System::Drawing::Graphics& g, System::Drawing::Color color, int thickness,
                               System::Drawing::Drawing2D::DashStyle style, System::Windows::Forms::Orientation orientation,
                               System::Drawing::Drawing2D::LineCap startCap, System::Drawing::Drawing2D::LineCap endCap,
                               System::Drawing::Rectangle rect);

    // ---- the polygon geometry, exposed for its exactness ----------------------------------------
    // The vertices (see above), each computed in double precision and stored
    // in single precision. sides below 2 count as 2, above MaximumSides as
    // MaximumSides; skip below 1 as 1.
    static std::vector<System::Drawing::PointF> PolygonVertices(double startAngle, int sides, int skip,
                                                                System::Drawing::Rectangle rect);
    // The star's inner-radius ratio for an outer radius of 1: 0.33 (single
    // precision) below 5 sides; otherwise the crossing of two chords of the
    // unit circle (NaN when they do not meet).
    static double StarInnerRadiusRatio(int sides, int skip);
    // Whether a star of this ratio stays inside its box.
    static bool IsDrawableStarRatio(double ratio);
    // Where the line through p1, p2 meets the line through p3, p4 (single
    // precision); (NaN, NaN) when they do not meet.
    static System::Drawing::PointF IntersectLines(System::Drawing::PointF p1, System::Drawing::PointF p2,
                                                  System::Drawing::PointF p3, System::Drawing::PointF p4);
};

}  // namespace Orva::Qiv::WinForms
