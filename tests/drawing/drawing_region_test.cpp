// Region combination, bounds, scans and hit tests.
#include <gtest/gtest.h>

#include "platform/drawing/Drawing2D/GraphicsPath.h"
#include "platform/drawing/Drawing2D/Matrix.h"
#include "platform/drawing/Region.h"

using namespace System::Drawing;
using namespace System::Drawing::Drawing2D;

TEST(RegionTest, RectangleCombinations) {
    // a = (0,0,10,10), b = (5,5,10,10)
    struct Case {
        CombineMode mode;
        RectangleF bounds;
        int scans;
        // The probes tell the areas apart: (2, 2) lies only in a, (7, 7) in both and (12, 12) only
        // in b.
        bool at2_2, at7_7, at12_12;
    };
    // Scans are counted per horizontal band. Union has bands at y 0-5, 5-10 and 10-15, one
    // rectangle each. Xor has the same bands, but the middle one loses x 5-10 and splits in two,
    // which makes four.
    const Case cases[] = {
        {CombineMode::Intersect, {5, 5, 5, 5}, 1, false, true, false},
        {CombineMode::Union, {0, 0, 15, 15}, 3, true, true, true},
        {CombineMode::Xor, {0, 0, 15, 15}, 4, true, false, true},
        {CombineMode::Exclude, {0, 0, 10, 10}, 2, true, false, false},
        {CombineMode::Complement, {5, 5, 10, 10}, 2, false, false, true},
        {CombineMode::Replace, {5, 5, 10, 10}, 1, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        // Combine changes the region in place, so each case starts from a new one.
        Region r(RectangleF(0, 0, 10, 10));
        r.Combine(Region(RectangleF(5, 5, 10, 10)), c.mode);
        EXPECT_EQ(r.GetBounds(), c.bounds);
        EXPECT_EQ(int(r.GetRegionScans(Matrix()).size()), c.scans);
        EXPECT_EQ(r.IsVisible(2, 2), c.at2_2);
        EXPECT_EQ(r.IsVisible(7, 7), c.at7_7);
        EXPECT_EQ(r.IsVisible(12, 12), c.at12_12);
        EXPECT_FALSE(r.IsEmpty());
    }
}

TEST(RegionTest, EmptyInfiniteAndTranslate) {
    Region inf;
    EXPECT_TRUE(inf.IsInfinite());
    EXPECT_EQ(inf.GetBounds(), RectangleF(-4194304, -4194304, 8388608, 8388608));
    Region r(Rectangle(0, 0, 10, 10));
    r.Exclude(Rectangle(0, 0, 10, 10));
    EXPECT_TRUE(r.IsEmpty());
    EXPECT_EQ(r.GetBounds(), RectangleF());
    r.MakeInfinite();
    // MakeInfinite has to come first: intersecting the empty region would leave it empty. The
    // result (2, 3, 4, 5) is then moved by (10, 10).
    r.Intersect(Rectangle(2, 3, 4, 5));
    EXPECT_FALSE(r.IsInfinite());
    r.Translate(10, 10);
    EXPECT_EQ(r.GetBounds(), RectangleF(12, 13, 4, 5));
    // The region's top left corner is (12, 13). A probe reaching to (13, 14) overlaps it by one
    // unit, while one ending exactly at (12, 13) only touches it, which does not count as visible.
    EXPECT_TRUE(r.IsVisible(RectangleF(0, 0, 13, 14)));
    EXPECT_FALSE(r.IsVisible(RectangleF(0, 0, 12, 13)));
    auto copy = r.Clone();
    r.MakeEmpty();
    EXPECT_TRUE(r.IsEmpty());
    EXPECT_FALSE(copy->IsEmpty());  // copies do not share changes
}

TEST(RegionTest, PathRegions) {
    GraphicsPath circle;
    circle.AddEllipse(0, 0, 20, 20);
    Region r(circle);
    EXPECT_TRUE(r.IsVisible(10, 10));
    // Inside the bounding box but about 12.7 from the centre, beyond the radius of 10, so the hit
    // test follows the curve and not the bounds.
    EXPECT_FALSE(r.IsVisible(1, 1));
    EXPECT_EQ(r.GetBounds(), RectangleF(0, 0, 20, 20));
    r.Exclude(RectangleF(0, 0, 20, 10));  // the lower half remains
    EXPECT_FALSE(r.IsVisible(10, 5));
    EXPECT_TRUE(r.IsVisible(10, 15));
    RectangleF b = r.GetBounds();
    EXPECT_EQ(b.Y, 10);
    EXPECT_EQ(b.GetBottom(), 20);
    Matrix rot;
    // Half a turn about (10, 10) maps (x, y) to (20 - x, 20 - y), so the covered point (10, 15)
    // moves to (10, 5).
    rot.RotateAt(180, PointF(10, 10));
    r.Transform(rot);  // now the upper half
    EXPECT_TRUE(r.IsVisible(10, 5));
    EXPECT_FALSE(r.IsVisible(10, 15));
}
