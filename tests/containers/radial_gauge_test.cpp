// The radial gauge: the clamp-then-compare Value, the arc box, the needle's
// end and the scale labels at 0, 50 and 100, the arcs' pixels, the brush
// modes, the switches for the numbers and the needle, the square size, the
// text that is never drawn and the disabled face.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/containers/Orva2RadialGauge.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace Orva::Qiv::WinForms;
using Orva::Test::ExpectPixel;
using Orva::Test::SamePixels;
using System::Drawing::Color;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;

namespace {

const Color kGrey = Color::FromArgb(213, 218, 223);
const Color kSky = Color::FromArgb(77, 196, 255);

using RadialGaugeTest = Orva::Test::FormsFixture;

}  // namespace

TEST_F(RadialGaugeTest, ValueIsClampedThenCompared) {
    Orva2RadialGauge gauge;
    int events = 0;
    gauge.ValueChanged += [&] { ++events; };
    gauge.SetValue(150);
    EXPECT_EQ(gauge.GetValue(), 100);
    gauge.SetValue(150);
    gauge.SetValue(100);
    EXPECT_EQ(events, 1);
    gauge.SetValue(-5);
    EXPECT_EQ(gauge.GetValue(), 0);
    EXPECT_EQ(events, 2);
    gauge.SetValue(33);
    EXPECT_EQ(gauge.GetProgressPercentText(), "33%");
    EXPECT_EQ(gauge.GetMaximum(), 100);
    EXPECT_EQ(gauge.GetMinimum(), 0);
}

TEST_F(RadialGaugeTest, NeedleAndScaleGeometry) {
    Orva2RadialGauge gauge;
    EXPECT_EQ(gauge.GetSize(), Size(240, 240));
    auto look = gauge.GatherLook();
    EXPECT_EQ(look.arcBox, Rectangle(20, 20, 200, 200));
    ASSERT_EQ(look.labels.size(), 11u);
    EXPECT_EQ(look.labels[0].first, "0");
    EXPECT_EQ(look.labels[0].second, Point(62, 169));
    EXPECT_EQ(look.labels[5].first, "50");
    EXPECT_EQ(look.labels[5].second, Point(111, 33));
    EXPECT_EQ(look.labels[10].first, "100");
    EXPECT_EQ(look.labels[10].second, Point(161, 169));
    struct Case {
        int value;
        Point end;
        float sweep;
    } cases[] = {{0, Point(81, 166), 0.0f}, {50, Point(120, 60), 140.0f}, {100, Point(159, 166), 280.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        gauge.SetValue(c.value);
        look = gauge.GatherLook();
        EXPECT_EQ(look.arrowFrom, Point(120, 120));
        EXPECT_EQ(look.arrowTo, c.end);
        EXPECT_FLOAT_EQ(look.progressSweep, c.sweep);
    }
}

TEST_F(RadialGaugeTest, ArcsNumbersAndNeedlePaint) {
    Orva2RadialGauge gauge;
    gauge.SetProgressBrushMode(Enums::BrushMode::Solid);
    gauge.SetValue(50);
    auto shot = Render(gauge);
    // The progress arc runs from lower left over to the top; the rest of the
    // track is grey; the bottom gap shows the background.
    ExpectPixel(*shot, 20, 120, kSky, 6);
    ExpectPixel(*shot, 220, 120, kGrey, 6);
    ExpectPixel(*shot, 120, 225, gauge.GetBackColor(), 0);
    // The needle points straight up from the centre.
    EXPECT_LT(shot->GetPixel(120, 90).GetR(), 180);
    // Without the numbers or the needle only those parts disappear.
    gauge.SetShowPercentage(false);
    EXPECT_TRUE(gauge.GatherLook().labels.empty());
    gauge.SetArrowVisible(false);
    auto bare = Render(gauge);
    ExpectPixel(*bare, 120, 90, gauge.GetBackColor(), 0);
    ExpectPixel(*bare, 20, 120, kSky, 6);
}

TEST_F(RadialGaugeTest, SolidTransitionFollowsTheValue) {
    Orva2RadialGauge gauge;
    gauge.SetShowPercentage(false);
    gauge.SetArrowVisible(false);
    gauge.SetProgressBrushMode(Enums::BrushMode::SolidTransition);
    gauge.SetProgressColor(Color::Red);
    gauge.SetProgressColor2(Color::Blue);
    // Just after the arc's start (131 degrees) and just before its end at
    // 100 (49 degrees), on the middle of the track.
    gauge.SetValue(2);
    const Color start = Render(gauge)->GetPixel(54, 195);
    EXPECT_GT(start.GetR(), 240);
    EXPECT_LT(start.GetB(), 16);
    gauge.SetValue(100);
    ExpectPixel(*Render(gauge), 186, 195, Color::Blue, 4);
}

TEST_F(RadialGaugeTest, SquareTextAndDisabledFace) {
    Orva2RadialGauge gauge;
    gauge.SetSize(Size(300, 200));
    EXPECT_EQ(gauge.GetSize(), Size(300, 300));
    gauge.SetSize(Size(240, 240));
    auto plain = Render(gauge);
    gauge.SetText("never drawn");
    EXPECT_EQ(gauge.GetText(), "never drawn");
    EXPECT_TRUE(SamePixels(*Render(gauge), *plain));
    // Disabled: the face greyed out over white.
    gauge.SetValue(50);
    gauge.SetEnabled(false);
    const Color c = Render(gauge)->GetPixel(20, 120);
    EXPECT_LE(std::abs(c.GetR() - c.GetB()), 2);
    // A thickness larger than the dial ends the paint without an error.
    gauge.SetProgressThickness(500);
    gauge.SetEnabled(true);
    Render(gauge);
    const auto& info = System::ComponentModel::TypeRegistry::Get<Orva2RadialGauge>();
    EXPECT_EQ(info.GetDescription(), "An advanced Radial Gauge Control.");
    EXPECT_EQ(info.FindProperty("ArrowColor")->description, "");
    EXPECT_FALSE(info.FindProperty("Text")->browsable);
    EXPECT_TRUE(info.FindProperty("Maximum")->IsReadOnly());
}
