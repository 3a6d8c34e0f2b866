// GraphicsPath storage: points, types, figures and bounds as the platform keeps them.
#include <gtest/gtest.h>

#include "platform/drawing/Drawing2D/GraphicsPath.h"
#include "platform/drawing/Drawing2D/Matrix.h"
#include "platform/system/Exception.h"

using namespace System::Drawing;
using namespace System::Drawing::Drawing2D;

namespace {
// Close is a flag bit that is ORed onto the type of a figure's last point, so a closing line point
// reads 0x81 and a closing Bezier point 0x83. Masking with Close tests the flag whatever the
// segment kind is.
constexpr std::uint8_t Start = 0, Line = 1, Bez = 3, Close = 0x80;
}

TEST(GraphicsPathTest, RectangleAndEllipseFigures) {
    GraphicsPath p;
    p.AddRectangle(RectangleF(1, 2, 10, 20));
    // Four points describe the rectangle. The edge back to the first corner is not stored; the
    // Close flag on the fourth point implies it.
    EXPECT_EQ(p.GetPathTypes(), (std::vector<std::uint8_t>{Start, Line, Line, Line | Close}));
    EXPECT_EQ(p.GetPathPoints()[2], PointF(11, 22));

    p.AddEllipse(0, 0, 100, 50);
    // The ellipse adds one start point and four Bezier segments of three points each, 1 + 4 * 3 =
    // 13, so its figure begins at index 4.
    ASSERT_EQ(p.GetPointCount(), 4 + 13);
    EXPECT_EQ(p.GetPathTypes()[4], Start);
    EXPECT_EQ(p.GetPathTypes().back(), Bez | Close);
    EXPECT_EQ(p.GetPathPoints()[4], PointF(100, 25));  // starts at angle 0
    EXPECT_NEAR(p.GetPathPoints()[5].Y, 25 + 25 * 0.5523f, 1e-3);
    EXPECT_EQ(p.GetBounds(), RectangleF(0, 0, 100, 50));
}

TEST(GraphicsPathTest, ArcsConnectInsideOneFigure) {
    // The rounded rectangle the drawing helper builds: four quarter arcs, then CloseAllFigures.
    GraphicsPath p;
    p.AddArc(0, 0, 10, 10, 180, 90);
    p.AddArc(90, 0, 10, 10, 270, 90);
    p.AddArc(90, 40, 10, 10, 0, 90);
    p.AddArc(0, 40, 10, 10, 90, 90);
    p.CloseAllFigures();
    // Indices 4, 8 and 12 are the first points of the later arcs. Each is a Line because the
    // figure is still open: the first arc ends at (5, 0) and the second starts at (95, 0), so an
    // edge joins them.
    ASSERT_EQ(p.GetPointCount(), 16);  // each arc: a connecting line point + 3 Bezier points
    const auto& t = p.GetPathTypes();
    EXPECT_EQ(t[0], Start);
    EXPECT_EQ(t[4], Line);
    EXPECT_EQ(t[8], Line);
    EXPECT_EQ(t[12], Line);
    EXPECT_EQ(t[15], Bez | Close);
    EXPECT_EQ(p.GetPathPoints()[0], PointF(0, 5));
    EXPECT_EQ(p.GetPathPoints()[3], PointF(5, 0));
    EXPECT_EQ(p.GetPathPoints()[4], PointF(95, 0));
    EXPECT_EQ(p.GetBounds(), RectangleF(0, 0, 100, 50));
    EXPECT_TRUE(p.IsVisible(50, 25));
    // The corner's centre is (5, 5) and its radius 5, while this point is about 6.4 away from it.
    EXPECT_FALSE(p.IsVisible(0.5f, 0.5f));  // outside the rounded corner
}

TEST(GraphicsPathTest, ArcSegmentsAndLinesCompress) {
    struct Case {
        float sweep;
        int points;
    };
    // Every started quarter turn costs one Bezier segment: 91 degrees needs two, so 1 + 2 * 3 = 7
    // points. The sign only sets the direction (-270 gives three segments, 10 points), and sweeps
    // beyond a full turn stop at 360, so 720 still gives 13.
    for (const Case c : {Case{90, 4}, Case{91, 7}, Case{180, 7}, Case{360, 13}, Case{-270, 10}, Case{720, 13}}) {
        GraphicsPath p;
        p.AddArc(0, 0, 20, 20, 0, c.sweep);
        EXPECT_EQ(p.GetPointCount(), c.points) << c.sweep;
    }
    GraphicsPath lines;
    lines.AddLine(0, 0, 10, 0);
    lines.AddLine(10, 0, 10, 10);  // continues from the shared point
    EXPECT_EQ(lines.GetPointCount(), 3);
    // Without this call the next line would be joined to (10, 10), and index 3 would be a Line
    // instead of a Start.
    lines.StartFigure();
    lines.AddLine(0, 5, 5, 5);
    EXPECT_EQ(lines.GetPathTypes()[3], Start);
    EXPECT_EQ(lines.GetLastPoint(), PointF(5, 5));
}

TEST(GraphicsPathTest, PieAndPathTransforms) {
    GraphicsPath p;
    p.AddPie(0, 0, 20, 20, 0, 90);
    // A pie starts at the centre of its box, then runs to the arc's start at angle 0, and closes
    // back to the centre.
    EXPECT_EQ(p.GetPathPoints()[0], PointF(10, 10));
    EXPECT_EQ(p.GetPathPoints()[1], PointF(20, 10));
    EXPECT_EQ(p.GetPathTypes().back() & Close, Close);
    Matrix m;
    m.Translate(5, 5);
    p.Transform(m);
    EXPECT_EQ(p.GetPathPoints()[0], PointF(15, 15));

    GraphicsPath q;
    q.AddLine(0, 0, 1, 1);
    // With true the added path continues the open figure: its first point, a Start in p, lands at
    // index 2 of q as a Line.
    q.AddPath(p, true);
    EXPECT_EQ(q.GetPathTypes()[2], Line);  // joined with a line
    auto clone = q.Clone();
    EXPECT_EQ(clone->GetPathPoints(), q.GetPathPoints());
    q.Reset();
    EXPECT_EQ(q.GetPointCount(), 0);
}

TEST(GraphicsPathTest, BadInputThrows) {
    GraphicsPath p;
    EXPECT_THROW(p.GetLastPoint(), System::ArgumentException);
    // A Bezier run needs one start point plus three per segment, so three points fit no segment. A
    // polygon needs at least three points, and a line list may not be empty.
    EXPECT_THROW(p.AddBeziers(std::vector<PointF>{{0, 0}, {1, 1}, {2, 2}}), System::ArgumentException);
    EXPECT_THROW(p.AddPolygon(std::vector<PointF>{{0, 0}, {1, 1}}), System::ArgumentException);
    EXPECT_THROW(p.AddLines(std::vector<PointF>{}), System::ArgumentException);
    // The rejected calls must leave the path as it was, with no points half added.
    EXPECT_EQ(p.GetPointCount(), 0);
    // One point with two types: the two arrays must have the same length.
    EXPECT_THROW(GraphicsPath({{0, 0}}, {0, 1}), System::ArgumentException);
}

TEST(GraphicsPathTest, FillModeDecidesVisibility) {
    GraphicsPath p(FillMode::Alternate);
    p.AddRectangle(RectangleF(0, 0, 10, 10));
    p.AddRectangle(RectangleF(2, 2, 6, 6));
    // Alternate counts crossings, and (5, 5) lies inside both rectangles, which is even and so
    // outside. Winding sums directions; both rectangles run the same way, so the sum is not zero
    // and the point counts as inside.
    EXPECT_FALSE(p.IsVisible(5, 5));
    p.SetFillMode(FillMode::Winding);
    EXPECT_TRUE(p.IsVisible(5, 5));
    EXPECT_TRUE(p.IsVisible(1, 1));
    EXPECT_FALSE(p.IsVisible(11, 5));
}
