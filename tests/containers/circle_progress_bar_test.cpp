// The circle progress bar: its value model, the ring and arc boxes, the arc
// painted for values, EnsureVisible and Backwards, the rotation on the
// manual clock (wrapping, frozen in the designer, silent while hidden,
// stopped by disposal), Reset, the square size, and paints that never throw.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "controls/containers/Orva2CircleProgressBar.h"
#include "platform/componentmodel/LicenseManager.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/system/Exception.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace Orva::Qiv::WinForms;
using Orva::Test::ExpectPixel;
using System::Drawing::Color;
using System::Drawing::RectangleF;
using System::Drawing::Size;
namespace CM = System::ComponentModel;

namespace {

const Color kBack = Color::FromArgb(30, 40, 60);
const Color kGreen = Color::FromArgb(139, 201, 77);

// Counts the paints of the ring.
class CountingRing : public Orva2CircleProgressBar {
public:
    int paints = 0;

protected:
    void OnPaint(System::Windows::Forms::PaintEventArgs& e) override {
        ++paints;
        Orva2CircleProgressBar::OnPaint(e);
    }
};

class CircleProgressBarTest : public Orva::Test::FormsFixture {
protected:
    CircleProgressBarTest() {
        form.SetClientSize(Size(200, 200));
        form.SetBackColor(kBack);
        ring = form.Controls().Add(std::make_unique<CountingRing>());
        ring->SetProgressBrushMode(Enums::BrushMode::Solid);
    }
    // Whether the arc's colour lies on the ring at `degrees` (clockwise from
    // 3 o'clock) in a fresh render.
    bool ArcAt(float degrees) {
        auto shot = Render(*ring);
        const double a = degrees * std::numbers::pi / 180.0;
        const int x = static_cast<int>(std::lround(64 + 52.5 * std::cos(a)));
        const int y = static_cast<int>(std::lround(64 + 52.5 * std::sin(a)));
        return Orva::Test::ChannelDistance(shot->GetPixel(x, y), kGreen) < 12;
    }
    System::Windows::Forms::Form form;
    CountingRing* ring = nullptr;
};

}  // namespace

TEST_F(CircleProgressBarTest, ValueModelComparesBeforeClamping) {
    std::vector<std::string> log;
    ring->ValueChanged += [&] { log.push_back("Value"); };
    ring->MaximumChanged += [&] { log.push_back("Maximum"); };
    ring->MinimumChanged += [&] { log.push_back("Minimum"); };
    struct Step {
        const char* what;
        int value;
        int min, max, v;
        const char* event;
    } steps[] = {
        {"Value", 150, 0, 100, 100, "Value"},  {"Value", 150, 0, 100, 100, "Value"},  // raw 150 differs from 100
        {"Value", 100, 0, 100, 100, ""},       {"Maximum", -5, 0, 0, 0, "Maximum"},
        {"Maximum", 80, 0, 80, 0, "Maximum"},  {"Minimum", 90, 90, 90, 90, "Minimum"},
        {"Minimum", -3, 0, 90, 90, "Minimum"}, {"Value", -7, 0, 90, 0, "Value"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.what) + " " + std::to_string(s.value));
        log.clear();
        if (std::string(s.what) == "Value") ring->SetValue(s.value);
        if (std::string(s.what) == "Maximum") ring->SetMaximum(s.value);
        if (std::string(s.what) == "Minimum") ring->SetMinimum(s.value);
        EXPECT_EQ(ring->GetMinimum(), s.min);
        EXPECT_EQ(ring->GetMaximum(), s.max);
        EXPECT_EQ(ring->GetValue(), s.v);
        EXPECT_EQ(log, *s.event ? std::vector<std::string>{s.event} : std::vector<std::string>{});
    }
}

TEST_F(CircleProgressBarTest, IncrementAndDecrementCheckForOverflow) {
    ring->SetValue(95);
    ring->Increment(10);
    EXPECT_EQ(ring->GetValue(), 100);
    ring->Decrement(INT_MAX);  // 100 - INT_MAX fits; clamped to Minimum
    EXPECT_EQ(ring->GetValue(), 0);
    ring->SetValue(5);
    EXPECT_THROW(ring->Increment(INT_MAX), System::OverflowException);
    EXPECT_THROW(ring->Decrement(INT_MIN), System::OverflowException);
    EXPECT_EQ(ring->GetValue(), 5);
    ring->SetValue(ring->GetMaximum());
    ring->Increment(INT_MAX);  // already at Maximum: nothing happens
    EXPECT_EQ(ring->GetValue(), 100);
}

TEST_F(CircleProgressBarTest, DerivedValuesAndTheEmptyRange) {
    ring->SetMinimum(50);
    ring->SetValue(50);
    EXPECT_EQ(ring->GetProgressPercentText(), "50%");
    EXPECT_FLOAT_EQ(ring->GatherLook().sweep, 0.0f);
    ring->SetEnsureVisible(true);
    EXPECT_FLOAT_EQ(ring->GatherLook().sweep, 30.0f);
    // Maximum equal to Minimum: a full ring, never a NaN.
    ring->SetMaximum(50);
    EXPECT_FLOAT_EQ(ring->GatherLook().sweep, 330.0f);
    ring->SetEnsureVisible(false);
    EXPECT_FLOAT_EQ(ring->GatherLook().sweep, 360.0f);
    ring->SetMaximum(0);
    EXPECT_EQ(ring->GetProgressTotalValue(), 0.0);
    EXPECT_EQ(ring->GetProgressPercentText(), "0%");
    Render(*ring);
}

TEST_F(CircleProgressBarTest, RingAndArcBoxes) {
    EXPECT_EQ(ring->GetSize(), Size(130, 130));
    EXPECT_FLOAT_EQ(ring->BaseX(23), 11.5f);
    EXPECT_FLOAT_EQ(ring->ProgressY(23), 11.5f);
    const auto look = ring->GatherLook();
    EXPECT_EQ(look.ringBox, RectangleF(11.5f, 11.5f, 105, 105));
    EXPECT_EQ(look.arcBox, RectangleF(11.5f, 11.5f, 105, 105));
    ring->SetFillOffset(20);
    ring->SetProgressThickness(10);
    EXPECT_EQ(ring->GatherLook().ringBox, RectangleF(21.5f, 21.5f, 85, 85));
    EXPECT_FLOAT_EQ(ring->ProgressX(10), 5.0f);
    // An offset that overflows the size is the platform's overflow error.
    ring->SetFillOffset(INT_MIN);
    EXPECT_THROW(ring->BaseX(1), System::OverflowException);
    Render(*ring);  // the paint swallows it
}

TEST_F(CircleProgressBarTest, TheArcFollowsValueEnsureVisibleAndBackwards) {
    struct Case {
        int value;
        bool ensure, backwards;
        std::vector<float> on, off;
    } cases[] = {
        {0, false, false, {}, {0, 90, 180, 270}},
        {50, false, false, {280, 0, 80}, {100, 180, 260}},
        {25, false, true, {190, 260}, {280, 0, 90, 170}},
        {0, true, false, {}, {275}},
        {1, true, false, {275, 295}, {310, 0}},
        {100, true, false, {280, 90, 230}, {245, 265}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + (c.ensure ? " ensure" : "") + (c.backwards ? " backwards" : ""));
        ring->SetValue(c.value);
        ring->SetEnsureVisible(c.ensure);
        ring->SetBackwards(c.backwards);
        for (float a : c.on) EXPECT_TRUE(ArcAt(a)) << a;
        for (float a : c.off) EXPECT_FALSE(ArcAt(a)) << a;
    }
}

TEST_F(CircleProgressBarTest, RotationTurnsWrapsAndRests) {
    form.Show();
    ring->SetValue(25);
    ring->SetAnimated(true);
    Pump(20);
    EXPECT_NEAR(ring->GetAngle(), 273.6f, 1e-3);
    const int before = ring->paints;
    Pump(20 * 99);  // 100 ticks: 360 degrees, wrapped back near the start
    EXPECT_NEAR(ring->GetAngle(), 270.0f, 1e-2);
    EXPECT_GE(ring->paints - before, 99);
    // While hidden it keeps turning but paints nothing.
    ring->Hide();
    const int hidden = ring->paints;
    Pump(200);
    EXPECT_NEAR(ring->GetAngle(), 270.0f + 36.0f, 1e-2);
    EXPECT_EQ(ring->paints, hidden);
    ring->Show();
    // In the designer the tick does nothing.
    CM::LicenseManager::SetUsageMode(CM::LicenseUsageMode::Designtime);
    Pump(200);
    CM::LicenseManager::SetUsageMode(CM::LicenseUsageMode::Runtime);
    EXPECT_NEAR(ring->GetAngle(), 306.0f, 1e-2);
    // Reset brings the arc back to the top and Value to Minimum.
    ring->Reset();
    EXPECT_EQ(ring->GetAngle(), 270.0f);
    EXPECT_EQ(ring->GetValue(), 0);
    // A disposed ring's timer is gone.
    ring->Dispose();
    EXPECT_FALSE(ring->GetAnimated());
    ring->SetAnimated(true);
    EXPECT_FALSE(ring->GetAnimated());
    Pump(100);
}

TEST_F(CircleProgressBarTest, StaysSquareAndNeverRaisesPaint) {
    ring->SetSize(Size(200, 150));
    EXPECT_EQ(ring->GetSize(), Size(150, 150));
    int handled = 0;
    ring->Paint += [&] { ++handled; };
    ring->SetFillThickness(200);  // a ring box of negative size
    ring->SetValue(40);
    Render(*ring);
    EXPECT_EQ(handled, 0);
    const CM::TypeInfo& info = CM::TypeRegistry::Get<Orva2CircleProgressBar>();
    EXPECT_EQ(info.GetDescription(), "Advanced progress bar control.");
    EXPECT_EQ(info.FindProperty("ProgressPercentText")->description, "Ther progress percentage text.");
    EXPECT_EQ(info.FindProperty("InnerColor")->description, "The inner BackColor of the control.");
    EXPECT_FALSE(info.FindProperty("ShowPercentage")->browsable);
}
