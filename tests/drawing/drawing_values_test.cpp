// Colour identity and the point, size, rectangle and matrix operations.
#include <gtest/gtest.h>

#include <unordered_set>

#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/Matrix.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/Rectangle.h"
#include "platform/drawing/RectangleF.h"
#include "platform/drawing/Size.h"
#include "platform/system/Exception.h"

using namespace System::Drawing;
using System::Drawing::Drawing2D::Matrix;
using System::Drawing::Drawing2D::MatrixOrder;

// Equality includes how a colour was made, not just its channels. A known colour equals the one
// looked up by name, whatever the letter case, but differs from the same channels given as
// numbers. Code that only cares about the visible colour has to compare ToArgb().
TEST(ColorTest, EqualityFollowsOriginNotJustArgb) {
    EXPECT_EQ(Color::Red, Color::FromKnownColor(KnownColor::Red));
    EXPECT_EQ(Color::Red, Color::FromName("red"));
    EXPECT_NE(Color::Red, Color::FromArgb(255, 0, 0));
    EXPECT_EQ(Color::Red.ToArgb(), Color::FromArgb(255, 0, 0).ToArgb());
    EXPECT_EQ(Color::FromArgb(255, 0, 0), Color::FromArgb(0xFFFF0000u));
    // Empty and FromArgb(0) both have no visible colour, yet only Empty reports IsEmpty; an
    // explicit zero is a value that was set.
    EXPECT_NE(Color::Empty, Color::FromArgb(0));
    EXPECT_NE(Color::Empty, Color::Transparent);
    EXPECT_EQ(Color::Transparent.ToArgb(), 0x00FFFFFF);
    EXPECT_TRUE(Color::Empty.IsEmpty());
    EXPECT_FALSE(Color::Transparent.IsEmpty());
    EXPECT_FALSE(Color::FromArgb(0).IsEmpty());
    EXPECT_EQ(Color(), Color::Empty);

    // Red and its ARGB twin remain separate entries, since the set relies on the same equality.
    std::unordered_set<Color> set{Color::Red, Color::FromArgb(255, 0, 0), Color::Empty};
    EXPECT_EQ(set.size(), 3u);
}

TEST(ColorTest, NamesAndText) {
    EXPECT_EQ(Color::CornflowerBlue.GetName(), "CornflowerBlue");
    EXPECT_EQ(Color::CornflowerBlue.ToString(), "Color [CornflowerBlue]");
    EXPECT_TRUE(Color::CornflowerBlue.IsKnownColor());
    EXPECT_TRUE(Color::CornflowerBlue.IsNamedColor());
    Color argb = Color::FromArgb(255, 1, 2, 3);
    EXPECT_FALSE(argb.IsNamedColor());
    // A colour without a name reports its value as eight lower-case hex digits, alpha first.
    EXPECT_EQ(argb.GetName(), "ff010203");
    EXPECT_EQ(argb.ToString(), "Color [A=255, R=1, G=2, B=3]");
    EXPECT_EQ(Color::Empty.ToString(), "Color [Empty]");
    // An unknown name is no error. It gives a named colour with the value 0, and two of these are
    // equal only when their names match.
    Color custom = Color::FromName("NoSuchColour");
    EXPECT_TRUE(custom.IsNamedColor());
    EXPECT_FALSE(custom.IsKnownColor());
    EXPECT_EQ(custom.ToArgb(), 0);
    EXPECT_EQ(custom, Color::FromName("NoSuchColour"));
    EXPECT_NE(custom, Color::FromName("OtherColour"));
    // Only the alpha is replaced; the base colour's channels stay. The cast is needed because
    // ToArgb returns a signed value and 0x80FF0000 does not fit a positive int.
    EXPECT_EQ(Color::FromArgb(128, Color::Red).ToArgb(), int(0x80FF0000u));
    EXPECT_TRUE(Color::FromKnownColor(KnownColor::Control).IsSystemColor());
    EXPECT_EQ(Color::DarkSeaGreen.ToArgb(), int(0xFF8FBC8Bu));
}

TEST(ColorTest, OutOfRangeChannelThrows) {
    try {
        Color::FromArgb(256, 0, 0);
        // Reached only if nothing was thrown. The catch is written out, instead of EXPECT_THROW,
        // to compare the message, which names the failing channel.
        FAIL();
    } catch (const System::ArgumentException& e) {
        EXPECT_EQ(e.Message(),
                  "Value of '256' is not valid for 'red'. 'red' should be greater than or equal to 0 and less than or "
                  "equal to 255.");
    }
    EXPECT_THROW(Color::FromArgb(-1, Color::Red), System::ArgumentException);
}

TEST(GeometryTest, RectangleOperations) {
    struct Case {
        Rectangle a, b, intersect, unite;
        bool intersects;
    };
    // In the touching case Intersect still returns a rectangle of width 0 at the shared edge, but
    // IntersectsWith is false because it asks for a real overlap. Disjoint rectangles give Empty,
    // while Union spans the gap between them.
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, {5, 5, 5, 5}, {0, 0, 15, 15}, true},
        {{0, 0, 10, 10}, {10, 0, 5, 5}, {10, 0, 0, 5}, {0, 0, 15, 10}, false},  // touching: empty overlap
        {{0, 0, 10, 10}, {20, 20, 5, 5}, Rectangle::Empty, {0, 0, 25, 25}, false},
        {{-5, -5, 10, 10}, {0, 0, 2, 2}, {0, 0, 2, 2}, {-5, -5, 10, 10}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.ToString() + " " + c.b.ToString());
        EXPECT_EQ(Rectangle::Intersect(c.a, c.b), c.intersect);
        EXPECT_EQ(Rectangle::Union(c.a, c.b), c.unite);
        EXPECT_EQ(c.a.IntersectsWith(c.b), c.intersects);
        RectangleF fa(c.a), fb(c.b);
        // The float version has to agree with the integer one, including on the zero-width result
        // for touching rectangles.
        EXPECT_EQ(RectangleF::Intersect(fa, fb), RectangleF(c.intersect));
    }
    Rectangle r(0, 0, 10, 10);
    EXPECT_TRUE(r.Contains(0, 0));
    // The right and bottom edges are outside for points, so x = 10 misses. A rectangle of the same
    // size still fits, as the next check shows.
    EXPECT_FALSE(r.Contains(10, 5));
    EXPECT_TRUE(r.Contains(Rectangle(0, 0, 10, 10)));
    // Inflate grows both sides: the width becomes 10 + 2 * 2 = 14 and the height 10 + 2 * 3 = 16,
    // with the origin moved to (-2, -3). The Offset then brings the origin back.
    r.Inflate(2, 3);
    EXPECT_EQ(r, Rectangle(-2, -3, 14, 16));
    r.Offset(2, 3);
    EXPECT_EQ(r.GetLocation(), Point(0, 0));
    EXPECT_EQ(Rectangle::FromLTRB(1, 2, 4, 6), Rectangle(1, 2, 3, 4));
    EXPECT_TRUE(Rectangle().IsEmpty());
    // The integer type looks at the position too, so X = 1 is enough to make it non-empty.
    // RectangleF looks at the size, so a width of 0 makes it empty wherever it lies.
    EXPECT_FALSE(Rectangle(1, 0, 0, 0).IsEmpty());
    EXPECT_TRUE(RectangleF(5, 5, 0, 3).IsEmpty());
}

TEST(GeometryTest, RoundingHalvesToEven) {
    struct Case {
        float in;
        int round, truncate, ceiling;
    };
    // Ties go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. Truncate drops
    // the fraction towards zero and Ceiling goes up, so both turn -1.5 into -1 where Round gives
    // -2.
    const Case cases[] = {{0.5f, 0, 0, 1}, {1.5f, 2, 1, 2}, {2.5f, 2, 2, 3}, {-0.5f, 0, 0, 0}, {-1.5f, -2, -1, -1},
                          {2.6f, 3, 2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Point::Round(PointF(c.in, c.in)), Point(c.round, c.round));
        EXPECT_EQ(Point::Truncate(PointF(c.in, 0)).X, c.truncate);
        EXPECT_EQ(Point::Ceiling(PointF(c.in, 0)).X, c.ceiling);
        EXPECT_EQ(Size::Round(SizeF(c.in, 0)).Width, c.round);
        EXPECT_EQ(Rectangle::Round(RectangleF(c.in, 0, c.in, 0)), Rectangle(c.round, 0, c.round, 0));
    }
}

TEST(GeometryTest, TextForms) {
    // The separators are part of the contract: rectangles and Point have no space after the comma,
    // Size and PointF have one.
    EXPECT_EQ(Rectangle(0, 0, 0, 20).ToString(), "{X=0,Y=0,Width=0,Height=20}");
    EXPECT_EQ(RectangleF(0.5f, 0, 1.25f, 20).ToString(), "{X=0.5,Y=0,Width=1.25,Height=20}");
    EXPECT_EQ(Point(1, -2).ToString(), "{X=1,Y=-2}");
    EXPECT_EQ(Size(3, 4).ToString(), "{Width=3, Height=4}");
    EXPECT_EQ(PointF(0.1f, 2).ToString(), "{X=0.1, Y=2}");
    EXPECT_EQ(Point(3, 4) + Size(1, 1), Point(4, 5));
    PointF pf = Point(3, 4);
    EXPECT_EQ(pf, PointF(3, 4));
}

TEST(MatrixTest, OrderAndInverse) {
    Matrix m;
    m.Translate(10, 0);
    // Traced for (1, 1): scaled to (2, 2), then moved to (12, 2). With Append below, it is moved
    // to (11, 1) first and then scaled to (22, 2).
    m.Scale(2, 2);  // prepend: scale first, then translate
    EXPECT_EQ(m.TransformPoint({1, 1}), PointF(12, 2));
    Matrix a;
    a.Translate(10, 0);
    a.Scale(2, 2, MatrixOrder::Append);  // translate first, then scale
    EXPECT_EQ(a.TransformPoint({1, 1}), PointF(22, 2));

    Matrix r;
    r.Rotate(90);
    EXPECT_EQ(r.TransformPoint({1, 0}), PointF(0, 1));  // clockwise on screen

    // Inverts a copy, because m is still needed for the forward step: (3, 7) goes to (16, 14) and
    // back.
    Matrix inv = m;
    inv.Invert();
    PointF back = inv.TransformPoint(m.TransformPoint({3, 7}));
    EXPECT_FLOAT_EQ(back.X, 3);
    EXPECT_FLOAT_EQ(back.Y, 7);
    // The linear part is all zero, so the determinant is 0 and every point lands on (1, 1); no
    // inverse can exist.
    Matrix singular(0, 0, 0, 0, 1, 1);
    EXPECT_FALSE(singular.IsInvertible());
    EXPECT_THROW(singular.Invert(), System::ArgumentException);

    // The three points are the images of the top left, top right and bottom left corners. The
    // fourth follows from them: (25, 5) + (5, 15) - (5, 5) = (25, 15).
    Matrix plg(RectangleF(0, 0, 10, 10), {{5, 5}, {25, 5}, {5, 15}});
    EXPECT_EQ(plg.TransformPoint({10, 10}), PointF(25, 15));
}
