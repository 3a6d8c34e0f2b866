// The progress indicators: the step over timer ticks on the manual clock,
// Start, Stop and AutoStart (at run time and in the designer), the painted
// opacity ramp of the Default look and the circle positions of the Windows
// look, the clamps of CircleSize and AnimationSpeed, NumberOfCircles
// refused below 1, ticks that keep the state without painting while hidden,
// the timer's end with the control, and the designer metadata.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "controls/containers/Orva2ProgressIndicator.h"
#include "controls/containers/Orva2WinProgressIndicator.h"
#include "foundation/Helpers/Repaint.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/componentmodel/LicenseManager.h"
#include "platform/componentmodel/TypeDescriptor.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Bitmap.h"
#include "platform/forms/Form.h"
#include "platform/forms/Panel.h"
#include "platform/system/Exception.h"
#include "support/DesignSite.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"
#include "support/PropertyTable.h"

using namespace Orva::Qiv::WinForms;
using Enums::ProgressIndicatorStyle;
using Orva::Test::ExpectPixel;
using Suite::SuitePalette;
using System::Drawing::Color;
using System::Drawing::Point;
using System::Drawing::PointF;
using System::Drawing::Size;
using System::Windows::Forms::Form;
namespace CM = System::ComponentModel;

namespace {

// The accent at alpha a over white, as the ring paints it there.
Color OverWhite(int alpha, Color c = SuitePalette::Accent()) {
    auto mix = [alpha](int channel) { return (channel * alpha + 255 * (255 - alpha) + 127) / 255; };
    return Color::FromArgb(mix(c.GetR()), mix(c.GetG()), mix(c.GetB()));
}

// The centre of circle i (1-based) of the Default look at a step, for a
// square control of side w with the default scale: its box lies at
// (w / 9 + e, w / 9 + e) in a frame turned by 360 / n * (step + i - 1).
PointF DefaultCentre(int w, int n, int step, int i, float scale = 0.9f) {
    const float d = static_cast<float>(w) / (4.5f / scale);
    const float e = static_cast<float>(w) / 4.5f - d;
    const float c = static_cast<float>(w / 9) + e + d / 2;
    const double angle = (360.0 / n * (step + i - 1)) * std::numbers::pi / 180.0;
    const float half = static_cast<float>(w / 2);
    return PointF(half + static_cast<float>(c * std::cos(angle) - c * std::sin(angle)),
                  half + static_cast<float>(c * std::sin(angle) + c * std::cos(angle)));
}

// The centre of the j-th circle of the Windows look (radius scale + j).
PointF WindowsCentre(int side, int n, int step, int j, float scale = 1.5f) {
    const float ring = static_cast<float>(side / 2) - scale - static_cast<float>(n - 1);
    const int m = ((step >= n ? 0 : step) + j) % n;
    const double angle = (360 / n * m) * std::numbers::pi / 180.0;
    return PointF(static_cast<float>(side / 2) + static_cast<float>(ring * std::cos(angle)),
                  static_cast<float>(side / 2) + static_cast<float>(ring * std::sin(angle)));
}

Point Round(PointF p) { return Point(static_cast<int>(std::lround(p.X)), static_cast<int>(std::lround(p.Y))); }

class ProgressIndicatorTest : public Orva::Test::FormsFixture {
protected:
    ProgressIndicatorTest() {
        form.SetClientSize(Size(300, 200));
        form.SetBackColor(Color::White);
    }
    template <class T = Orva2ProgressIndicator>
    T* Add(Point at = {10, 10}) {
        T* c = form.Controls().Add(std::make_unique<T>());
        c->SetLocation(at);
        c->SetBackColor(Color::White);
        return c;
    }
    Form form;
};

}  // namespace

TEST_F(ProgressIndicatorTest, NewIndicatorIsStoppedWithEightFaintCircles) {
    Orva2ProgressIndicator* ring = Add();
    EXPECT_EQ(ring->GetSize(), Size(90, 90));
    EXPECT_FALSE(ring->IsRunning());
    EXPECT_EQ(ring->GetStep(), 1);
    EXPECT_EQ(ring->GetInterval(), 100);
    EXPECT_EQ(ring->GetAnimationSpeed(), 75);
    EXPECT_EQ(ring->GetNumberOfCircles(), 8);
    EXPECT_FLOAT_EQ(ring->GetCircleSize(), 0.9f);
    EXPECT_EQ(ring->GetProgressColor(), SuitePalette::Accent());
    EXPECT_EQ(ring->GetStyle(), ProgressIndicatorStyle::Default);
    Pump(1000);
    EXPECT_EQ(ring->GetStep(), 1);

    auto shot = Render(*ring);
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        const Point c = Round(DefaultCentre(90, 8, 1, i));
        ExpectPixel(*shot, c.X, c.Y, OverWhite(31), 2);
    }
    // Circle 1 of step 1 sits straight below the centre; the middle is empty.
    const Point first = Round(DefaultCentre(90, 8, 1, 1));
    EXPECT_EQ(first, Point(45, 75));
    ExpectPixel(*shot, 45, 45, Color::White);
}

TEST_F(ProgressIndicatorTest, RunningRingRampsItsOpacityAndTurnsOneStepATick) {
    Orva2ProgressIndicator* ring = Add();
    ring->Start();
    EXPECT_TRUE(ring->IsRunning());
    Pump(99);
    EXPECT_EQ(ring->GetStep(), 1);
    Pump(1);
    EXPECT_EQ(ring->GetStep(), 2);

    // 255 * i / 8 truncated: 31, 63, ..., 255, the brightest one step ahead.
    const int ramp[] = {31, 63, 95, 127, 159, 191, 223, 255};
    auto shot = Render(*ring);
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        const Point c = Round(DefaultCentre(90, 8, 2, i));
        ExpectPixel(*shot, c.X, c.Y, OverWhite(ramp[i - 1]), 2);
    }

    // The step cycles 1 .. 8 and starts again.
    std::vector<int> steps;
    for (int k = 0; k < 8; ++k) {
        Pump(100);
        steps.push_back(ring->GetStep());
    }
    EXPECT_EQ(steps, (std::vector<int>{3, 4, 5, 6, 7, 8, 1, 2}));
}

TEST_F(ProgressIndicatorTest, StopPutsTheRingBackAtStepOneAndFadesIt) {
    Orva2ProgressIndicator* ring = Add();
    ring->Start();
    Pump(300);
    ASSERT_EQ(ring->GetStep(), 4);
    ring->Stop();
    EXPECT_EQ(ring->GetStep(), 1);
    EXPECT_FALSE(ring->IsRunning());
    Pump(500);
    EXPECT_EQ(ring->GetStep(), 1);
    auto shot = Render(*ring);
    for (int i = 1; i <= 8; ++i) {
        const Point c = Round(DefaultCentre(90, 8, 1, i));
        ExpectPixel(*shot, c.X, c.Y, OverWhite(31), 2);
    }
    // Start does not reset the step.
    ring->Start();
    Pump(200);
    ring->Stop();
    ring->Start();
    EXPECT_EQ(ring->GetStep(), 1);
    Pump(200);
    EXPECT_EQ(ring->GetStep(), 3);
}

TEST_F(ProgressIndicatorTest, TwelveCirclesRampFrom21At30DegreeSteps) {
    Orva2ProgressIndicator* ring = Add();
    ring->SetNumberOfCircles(12);
    ring->Start();
    auto shot = Render(*ring);
    for (int i : {1, 6, 12}) {
        SCOPED_TRACE(i);
        const Point c = Round(DefaultCentre(90, 12, 1, i));
        ExpectPixel(*shot, c.X, c.Y, OverWhite(static_cast<int>(255.0f * (i / 12.0f))), 2);
    }
    ring->SetNumberOfCircles(12);  // unchanged: nothing to repaint
}

TEST_F(ProgressIndicatorTest, WindowsLookGrowsItsCirclesAlongTheRing) {
    auto* win = Add<Orva2WinProgressIndicator>();
    EXPECT_EQ(win->GetStyle(), ProgressIndicatorStyle::Windows);
    EXPECT_FLOAT_EQ(win->GetCircleSize(), 1.5f);
    // Step 1: the smallest circle (1.5) at 45 degrees, the largest (8.5) at 0.
    auto shot = Render(*win);
    const Point largest = Round(WindowsCentre(90, 8, 1, 7));
    EXPECT_EQ(largest, Point(82, 45));  // 45 + 36.5
    ExpectPixel(*shot, largest.X, largest.Y, SuitePalette::Accent());
    ExpectPixel(*shot, largest.X - 7, largest.Y, SuitePalette::Accent());
    ExpectPixel(*shot, largest.X, largest.Y - 7, SuitePalette::Accent());
    for (int j = 3; j < 8; ++j) {
        SCOPED_TRACE(j);
        const Point c = Round(WindowsCentre(90, 8, 1, j));
        ExpectPixel(*shot, c.X, c.Y, SuitePalette::Accent(), 8);
    }
    // The smallest: its centre is coloured, three pixels out is not.
    const Point smallest = Round(WindowsCentre(90, 8, 1, 0));
    ExpectPixel(*shot, smallest.X, smallest.Y, SuitePalette::Accent(), 90);
    ExpectPixel(*shot, smallest.X + 3, smallest.Y + 3, Color::White);
    ExpectPixel(*shot, 45, 45, Color::White);

    // A tick moves the ring on by one position: the largest is now at 45 degrees.
    win->Start();
    Pump(100);
    shot = Render(*win);
    const Point moved = Round(WindowsCentre(90, 8, 2, 7));
    ExpectPixel(*shot, moved.X, moved.Y, SuitePalette::Accent());
    ExpectPixel(*shot, moved.X + 6, moved.Y, SuitePalette::Accent());
    // Where the largest was, the second largest (7.5) still covers the centre
    // but not 8 pixels out.
    ExpectPixel(*shot, largest.X, largest.Y, SuitePalette::Accent());
    ExpectPixel(*shot, largest.X, largest.Y - 8, Color::White);

    // After a full turn the step N paints as position 0, the same as step 8 -> 0.
    for (int k = 0; k < 6; ++k) Pump(100);
    ASSERT_EQ(win->GetStep(), 8);
    auto atEight = Render(*win);
    const Point eight = Round(WindowsCentre(90, 8, 8, 7));
    EXPECT_EQ(eight, Round(WindowsCentre(90, 8, 0, 7)));
    ExpectPixel(*atEight, eight.X, eight.Y, SuitePalette::Accent());
}

TEST_F(ProgressIndicatorTest, SevenCirclesLeaveAGapOf54Degrees) {
    auto* win = Add<Orva2WinProgressIndicator>();
    win->SetNumberOfCircles(7);
    auto shot = Render(*win);
    // Positions at 0, 51, ..., 306 degrees; nothing at 333 (the gap's middle).
    const float ring = 45.0f - 1.5f - 6.0f;
    const double gap = 333.0 * std::numbers::pi / 180.0;
    ExpectPixel(*shot, static_cast<int>(std::lround(45 + ring * std::cos(gap))),
                static_cast<int>(std::lround(45 + ring * std::sin(gap))), Color::White);
    const double last = 306.0 * std::numbers::pi / 180.0;
    ExpectPixel(*shot, static_cast<int>(std::lround(45 + ring * std::cos(last))),
                static_cast<int>(std::lround(45 + ring * std::sin(last))), SuitePalette::Accent(), 8);
}

TEST_F(ProgressIndicatorTest, CircleSizeClampsByLook) {
    struct Case {
        ProgressIndicatorStyle style;
        float value;
        float stored;
    } cases[] = {
        {ProgressIndicatorStyle::Default, 1.5f, 1.0f},  {ProgressIndicatorStyle::Default, -1.0f, 0.1f},
        {ProgressIndicatorStyle::Default, 0.0f, 0.1f},  {ProgressIndicatorStyle::Default, 0.5f, 0.5f},
        {ProgressIndicatorStyle::Windows, 1.5f, 1.5f},  {ProgressIndicatorStyle::Windows, 40.0f, 40.0f},
        {ProgressIndicatorStyle::Windows, -1.0f, 0.1f},
    };
    for (const Case& c : cases) {
        Orva2ProgressIndicator ring;
        ring.SetStyle(c.style);
        ring.SetCircleSize(c.value);
        EXPECT_FLOAT_EQ(ring.GetCircleSize(), c.stored) << c.value;
    }
    // Changing the look later keeps the stored size.
    Orva2WinProgressIndicator win;
    win.SetStyle(ProgressIndicatorStyle::Default);
    EXPECT_FLOAT_EQ(win.GetCircleSize(), 1.5f);
}

TEST_F(ProgressIndicatorTest, AnimationSpeedSetsTheIntervalWithin10And400) {
    struct Case {
        int speed;
        int interval;
        int readBack;
    } cases[] = {
        {75, 100, 75}, {100, 10, 97}, {97, 12, 97}, {-20, 400, 0}, {0, 400, 0},
        // Computed in 64 bits: 4 * v does not wrap round into the range.
        {INT_MAX, 10, 97}, {INT_MIN, 400, 0}, {1073741824, 10, 97}, {-1073741823, 400, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        Orva2ProgressIndicator ring;
        ring.SetAnimationSpeed(c.speed);
        EXPECT_EQ(ring.GetInterval(), c.interval);
        EXPECT_EQ(ring.GetAnimationSpeed(), c.readBack);
    }
    // The timer follows at once, also while running.
    Orva2ProgressIndicator* ring = Add();
    ring->Start();
    ring->SetAnimationSpeed(100);
    Pump(50);
    EXPECT_EQ(ring->GetStep(), 6);
}

TEST_F(ProgressIndicatorTest, NumberOfCirclesBelowOneIsRefused) {
    Orva2ProgressIndicator* ring = Add();
    ring->SetNumberOfCircles(5);
    for (int bad : {0, -1, INT_MIN}) {
        try {
            ring->SetNumberOfCircles(bad);
            FAIL() << "no exception for " << bad;
        } catch (const System::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "value");
            EXPECT_EQ(e.Message(), "Number of circles must be a positive integer.");
        }
        EXPECT_EQ(ring->GetNumberOfCircles(), 5);
    }
    // Fewer circles than the current step: the next tick starts again at 1.
    ring->SetNumberOfCircles(8);
    ring->Start();
    Pump(500);
    ASSERT_EQ(ring->GetStep(), 6);
    ring->SetNumberOfCircles(3);
    Pump(100);
    EXPECT_EQ(ring->GetStep(), 1);
}

TEST_F(ProgressIndicatorTest, AutoStartRunsAtRunTimeAndStopsInTheDesigner) {
    Orva2ProgressIndicator* ring = Add();
    ring->SetAutoStart(true);
    EXPECT_TRUE(ring->IsRunning());
    Pump(100);
    EXPECT_EQ(ring->GetStep(), 2);
    ring->SetAutoStart(false);
    EXPECT_FALSE(ring->IsRunning());
    EXPECT_EQ(ring->GetStep(), 1);
    {
        CM::UsageModeScope design(CM::LicenseUsageMode::Designtime);
        ring->SetAutoStart(true);
        EXPECT_TRUE(ring->GetAutoStart());
        EXPECT_FALSE(ring->IsRunning());
    }
    // A sited indicator does not turn, even when started.
    Orva2ProgressIndicator* designed = Add({120, 10});
    Orva::Test::DesignSite site;
    designed->SetSite(&site);
    designed->Start();
    Pump(300);
    EXPECT_EQ(designed->GetStep(), 1);
    designed->SetSite(nullptr);
}

TEST_F(ProgressIndicatorTest, HiddenRingKeepsTurningWithoutPainting) {
    Orva2ProgressIndicator* ring = Add();
    int invalidated = 0;
    ring->Invalidated += [&] { ++invalidated; };
    ring->Start();
    // The form is not shown yet: ticks paint nothing.
    Pump(200);
    EXPECT_EQ(ring->GetStep(), 3);
    EXPECT_EQ(invalidated, 0);
    EXPECT_FALSE(Helpers::Repaint::WouldShow(*ring));

    form.Show();
    Pump(0);
    EXPECT_TRUE(Helpers::Repaint::WouldShow(*ring));
    invalidated = 0;
    Pump(100);
    EXPECT_EQ(invalidated, 1);

    ring->Hide();
    Pump(300);
    EXPECT_EQ(ring->GetStep(), 7);
    EXPECT_EQ(invalidated, 1);
    // Under a hidden parent too.
    ring->Show();
    auto* panel = form.Controls().Add(std::make_unique<System::Windows::Forms::Panel>());
    auto* inner = panel->Controls().Add(std::make_unique<Orva2ProgressIndicator>());
    panel->Hide();
    EXPECT_FALSE(Helpers::Repaint::WouldShow(*inner));
    panel->Show();
    EXPECT_TRUE(Helpers::Repaint::WouldShow(*inner));
    inner->SetSize(Size(0, 10));
    EXPECT_FALSE(Helpers::Repaint::WouldShow(*inner));

    // Shown again, the next tick paints the step it has reached.
    Pump(0);
    invalidated = 0;
    Pump(100);
    EXPECT_EQ(ring->GetStep(), 8);
    EXPECT_EQ(invalidated, 1);
}

TEST_F(ProgressIndicatorTest, TimerEndsWithTheControl) {
    Orva2ProgressIndicator ring;
    ring.Start();
    Pump(100);
    EXPECT_EQ(ring.GetStep(), 2);
    ring.Dispose();
    Pump(300);
    EXPECT_EQ(ring.GetStep(), 2);
    ring.Start();  // a disposed indicator stays still
    Pump(300);
    EXPECT_EQ(ring.GetStep(), 2);
    {
        auto destroyed = std::make_unique<Orva2WinProgressIndicator>();
        destroyed->SetAnimationSpeed(100);
        destroyed->Start();
        Pump(20);
    }
    Pump(100);  // no tick reaches the destroyed control
}

TEST_F(ProgressIndicatorTest, DesignerMetadata) {
    const CM::TypeInfo& info = CM::TypeRegistry::Get<Orva2ProgressIndicator>();
    EXPECT_EQ(info.GetDescription(), "An Advanced Radial Progress Control.");
    EXPECT_TRUE(info.GetToolboxItem());
    EXPECT_EQ(info.GetToolboxBitmap(), "System.Windows.Forms.ProgressBar");
    ASSERT_TRUE(info.GetDesigner());
    EXPECT_EQ(info.GetDesigner()->typeName, "Orva.Qiv.Designer.ProgressIndicatorDesigner");
    const CM::TypeInfo& win = CM::TypeRegistry::Get<Orva2WinProgressIndicator>();
    EXPECT_EQ(win.GetDescription(), "A Windows ProgressIndicator Control.");
    EXPECT_EQ(win.GetToolboxBitmap(), "System.Windows.Forms.ProgressBar");

    const std::vector<Orva::Test::PropertyRow> rows = {
        {"ShadowDecoration", "", "Shadow property of the control.", true},
        {"IsDesignMode", "", "Gets a value that indicates whether the Component is currently in design mode.", false},
        {"Font", "", "The font used to display text in the control.", false},
        {"Text", "", "The control's text.", false},
        {"ForeColor", "", "The foreground color of this control, which is used to display text.", false},
        {"Style", "", "The progress style of the ProressIndicator control.", false},
        {"UseTransparentBackground", "", "If true, the background will allow a transparent color.", true},
        {"ProgressColor", "Appearance", "Gets or sets the base color for the circles.", true},
        {"AutoStart", "Behavior", "Gets or sets a value indicating if the animation should start automatically.",
         true},
        {"CircleSize", "Appearance", "Gets or sets the scale for the circles.", true},
        {"AnimationSpeed", "Behavior", "Gets or sets the animation speed.", true},
        {"NumberOfCircles", "Behavior", "Gets or sets the number of circles used in the animation.", true},
    };
    Orva::Test::ExpectOwnProperties(info, rows);

    // New controls match their designer defaults: none of the shown
    // properties is written.
    Orva2ProgressIndicator ring;
    Orva2WinProgressIndicator winRing;
    EXPECT_EQ(Orva::Test::WrittenProperties(ring, rows), std::vector<std::string>{});
    EXPECT_EQ(Orva::Test::WrittenProperties(winRing, rows), std::vector<std::string>{});
    auto winProperties = CM::TypeDescriptor::GetProperties(winRing);
    EXPECT_EQ(System::AnyCast<ProgressIndicatorStyle>(winProperties["Style"]->GetDefaultValue()),
              ProgressIndicatorStyle::Windows);
    EXPECT_FLOAT_EQ(System::AnyCast<float>(winProperties["CircleSize"]->GetDefaultValue()), 1.5f);

    EXPECT_FALSE(ring.IsDesignMode());
    CM::UsageModeScope design(CM::LicenseUsageMode::Designtime);
    EXPECT_TRUE(ring.IsDesignMode());
}
