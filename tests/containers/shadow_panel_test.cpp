// The self-shadowing panel: body and shadow rectangles for each style, the
// painted body and shadow, EdgeWidth, Radius and its BackColor rule, the
// setters that always repaint, and the clamps for depth, negative radii and
// panels too small for their shadow.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "controls/containers/Orva2ShadowPanel.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace Orva::Qiv::WinForms;
using Orva::Test::ExpectPixel;
using Orva::Test::SamePixels;
using System::Drawing::Color;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using Mode = Orva2ShadowPanel::ShadowMode;
using System::Windows::Forms::Form;

namespace {

const Color kBack = Color::FromArgb(90, 160, 220);

class ShadowPanelTest : public Orva::Test::FormsFixture {
protected:
    ShadowPanelTest() {
        form.SetClientSize(Size(260, 160));
        form.SetBackColor(kBack);
        panel = form.Controls().Add(std::make_unique<Orva2ShadowPanel>());
        panel->SetBounds(Rectangle(0, 0, 200, 100));
    }
    Form form;
    Orva2ShadowPanel* panel = nullptr;
};

// Darker than the background: some shadow lies on it.
bool Shadowed(const System::Drawing::Bitmap& b, int x, int y) {
    Color c = b.GetPixel(x, y);
    return c.GetB() + 6 < kBack.GetB();
}

}  // namespace

TEST_F(ShadowPanelTest, EachStyleHasItsBodyAndShadow) {
    struct Case {
        Mode mode;
        Rectangle body, shadow;
        // A point in the shadow beside the body, and one outside both.
        int sx, sy, ox, oy;
    } cases[] = {
        {Mode::ForwardDiagonal, {0, 0, 194, 94}, {15, 15, 185, 85}, 197, 80, 2, 97},
        {Mode::Surrounded, {5, 5, 189, 89}, {0, 0, 200, 100}, 2, 50, 199, 0},
        {Mode::Dropped, {0, 0, 199, 89}, {5, 0, 190, 100}, 100, 93, 2, 95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        panel->SetShadowStyle(c.mode);
        const Orva2ShadowPanel::Look look = panel->GatherLook();
        EXPECT_EQ(look.body, c.body);
        EXPECT_EQ(look.shadow, c.shadow);
        auto shot = Render(*panel);
        ExpectPixel(*shot, c.body.X + c.body.Width / 2, c.body.Y + c.body.Height / 2, Color::White);
        EXPECT_TRUE(Shadowed(*shot, c.sx, c.sy));
        EXPECT_FALSE(Shadowed(*shot, c.ox, c.oy));
    }
}

TEST_F(ShadowPanelTest, DroppedShadowBowsUpInTheMiddle) {
    panel->SetShadowStyle(Mode::Dropped);
    auto path = Orva2ShadowPanel::Outline(panel->GatherLook().shadow, 0, true);
    const auto points = path.GetPathPoints();
    // The bottom edge is a Bezier from (195, 100) to (5, 100) with both
    // control points at (100, 95).
    bool found = false;
    for (size_t i = 0; i + 3 < points.size(); ++i)
        if (points[i] == System::Drawing::PointF(195, 100) && points[i + 1] == System::Drawing::PointF(100, 95) &&
            points[i + 2] == System::Drawing::PointF(100, 95) && points[i + 3] == System::Drawing::PointF(5, 100))
            found = true;
    EXPECT_TRUE(found);
}

TEST_F(ShadowPanelTest, EdgeWidthMovesOnlyTheSurroundedBody) {
    panel->SetEdgeWidth(4);
    EXPECT_EQ(panel->GatherLook().body, Rectangle(5, 9, 189, 89));
    panel->SetShadowStyle(Mode::ForwardDiagonal);
    EXPECT_EQ(panel->GatherLook().body, Rectangle(0, 0, 194, 94));
    // Without a shift there is no shadow, and the body uses s = 0.
    panel->SetShadowShift(0);
    EXPECT_EQ(panel->GatherLook().shadow, Rectangle());
    EXPECT_EQ(panel->GatherLook().body, Rectangle(0, 0, 199, 99));
}

TEST_F(ShadowPanelTest, RadiusRoundsBothAndMakesTheBackgroundTransparent) {
    panel->SetBackColor(Color::Red);
    panel->SetRadius(10);
    EXPECT_EQ(panel->GetBackColor(), Color::Transparent);
    panel->SetShadowShift(0);
    auto shot = Render(*panel);
    // Corners of radius 20: the body's corner pixel is background.
    ExpectPixel(*shot, 1, 1, kBack, 0);
    ExpectPixel(*shot, 20, 20, Color::White);
    // A negative radius paints square corners, as 0 does.
    panel->SetRadius(-6);
    auto negative = Render(*panel);
    panel->SetRadius(0);
    EXPECT_TRUE(SamePixels(*negative, *Render(*panel)));
}

TEST_F(ShadowPanelTest, SettersRepaintEvenWhenUnchanged) {
    int repaints = 0;
    panel->Invalidated += [&] { ++repaints; };
    panel->SetShadowDepth(panel->GetShadowDepth());
    panel->SetFillColor(panel->GetFillColor());
    panel->SetShadowStyle(panel->GetShadowStyle());
    EXPECT_EQ(repaints, 3);
}

TEST_F(ShadowPanelTest, OutOfRangeValuesPaintSafely) {
    // Depth is an alpha: above 255 paints as 255, below 0 as no shadow.
    panel->SetShadowDepth(255);
    auto full = Render(*panel);
    panel->SetShadowDepth(1000);
    EXPECT_TRUE(SamePixels(*Render(*panel), *full));
    panel->SetShadowDepth(-40);
    auto none = Render(*panel);
    EXPECT_FALSE(Shadowed(*none, 2, 50));
    // A panel too small for its shadow paints its body alone.
    panel->SetShadowStyle(Mode::ForwardDiagonal);
    panel->SetSize(Size(14, 14));
    EXPECT_EQ(panel->GatherLook().shadow, Rectangle());
    Render(*panel);
    // Extreme shifts and radii stay defined.
    for (int v : {INT_MAX, INT_MIN}) {
        panel->SetShadowShift(v);
        panel->SetRadius(v);
        panel->SetEdgeWidth(v);
        for (Mode m : {Mode::ForwardDiagonal, Mode::Surrounded, Mode::Dropped, static_cast<Mode>(9)}) {
            panel->SetShadowStyle(m);
            Render(*panel);
        }
    }
}
