// The shape renderer's polygon and star geometry (exact vertices, the
// inner-radius ratios, the fall-back for stars without a defined shape),
// the shapes control's pixels for every shape, zoom, rotation then mirror,
// its clamps, and the shapes tool painting on a target and letting go.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>

#include "controls/containers/Orva2CirclePictureBox.h"
#include "controls/containers/Orva2PictureBox.h"
#include "controls/containers/Orva2Shapes.h"
#include "controls/containers/Orva2ShapesTool.h"
#include "controls/containers/ShapeRenderer.h"
#include "platform/componentmodel/Container.h"
#include "platform/forms/Panel.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace Orva::Qiv::WinForms;
using Enums::FlipOrientation;
using Enums::ShapeType;
using Orva::Test::ExpectPixel;
using System::Drawing::Color;
using System::Drawing::PointF;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Windows::Forms::Orientation;
using System::Windows::Forms::Panel;

namespace {

// Neither fixture below sets a fill or border colour before its first probes, so these two values
// are also the expected defaults of both the shapes control and the shapes tool.
const Color kFill = Color::FromArgb(170, 170, 251);
const Color kBorder = Color::FromArgb(93, 93, 166);

// EXPECT_FLOAT_EQ accepts a difference of four float steps, so expected coordinates must be given
// to full single precision. A failure is reported at these lines, not at the caller's.
void ExpectPoint(PointF p, float x, float y) {
    EXPECT_FLOAT_EQ(p.X, x);
    EXPECT_FLOAT_EQ(p.Y, y);
}

// The control has no parent: Render works on it directly. The white BackColor gives the area
// outside the figure a known colour that differs from both fill and border.
class ShapesTest : public Orva::Test::FormsFixture {
protected:
    ShapesTest() { shapes.SetBackColor(Color::White); }
    Orva2Shapes shapes;
};

}  // namespace

TEST(ShapeRendererGeometry, PolygonAndStarVerticesAreExact) {
    // The centre is (50, 50) and the radius 50. Vertices run clockwise from the top in steps of
    // 360 / 5 = 72 degrees, so vertex 1 is at x = 50 + 50 cos 18° = 97.55, y = 50 - 50 sin 18° =
    // 34.55, and vertex 4 is its mirror image.
    const Rectangle box(0, 0, 100, 100);
    const auto pentagon = ShapeRenderer::PolygonVertices(ShapeRenderer::StartAngle, 5, 1, box);
    ASSERT_EQ(pentagon.size(), 5u);
    ExpectPoint(pentagon[0], 50.0f, 0.0f);
    ExpectPoint(pentagon[1], 97.552826f, 34.549152f);
    ExpectPoint(pentagon[4], 2.4471741f, 34.549152f);

    // With a skip of 2 the list alternates outer and inner points, ten in all. The inner radius is
    // 0.381966 * 50 = 19.1 and point 1 lies 36 degrees on from the top: x = 50 + 19.1 sin 36° =
    // 61.23. Its y equals that of outer point 2, because it lies on the chord joining outer
    // vertices 4 and 1.
    const auto star = ShapeRenderer::PolygonVertices(ShapeRenderer::StartAngle, 5, 2, box);
    ASSERT_EQ(star.size(), 10u);
    ExpectPoint(star[0], 50.0f, 0.0f);
    ExpectPoint(star[1], 61.225699f, 34.549152f);  // inner, at 0.381966 of the outer radius
    ExpectPoint(star[2], 97.552826f, 34.549152f);

    // A box that is not square stretches the figure into its ellipse.
    const auto wide = ShapeRenderer::PolygonVertices(ShapeRenderer::StartAngle, 4, 1, Rectangle(10, 20, 200, 40));
    ASSERT_EQ(wide.size(), 4u);
    ExpectPoint(wide[0], 110.0f, 20.0f);
    ExpectPoint(wide[1], 210.0f, 40.0f);
    ExpectPoint(wide[2], 110.0f, 60.0f);
    ExpectPoint(wide[3], 10.0f, 40.0f);
}

// For n sides and skip k the expected value is the size of cos(180° k / n) / cos(180° (k - 1) /
// n). For 5/2 that is cos 72° / cos 36° = 0.309017 / 0.809017 = 0.381966; for 5/3 it is cos 108° /
// cos 72°, whose size is 1.
TEST(ShapeRendererGeometry, InnerRadiusRatios) {
    struct Case {
        int sides, skip;
        double ratio;
    } cases[] = {
        {5, 2, 0.381966}, {6, 2, 0.577350}, {7, 3, 0.356896}, {8, 3, 0.541196}, {5, 3, 1.000000},
    };
    // The table holds six decimals, hence the tolerance of 1e-6. The checks below 5 sides are
    // exact instead: a ratio computed from the double 0.33 would not equal the widened float.
    for (const Case& c : cases)
        EXPECT_NEAR(ShapeRenderer::StarInnerRadiusRatio(c.sides, c.skip), c.ratio, 1e-6) << c.sides << "/" << c.skip;
    // Below 5 sides the ratio is the single-precision 0.33.
    EXPECT_EQ(ShapeRenderer::StarInnerRadiusRatio(3, 2), 0.33000001311302185);
    EXPECT_EQ(ShapeRenderer::StarInnerRadiusRatio(4, 3), static_cast<double>(0.33f));
    // A three-sided star still gets inner points, 2 * 3 = 6, since 0.33 is a usable ratio and the
    // polygon fall-back does not apply.
    EXPECT_EQ(ShapeRenderer::PolygonVertices(ShapeRenderer::StartAngle, 3, 2, Rectangle(0, 0, 10, 10)).size(), 6u);
    // Parallel lines meet nowhere.
    const PointF none = ShapeRenderer::IntersectLines({0, 0}, {1, 0}, {0, 1}, {1, 1});
    // NaN compares unequal even to itself, so the result has to be tested with isnan; an equality
    // check could not succeed.
    EXPECT_TRUE(std::isnan(none.X) && std::isnan(none.Y));
}

TEST(ShapeRendererGeometry, StarsWithoutADefinedShapeFallBackToThePolygon) {
    // 6/4 has parallel chords, 5/5 and 6/6 collapse: the plain polygon is drawn.
    for (auto [sides, skip] : {std::pair{6, 4}, std::pair{5, 5}, std::pair{6, 6}, std::pair{8, 5}}) {
        SCOPED_TRACE(std::to_string(sides) + "/" + std::to_string(skip));
        EXPECT_FALSE(ShapeRenderer::IsDrawableStarRatio(ShapeRenderer::StarInnerRadiusRatio(sides, skip)));
        // The vertex count tells the two outcomes apart: a 6/4 star would have 12 points, the
        // plain polygon has 6.
        EXPECT_EQ(ShapeRenderer::PolygonVertices(ShapeRenderer::StartAngle, sides, skip, Rectangle(0, 0, 50, 50)).size(),
                  static_cast<std::size_t>(sides));
    }
    // Whatever the pair, every vertex is a number inside the box.
    const Rectangle box(5, 7, 120, 80);
    for (int sides = 2; sides <= 40; ++sides) {
        // The skip deliberately runs past the side count, so pairs such as 5/7 are covered along
        // with the parallel and collapsed ones.
        for (int skip = 1; skip <= sides + 2; ++skip) {
            for (const PointF& p : ShapeRenderer::PolygonVertices(ShapeRenderer::StartAngle, sides, skip, box)) {
                // The limits are the box edges, x from 5 to 125 and y from 7 to 87, widened by
                // 0.01 for rounding. ASSERT ends the whole test at the first bad vertex, so one
                // fault does not flood the log, but the side-count check after the loops is then
                // not reached.
                ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << sides << "/" << skip;
                ASSERT_GE(p.X, 4.99f) << sides << "/" << skip;
                ASSERT_LE(p.X, 125.01f) << sides << "/" << skip;
                ASSERT_GE(p.Y, 6.99f) << sides << "/" << skip;
                ASSERT_LE(p.Y, 87.01f) << sides << "/" << skip;
            }
        }
    }
    // A huge side count is bounded.
    EXPECT_EQ(ShapeRenderer::PolygonVertices(ShapeRenderer::StartAngle, INT_MAX, 1, box).size(),
              static_cast<std::size_t>(ShapeRenderer::MaximumSides));
}

TEST_F(ShapesTest, ANewShapeIsTheDefaultPentagonInTheCentredSquare) {
    EXPECT_EQ(shapes.GetSize(), Size(200, 200));
    // The square's side is 80 percent of 200, which is 160, and centring leaves (200 - 160) / 2 =
    // 20 on each side.
    EXPECT_EQ(shapes.GetShapeRectangle(), Rectangle(20, 20, 160, 160));
    auto bmp = Render(shapes);
    ExpectPixel(*bmp, 100, 100, kFill);
    // Three pixels under the vertex the figure is only a few pixels wide, so the tolerance of 40
    // leaves room for blended edge pixels.
    ExpectPixel(*bmp, 100, 23, kFill, 40);   // just under the top vertex
    ExpectPixel(*bmp, 100, 18, Color::White);  // above it
    ExpectPixel(*bmp, 25, 25, Color::White);   // outside the pentagon
    ExpectPixel(*bmp, 100, 164, kBorder, 40);  // the bottom edge, at 20 + 80 (1 + cos 36°) = 164.7
}

TEST_F(ShapesTest, EveryShapeHasItsPixels) {
    struct Probe {
        Point at;
        Color color;
        int tolerance;
    };
    struct Case {
        ShapeType shape;
        std::vector<Probe> probes;
    };
    const Color white = Color::White;
    // The rectangle's probes pin the border to two pixels inside the box: x = 20 and 21 are
    // border, 22 is fill and 19 is background. The wider tolerance of 60 is kept for probes on the
    // ellipse's and the rounded shape's outline.
    const std::vector<Case> cases = {
        {ShapeType::Rectangle, {{{100, 100}, kFill, 0}, {{20, 100}, kBorder, 0}, {{21, 100}, kBorder, 0},
                                {{22, 100}, kFill, 0}, {{19, 100}, white, 0}, {{22, 22}, kFill, 0}}},
        {ShapeType::Ellipse, {{{100, 100}, kFill, 0}, {{25, 25}, white, 0}, {{100, 21}, kBorder, 60}}},
        {ShapeType::Rounded, {{{100, 100}, kFill, 0}, {{21, 21}, white, 0}, {{100, 21}, kBorder, 60}, {{30, 30}, kFill, 0}}},
        {ShapeType::Polygon, {{{100, 100}, kFill, 0}, {{25, 25}, white, 0}}},
        // The line is drawn in the fill colour, 5 pixels thick across the middle.
        {ShapeType::Line, {{{100, 100}, kFill, 0}, {{30, 98}, kFill, 0}, {{100, 95}, white, 0}, {{100, 60}, white, 0}}},
    };
    // One control serves all cases and keeps its state between them. Line has to stay last,
    // because the orientation check after the loop relies on it still being the current shape.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        shapes.SetShape(c.shape);
        auto bmp = Render(shapes);
        for (const Probe& p : c.probes) ExpectPixel(*bmp, p.at.X, p.at.Y, p.color, p.tolerance);
    }
    // A vertical line runs down the middle; BorderColor does not touch it.
    shapes.SetLineOrientation(Orientation::Vertical);
    shapes.SetBorderColor(Color::Red);
    auto bmp = Render(shapes);
    ExpectPixel(*bmp, 100, 40, kFill);
    // This point would be on the line if it were still horizontal, so it shows that the
    // orientation took effect.
    ExpectPixel(*bmp, 60, 100, Color::White);
}

TEST_F(ShapesTest, ZoomRotateThenFlip) {
    shapes.SetShape(ShapeType::Rectangle);
    shapes.SetZoom(100);
    ExpectPixel(*Render(shapes), 1, 100, kBorder);
    shapes.SetZoom(50);
    EXPECT_EQ(shapes.GetShapeRectangle(), Rectangle(50, 50, 100, 100));
    ExpectPixel(*Render(shapes), 45, 100, Color::White);

    // A triangle points up; turned 90 degrees it points right, and the mirror
    // applied after the turn makes it point left.
    shapes.SetZoom(80);
    shapes.SetShape(ShapeType::Polygon);
    shapes.SetPolygonSides(3);
    // The turned tip is at x = 180 and the opposite side at x = 60, so 170 is inside and 30 is
    // outside.
    shapes.SetRotate(90.0f);
    auto turned = Render(shapes);
    ExpectPixel(*turned, 170, 100, kFill);
    ExpectPixel(*turned, 30, 100, Color::White);
    // These pixels prove the order. An upright triangle is its own horizontal mirror image, so
    // mirroring before the turn would leave the tip on the right; only turning first moves it to x
    // = 20.
    shapes.SetFlip(FlipOrientation::Horizontal);
    auto mirrored = Render(shapes);
    ExpectPixel(*mirrored, 30, 100, kFill);
    ExpectPixel(*mirrored, 170, 100, Color::White);
}

TEST_F(ShapesTest, SettersClampAndBound) {
    struct Case {
        void (Orva2Shapes::*set)(int);
        int (Orva2Shapes::*get)() const;
        int value, stored;
    } cases[] = {
        {&Orva2Shapes::SetZoom, &Orva2Shapes::GetZoom, 0, 1},
        {&Orva2Shapes::SetZoom, &Orva2Shapes::GetZoom, INT_MAX, Orva2Shapes::MaximumZoom},
        {&Orva2Shapes::SetPolygonSides, &Orva2Shapes::GetPolygonSides, 1, 2},
        {&Orva2Shapes::SetPolygonSides, &Orva2Shapes::GetPolygonSides, 1 << 30, ShapeRenderer::MaximumSides},
        {&Orva2Shapes::SetPolygonSkip, &Orva2Shapes::GetPolygonSkip, 0, 1},
        {&Orva2Shapes::SetLineThickness, &Orva2Shapes::GetLineThickness, 0, 1},
        {&Orva2Shapes::SetRoundedRadius, &Orva2Shapes::GetRoundedRadius, 0, 2},
    };
    // Each setter is called through its member pointer and the stored value read back. Values stay
    // on the control, so the large-zoom paint at the end also runs with MaximumSides sides.
    for (const Case& c : cases) {
        (shapes.*c.set)(c.value);
        EXPECT_EQ((shapes.*c.get)(), c.stored) << c.value;
    }
    for (float angle : {400.0f, -10.0f, std::numeric_limits<float>::quiet_NaN()}) {
        // Setting 45 first makes the 0 that follows meaningful: a setter that merely ignored the
        // bad angle would leave 45. NaN needs its own case because it fails every ordered
        // comparison.
        shapes.SetRotate(45.0f);
        shapes.SetRotate(angle);
        EXPECT_EQ(shapes.GetRotate(), 0.0f) << angle;
    }
    // The largest zoom on a large control paints (cut to the control).
    shapes.SetSize(Size(400, 300));
    shapes.SetZoom(INT_MAX);
    EXPECT_NO_THROW(Render(shapes));
}

TEST_F(ShapesTest, ASeeThroughShapeShowsTheSiblingBehindIt) {
    Panel parent;
    parent.SetSize(Size(300, 300));
    parent.SetBackColor(Color::White);
    // The shape is added first and so lies in front of the panel added after it. The parent is
    // white and the sibling red, so a red pixel at (5, 5), outside the shape's square, can come
    // only from the sibling.
    auto* shape = parent.Controls().Add(std::make_unique<Orva2Shapes>());
    auto* behind = parent.Controls().Add(std::make_unique<Panel>());
    behind->SetBounds(0, 0, 300, 300);
    behind->SetBackColor(Color::Red);
    shape->SetUseTransparentBackground(true);
    auto bmp = Render(*shape);
    ExpectPixel(*bmp, 5, 5, Color::Red);
    ExpectPixel(*bmp, 100, 100, kFill);
}

// ---- the tool -----------------------------------------------------------------------------------

namespace {

// Members are destroyed in reverse order, so the tool goes before the two panels it may be
// attached to. Tests that use a local target have the opposite order and depend on the tool
// letting go.
class ShapesToolTest : public Orva::Test::FormsFixture {
protected:
    ShapesToolTest() {
        for (Panel* p : {&first, &second}) {
            p->SetSize(Size(100, 100));
            p->SetBackColor(Color::White);
        }
        tool.SetLocation(Point(10, 10));
        tool.SetSize(Size(50, 50));
    }
    Panel first, second;
    Orva2ShapesTool tool;
};

}  // namespace

TEST_F(ShapesToolTest, PaintsOnItsTargetAndMovesToTheNextOne) {
    EXPECT_EQ(tool.GetTargetControl(), nullptr);
    ExpectPixel(*Render(first), 35, 35, Color::White);
    tool.SetTargetControl(&first);
    auto bmp = Render(first);
    // The probe is the figure's centre, 10 + 50 / 2 = 35; (70, 70) lies past its far edge at 60.
    ExpectPixel(*bmp, 35, 35, kFill);  // a 50 x 50 pentagon at (10, 10)
    ExpectPixel(*bmp, 5, 5, Color::White);
    ExpectPixel(*bmp, 70, 70, Color::White);

    tool.SetTargetControl(&second);
    ExpectPixel(*Render(first), 35, 35, Color::White);
    ExpectPixel(*Render(second), 35, 35, kFill);

    // The corners' parent is the target: a corner flag repaints it.
    int invalidations = 0;
    // Subscribing after the target was set keeps the repaint of that change out of the count. The
    // counter is not reset, so the corner flag brings it to 1 and the fill colour to 2.
    second.Invalidated += [&] { ++invalidations; };
    tool.GetRoundedEdges()->SetTopLeft(false);
    EXPECT_EQ(invalidations, 1);
    tool.SetFillColor(Color::Red);
    EXPECT_EQ(invalidations, 2);
    ExpectPixel(*Render(second), 35, 35, Color::Red);

    tool.Dispose();
    EXPECT_EQ(tool.GetTargetControl(), nullptr);
    ExpectPixel(*Render(second), 35, 35, Color::White);
}

TEST_F(ShapesToolTest, AnEmptyOrNegativeSizePaintsNothing) {
    tool.SetTargetControl(&first);
    for (Size size : {Size(0, 50), Size(50, 0), Size(-20, 30), Size(-5, -5)}) {
        tool.SetSize(size);
        // The bitmap is declared outside ASSERT_NO_THROW because the macro puts its statement in a
        // block of its own, where a variable declared there would end.
        std::shared_ptr<System::Drawing::Bitmap> bmp;
        ASSERT_NO_THROW(bmp = Render(first));
        ExpectPixel(*bmp, 35, 35, Color::White);
    }
}

TEST_F(ShapesToolTest, LetsGoOfATargetThatIsDisposedOrDestroyed) {
    {
        // The inner scope destroys the panel without an explicit Dispose call, while the tool
        // lives on. The later case calls Dispose on a panel that still exists.
        auto target = std::make_unique<Panel>();
        tool.SetTargetControl(target.get());
        EXPECT_EQ(tool.GetTargetControl(), target.get());
        EXPECT_EQ(tool.GetRoundedEdges()->GetParent(), target.get());
    }
    EXPECT_EQ(tool.GetTargetControl(), nullptr);
    tool.SetFillColor(Color::Green);  // no target to repaint
    tool.GetRoundedEdges()->SetTopRight(false);

    Panel disposed;
    tool.SetTargetControl(&disposed);
    disposed.Dispose();
    EXPECT_EQ(tool.GetTargetControl(), nullptr);
    EXPECT_EQ(tool.GetRoundedEdges()->GetParent(), nullptr);

    // A tool made in a container goes with it.
    auto container = std::make_unique<System::ComponentModel::Container>();
    auto* owned = new Orva2ShapesTool(*container);
    // The holder owns the memory, while the container only disposes the tool, so it can still be
    // read after container->Dispose(). Being declared later, the holder also deletes the tool
    // before the container is destroyed.
    std::unique_ptr<Orva2ShapesTool> holder(owned);
    owned->SetTargetControl(&first);
    container->Dispose();
    EXPECT_EQ(owned->GetTargetControl(), nullptr);
}

TEST_F(ShapesToolTest, DrawsOnAPictureBoxWhichRaisesPaintOncePerPaint) {
    Orva2PictureBox picture;
    picture.SetSize(Size(100, 100));
    int paints = 0;
    picture.Paint += [&] { ++paints; };
    tool.SetTargetControl(&picture);
    // Both square and rounded corners are painted.
    for (int radius : {0, 12}) {
        SCOPED_TRACE(radius);
        picture.SetBorderRadius(radius);
        // The reset comes after SetBorderRadius so that only the Paint events raised by Render are
        // counted.
        paints = 0;
        auto bmp = Render(picture);
        EXPECT_EQ(paints, 1);
        ExpectPixel(*bmp, 35, 35, kFill);
        ExpectPixel(*bmp, 80, 80, Color::White);
    }
    // The circle picture box raises Paint once per paint too.
    Orva2CirclePictureBox circle;
    circle.SetSize(Size(100, 100));
    int circlePaints = 0;
    circle.Paint += [&] { ++circlePaints; };
    // This moves the tool off the picture box, which is still alive. The probe at (35, 35) is
    // about 21 pixels from the circle's centre, well inside its radius of 50.
    tool.SetTargetControl(&circle);
    auto bmp = Render(circle);
    EXPECT_EQ(circlePaints, 1);
    ExpectPixel(*bmp, 35, 35, kFill);
}
