// The inner scroll bar: its value model and silent rejections, the thumb
// geometry, dragging, track paging on the manual clock, the wheel, the
// keys, the highlight, the colour cascade in painted pixels, update
// suspension, and a bar that goes away while its paging timer runs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/containers/scrolling/InnerScrollBar.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/forms/InputDriver.h"
#include "platform/system/Exception.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace Orva::Qiv::WinForms;
using Orva::Test::ExpectPixel;
using System::Drawing::Color;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Windows::Forms::Form;
using System::Windows::Forms::InputDriver;
using System::Windows::Forms::Keys;
using System::Windows::Forms::ScrollEventArgs;
using System::Windows::Forms::ScrollEventType;
using System::Windows::Forms::ScrollOrientation;

namespace {

// The first two are the colours a new bar starts with, which the first test confirms. The other
// three differ from them and from each other, so a painted pixel shows which state supplied its
// colour.
const Color kIdleThumb = Color::FromArgb(139, 152, 166);
const Color kIdleFill = Color::FromArgb(213, 218, 223);
const Color kRed = Color::FromArgb(220, 30, 30);
const Color kBlue = Color::FromArgb(30, 30, 220);
const Color kGreen = Color::FromArgb(30, 200, 30);

// Copies the numbers out of the event arguments, so a test can check the whole sequence after the
// handlers have returned.
struct ScrollRecord {
    ScrollEventType type;
    int oldValue;
    int newValue;
};

// A 300 x 20 horizontal bar at the form's origin (or 20 x 300 vertical),
// with its events counted.
class InnerBarTest : public Orva::Test::FormsFixture {
protected:
    // The handlers are attached before the form is shown, so events raised while it appears would
    // be counted as well. The tests that expect exact counts rely on there being none.
    InnerBarTest() : input(form) {
        form.SetClientSize(Size(340, 340));
        bar = form.Controls().Add(std::make_unique<InnerScrollBar>());
        bar->SetBounds(0, 0, 300, 20);
        Watch();
        form.Show();
        Pump();
    }

    // Swaps the sides by hand, since changing the orientation leaves the bounds as they are.
    // Nothing turns the bar back, so it stays vertical for the rest of the test.
    void MakeVertical() {
        bar->SetBounds(0, 0, 20, 300);
        bar->SetOrientation(ScrollOrientation::VerticalScroll);
    }

    void Watch() {
        // Both handlers also append to one shared list, which is what lets a test check the order
        // between the two events and not just their numbers.
        bar->ValueChanged += [this] {
            ++valueChanged;
            order.push_back("ValueChanged");
        };
        bar->Scroll += [this](ScrollEventArgs& e) {
            scrolls.push_back({e.GetType(), e.GetOldValue(), e.GetNewValue()});
            order.push_back("Scroll");
        };
    }
    // For tests that first set a start value, as that already raises both events.
    void ResetCounts() {
        valueChanged = 0;
        scrolls.clear();
        order.clear();
    }

    Form form;
    // Declared after the form because it is constructed from it, and members are initialized in
    // the order of their declaration.
    InputDriver input;
    InnerScrollBar* bar = nullptr;
    int valueChanged = 0;
    std::vector<ScrollRecord> scrolls;
    std::vector<std::string> order;
};

}  // namespace

TEST_F(InnerBarTest, StartsWithTheInitialModelAndAThirtyPixelThumb) {
    EXPECT_EQ(bar->GetMinimum(), 0);
    EXPECT_EQ(bar->GetMaximum(), 100);
    EXPECT_EQ(bar->GetSmallChange(), 1);
    EXPECT_EQ(bar->GetLargeChange(), 10);
    EXPECT_EQ(bar->GetValue(), 0);
    EXPECT_EQ(bar->GetOrientation(), ScrollOrientation::HorizontalScroll);
    // The thumb's share of the track is the large change over the maximum: 300 x 10 / 100 = 30
    // pixels.
    EXPECT_EQ(bar->GetThumbBounds(), Rectangle(0, 0, 30, 20));
    EXPECT_EQ(bar->GetThumbColor(), kIdleThumb);
    EXPECT_EQ(bar->GetFillColor(), kIdleFill);
    EXPECT_EQ(bar->GetBorderColor(), Color::Empty);
}

TEST_F(InnerBarTest, SettersFollowTheValueModelRules) {
    // The columns after the two actions give the complete state expected afterwards, so a setter
    // that also altered another field would be noticed. A rejected value shows as an unchanged row
    // with no events.
    struct Case {
        const char* name;
        std::function<void(InnerScrollBar&)> prepare;
        std::function<void(InnerScrollBar&)> act;
        int minimum, maximum, smallChange, largeChange, value;
        int valueChangedEvents;
    };
    auto none = [](InnerScrollBar&) {};
    // Two rules stand out. Raising the minimum to 20 lifts a value of 5 to 20 without events,
    // while lowering the maximum to 40 pulls 50 down to 40 with them. The large change is cut to
    // the range that is left: a minimum of 95 under a maximum of 100 turns 10 into 5.
    const std::vector<Case> cases = {
        {"value in range", none, [](InnerScrollBar& b) { b.SetValue(50); }, 0, 100, 1, 10, 50, 1},
        {"value above maximum", none, [](InnerScrollBar& b) { b.SetValue(150); }, 0, 100, 1, 10, 0, 0},
        {"value below minimum", none, [](InnerScrollBar& b) { b.SetValue(-5); }, 0, 100, 1, 10, 0, 0},
        {"value unchanged", none, [](InnerScrollBar& b) { b.SetValue(0); }, 0, 100, 1, 10, 0, 0},
        {"minimum raises value silently", [](InnerScrollBar& b) { b.SetValue(5); },
         [](InnerScrollBar& b) { b.SetMinimum(20); }, 20, 100, 1, 10, 20, 0},
        {"minimum equal to maximum", none, [](InnerScrollBar& b) { b.SetMinimum(100); }, 0, 100, 1, 10, 0, 0},
        {"negative minimum", none, [](InnerScrollBar& b) { b.SetMinimum(-1); }, 0, 100, 1, 10, 0, 0},
        {"minimum shrinks large change", none, [](InnerScrollBar& b) { b.SetMinimum(95); }, 95, 100, 1, 5, 95, 0},
        {"maximum clamps value with events", [](InnerScrollBar& b) { b.SetValue(50); },
         [](InnerScrollBar& b) { b.SetMaximum(40); }, 0, 40, 1, 10, 40, 1},
        {"maximum zero", none, [](InnerScrollBar& b) { b.SetMaximum(0); }, 0, 100, 1, 10, 0, 0},
        {"maximum not above minimum", [](InnerScrollBar& b) { b.SetMinimum(10); },
         [](InnerScrollBar& b) { b.SetMaximum(10); }, 10, 100, 1, 10, 10, 0},
        {"maximum shrinks large change", none, [](InnerScrollBar& b) { b.SetMaximum(5); }, 0, 5, 1, 5, 0, 0},
        {"large change one", none, [](InnerScrollBar& b) { b.SetLargeChange(1); }, 0, 100, 1, 10, 0, 0},
        {"large change below small change", [](InnerScrollBar& b) { b.SetSmallChange(5); },
         [](InnerScrollBar& b) { b.SetLargeChange(4); }, 0, 100, 5, 10, 0, 0},
        {"small change equal to large change", none, [](InnerScrollBar& b) { b.SetSmallChange(10); }, 0, 100, 1, 10,
         0, 0},
        {"small change zero", none, [](InnerScrollBar& b) { b.SetSmallChange(0); }, 0, 100, 1, 10, 0, 0},
        {"small change in range", none, [](InnerScrollBar& b) { b.SetSmallChange(3); }, 0, 100, 3, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InnerScrollBar b;
        b.SetBounds(0, 0, 300, 20);
        // The preparation runs before the handlers are attached, so its own events stay out of the
        // count.
        c.prepare(b);
        int events = 0, scrollEvents = 0;
        b.ValueChanged += [&] { ++events; };
        b.Scroll += [&] { ++scrollEvents; };
        c.act(b);
        EXPECT_EQ(b.GetMinimum(), c.minimum);
        EXPECT_EQ(b.GetMaximum(), c.maximum);
        EXPECT_EQ(b.GetSmallChange(), c.smallChange);
        EXPECT_EQ(b.GetLargeChange(), c.largeChange);
        EXPECT_EQ(b.GetValue(), c.value);
        EXPECT_EQ(events, c.valueChangedEvents);
        // The two events come in pairs, so one expected count serves for both.
        EXPECT_EQ(scrollEvents, c.valueChangedEvents);
    }
}

TEST_F(InnerBarTest, TheValueSetterRaisesValueChangedThenScrollWithOldValueMinusOne) {
    bar->SetValue(42);
    EXPECT_EQ(order, (std::vector<std::string>{"ValueChanged", "Scroll"}));
    ASSERT_EQ(scrolls.size(), 1u);
    EXPECT_EQ(scrolls[0].type, ScrollEventType::ThumbPosition);
    // A value set from code reports -1 as the old value, although it was 0 here. A drag, in
    // contrast, reports the real one.
    EXPECT_EQ(scrolls[0].oldValue, -1);
    EXPECT_EQ(scrolls[0].newValue, 42);
}

TEST_F(InnerBarTest, ThumbGeometryOnAThreeHundredPixelTrack) {
    struct Case {
        int maximum, largeChange, value;
        float thumbSize;
        int offset, length;
    };
    // Offset and length are 300 x value / maximum and 300 x large change / maximum. The length is
    // at least the thumb size, and the offset stops where the thumb meets the track's end: value
    // 95 gives 285, held at 300 - 30 = 270. Halves round to the even number: 37.5 becomes 38, but
    // 112.5 becomes 112.
    const std::vector<Case> cases = {
        {100, 10, 0, 10.f, 0, 30},     {100, 10, 50, 10.f, 150, 30},  {100, 10, 95, 10.f, 270, 30},
        {100, 10, 100, 10.f, 270, 30}, {100, 200, 50, 10.f, 0, 300},  {100, 10, 20, 50.f, 60, 50},
        {8, 2, 1, 10.f, 38, 75},       {8, 2, 3, 10.f, 112, 75},      {8, 3, 1, 10.f, 38, 112},
        {1000, 2, 500, 10.f, 150, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("max " + std::to_string(c.maximum) + " large " + std::to_string(c.largeChange) + " value " +
                     std::to_string(c.value));
        InnerScrollBar b;
        b.SetBounds(0, 0, 300, 20);
        // The maximum has to come first. A value above it would be ignored, as 500 would under the
        // initial 100, and lowering it to 8 cuts the initial large change of 10, which the next
        // line then replaces.
        b.SetMaximum(c.maximum);
        b.SetLargeChange(c.largeChange);
        b.SetThumbSize(c.thumbSize);
        b.SetValue(c.value);
        EXPECT_EQ(b.GetThumbBounds(), Rectangle(c.offset, 0, c.length, 20));
    }
}

TEST_F(InnerBarTest, ThumbSizeIsClampedToTheTrackAndVerticalBarsLayOutAlongY) {
    bar->SetThumbSize(1000.f);
    EXPECT_EQ(bar->GetThumbSize(), 300.f);
    EXPECT_EQ(bar->GetThumbBounds(), Rectangle(0, 0, 300, 20));

    InnerScrollBar v;
    v.SetBounds(0, 0, 20, 300);
    v.SetOrientation(ScrollOrientation::VerticalScroll);
    v.SetValue(50);
    EXPECT_EQ(v.GetThumbBounds(), Rectangle(0, 150, 20, 30));
    EXPECT_EQ(v.GetScrollbarSize(), 20);
    // The scrollbar size is the thickness across the direction of scrolling, so on a vertical bar
    // it changes the width and leaves the length of 300.
    v.SetScrollbarSize(12);
    EXPECT_EQ(v.GetSize(), Size(12, 300));
}

TEST_F(InnerBarTest, MouseWheelBarPartitionsRejectsZeroAndBelow) {
    for (int bad : {0, -3}) {
        try {
            bar->SetMouseWheelBarPartitions(bad);
            // Reached only when the setter accepts the bad number; without it a missing exception
            // would go unnoticed.
            ADD_FAILURE() << "no exception for " << bad;
        } catch (const System::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "value");
            EXPECT_EQ(e.Message(), "MouseWheelBarPartitions has to be greather than zero");
        }
    }
    // The rejected numbers were not stored: the initial 10 is still there.
    EXPECT_EQ(bar->GetMouseWheelBarPartitions(), 10);
}

TEST_F(InnerBarTest, AutoRoundedCornersReadsHalfTheSmallerSideLessOne) {
    bar->SetBounds(0, 0, 300, 26);
    bar->SetBorderRadius(5);
    bar->SetAutoRoundedCorners(true);
    // Half of the smaller side, 26, less one is 12. The radius of 5 set before is kept underneath
    // and comes back when the automatic mode is turned off.
    EXPECT_EQ(bar->GetBorderRadius(), 12);
    bar->SetAutoRoundedCorners(false);
    EXPECT_EQ(bar->GetBorderRadius(), 5);
    bar->SetBorderRadius(-4);
    EXPECT_EQ(bar->GetBorderRadius(), 0);
}

TEST_F(InnerBarTest, DraggingTheThumbFromEndToEnd) {
    // The press lands 15 pixels into the thumb at 0..30, and that distance is kept while dragging.
    // With the pointer at 165 the leading edge is at 150, and 150 / 300 of the range is 50.
    input.MoveTo(15, 10);
    input.Press();
    EXPECT_TRUE(bar->GetFocused());
    input.MoveTo(165, 10);  // grabbed in the middle: the thumb's leading edge at 150
    EXPECT_EQ(bar->GetValue(), 50);
    EXPECT_EQ(bar->GetThumbBounds().X, 150);
    input.MoveTo(400, 60);  // past the end, outside the bar (captured)
    // At the end of the track the value is the full maximum, not the 90 that an edge at 270 would
    // give by proportion. Without this a drag could not reach the last ten values.
    EXPECT_EQ(bar->GetValue(), 100);
    EXPECT_EQ(bar->GetThumbBounds().X, 270);
    input.MoveTo(-40, 10);
    EXPECT_EQ(bar->GetValue(), 0);
    EXPECT_EQ(bar->GetThumbBounds().X, 0);
    input.Release();
    // Three moves and the release make four reports. ValueChanged is raised for the release too,
    // so its count is also four.
    ASSERT_EQ(scrolls.size(), 4u);
    EXPECT_EQ(scrolls[0].type, ScrollEventType::ThumbTrack);
    EXPECT_EQ(scrolls[0].oldValue, 0);
    EXPECT_EQ(scrolls[0].newValue, 50);
    EXPECT_EQ(scrolls[2].oldValue, 100);
    EXPECT_EQ(scrolls[2].newValue, 0);
    // The release reports once more, even though the value did not change.
    EXPECT_EQ(scrolls[3].type, ScrollEventType::EndScroll);
    EXPECT_EQ(scrolls[3].oldValue, -1);
    EXPECT_EQ(scrolls[3].newValue, 0);
    EXPECT_EQ(valueChanged, 4);
}

TEST_F(InnerBarTest, PagingStepsAtOnceAfter600MsThenEvery10MsUntilThePressPoint) {
    // At value v the thumb covers 3v to 3v + 30, so it starts at 0..30 and the press at 200 lies
    // on the track beyond it. That pages by the large change instead of starting a drag.
    input.MoveTo(200, 10);
    input.Press();
    EXPECT_EQ(bar->GetValue(), 10);
    // One millisecond short of the first delay, and 9 of 10 ms further down: each pair of pumps
    // pins the tick to its exact time on the manual clock.
    Pump(599);
    EXPECT_EQ(bar->GetValue(), 10);
    Pump(1);
    EXPECT_EQ(bar->GetValue(), 20);
    Pump(9);
    EXPECT_EQ(bar->GetValue(), 20);
    Pump(1);
    EXPECT_EQ(bar->GetValue(), 30);
    Pump(10);
    EXPECT_EQ(bar->GetValue(), 40);
    // The thumb's far edge passes the press point at 60 (thumb 180..210).
    Pump(200);
    // At 50 the thumb covers 150..180 and still lies before the press point; at 60 it covers it,
    // so paging stops although the button is held. The steps from 10 to 60 make the six events
    // counted below.
    EXPECT_EQ(bar->GetValue(), 60);
    input.Release();
    for (const ScrollRecord& s : scrolls) EXPECT_EQ(s.type, ScrollEventType::LargeIncrement);
    EXPECT_EQ(scrolls.size(), 6u);
    // The timer must not go on after the release.
    Pump(1000);
    EXPECT_EQ(bar->GetValue(), 60);
}

TEST_F(InnerBarTest, PagingBackwardReachesTheMinimumAsFirst) {
    bar->SetValue(15);
    ResetCounts();
    // At 15 the thumb covers 45..75, so the press at 2 lies before it. The first step leads to 5
    // with the thumb at 15..45, still past the pointer. The next would lead to -5; it is limited
    // to 0 and reported as First instead of LargeDecrement.
    input.MoveTo(2, 10);
    input.Press();
    EXPECT_EQ(bar->GetValue(), 5);
    Pump(600);
    EXPECT_EQ(bar->GetValue(), 0);
    input.Release();
    ASSERT_EQ(scrolls.size(), 2u);
    EXPECT_EQ(scrolls[0].type, ScrollEventType::LargeDecrement);
    EXPECT_EQ(scrolls[1].type, ScrollEventType::First);
    EXPECT_EQ(scrolls[1].oldValue, 5);
}

TEST_F(InnerBarTest, LeavingTheBarWhilePagingStopsIt) {
    input.MoveTo(290, 10);
    input.Press();
    EXPECT_EQ(bar->GetValue(), 10);
    // Unlike a drag, which goes on outside the bar, paging ends when the pointer leaves, even with
    // the button down.
    input.MoveTo(290, 80);  // off the bar, button held
    Pump(1000);
    EXPECT_EQ(bar->GetValue(), 10);
    input.Release();
}

TEST_F(InnerBarTest, TheWheelMovesByTheRangeOverThePartitions) {
    bar->Focus();
    // One notch moves the value by 100 / 10 = 10.
    input.Wheel(-1);  // towards the user
    EXPECT_EQ(bar->GetValue(), 10);
    input.Wheel(1);
    EXPECT_EQ(bar->GetValue(), 0);
    input.Wheel(1);  // below the minimum: ignored
    EXPECT_EQ(bar->GetValue(), 0);
    // Half a notch in the direction that has room to move, so the unchanged value means the delta
    // was dropped and not that it hit the minimum.
    input.WheelDelta(-60);  // less than a notch
    EXPECT_EQ(bar->GetValue(), 0);
    bar->SetValue(95);
    input.Wheel(-1);  // would pass the maximum: ignored as a whole
    EXPECT_EQ(bar->GetValue(), 95);
    // With 4 partitions a notch is worth 25, so three notches away from the user lead from 95 to
    // 20.
    bar->SetMouseWheelBarPartitions(4);
    input.Wheel(3);
    EXPECT_EQ(bar->GetValue(), 20);
}

TEST_F(InnerBarTest, TheWheelOnAHugeRangeDoesNotOverflow) {
    // The maximum is raised first because the value would otherwise be out of range and ignored.
    // Twice this range is 4294967294, more than a 32-bit int holds, so the step has to be worked
    // out in a wider type before it is compared with the limits.
    bar->SetMaximum(2147483647);
    bar->SetMouseWheelBarPartitions(1);
    bar->SetValue(2147483647);
    bar->Focus();
    input.Wheel(1);  // 1 notch x the whole range
    EXPECT_EQ(bar->GetValue(), 0);
    input.Wheel(-2);  // twice the range: outside, ignored
    EXPECT_EQ(bar->GetValue(), 0);
}

TEST_F(InnerBarTest, KeysMoveTheValueOnBothOrientations) {
    struct Case {
        bool vertical;
        Keys key;
        int start, expected;
    };
    // The arrows move by the small change and the page keys by the large one. Here a step past the
    // end is cut to the limit, 95 to 100 and 3 to 0, where the wheel ignores it. A key held with
    // Shift or Control does nothing.
    const std::vector<Case> cases = {
        {false, Keys::Right, 5, 6},
        {false, Keys::Left, 5, 4},
        {false, Keys::Left, 0, 0},
        {false, Keys::PageUp, 3, 0},
        {false, Keys::PageDown, 95, 100},
        {false, Keys::PageDown, 50, 60},
        {false, Keys::Home, 50, 0},
        {false, Keys::End, 50, 100},
        {false, Keys::Right | Keys::Shift, 5, 5},
        {true, Keys::Down, 5, 6},
        {true, Keys::Up, 5, 4},
        {true, Keys::Up, 0, 0},
        {true, Keys::PageUp, 30, 20},
        {true, Keys::Down | Keys::Control, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.key)) + (c.vertical ? " vertical" : " horizontal"));
        // The bar is shared by all rows and is not turned back, so the horizontal rows have to
        // stay ahead of the vertical ones.
        if (c.vertical) MakeVertical();
        bar->SetValue(c.start);
        bar->Focus();
        input.PressKey(c.key);
        EXPECT_EQ(bar->GetValue(), c.expected);
    }
}

TEST_F(InnerBarTest, TheHighlightHoldsTheHoverLookForASecondAfterTheLatestChange) {
    bar->GetHoverState()->SetThumbColor(kRed);
    bar->SetHighlightOnWheel(true);
    bar->SetValue(10);  // thumb 30..60
    Pump(500);
    bar->SetValue(20);  // thumb 60..90
    // By now 1499 ms have passed since the first change but only 999 since the second, so the
    // hover colour shows that the second change restarted the second. One more millisecond ends
    // it. The pixel at 75 lies in the thumb at 60..90.
    Pump(999);
    ExpectPixel(*Render(*bar), 75, 10, kRed);
    Pump(1);
    ExpectPixel(*Render(*bar), 75, 10, kIdleThumb);
}

TEST_F(InnerBarTest, TheMaximumClampStartsNoHighlight) {
    bar->GetHoverState()->SetThumbColor(kRed);
    bar->SetHighlightOnWheel(true);
    bar->SetValue(50);
    // Setting the value starts a highlight of its own. It has to run out first, or the red thumb
    // could not be blamed on the clamp.
    Pump(1000);
    bar->SetMaximum(40);
    EXPECT_EQ(bar->GetValue(), 40);
    // The thumb is now 300 x 10 / 40 = 75 pixels long and sits at the track's end, so its position
    // is read from the bar instead of written as a number.
    ExpectPixel(*Render(*bar), bar->GetThumbBounds().X + 5, 10, kIdleThumb);
}

TEST_F(InnerBarTest, ThePaintedColoursCascadeFromPressedToHoverToIdle) {
    enum Look { Idle, Hover, Pressed };
    struct Case {
        const char* name;
        Look look;
        Color hoverThumb, pressedThumb, hoverFill;
        Color thumb, fill;
    };
    // Each part falls back by itself: a thumb colour left empty goes from pressed to hover to
    // idle. No pressed fill is set in any row, so the pressed rows show the hover fill.
    const std::vector<Case> cases = {
        {"idle", Idle, kRed, kBlue, kGreen, kIdleThumb, kIdleFill},
        {"hover", Hover, kRed, kBlue, kGreen, kRed, kGreen},
        {"hover without its colours", Hover, Color::Empty, kBlue, Color::Empty, kIdleThumb, kIdleFill},
        {"pressed", Pressed, kRed, kBlue, kGreen, kBlue, kGreen},
        {"pressed falls back to hover", Pressed, kRed, Color::Empty, kGreen, kRed, kGreen},
        {"pressed falls back to idle", Pressed, Color::Empty, Color::Empty, Color::Empty, kIdleThumb, kIdleFill},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar->GetHoverState()->SetThumbColor(c.hoverThumb);
        bar->GetHoverState()->SetFillColor(c.hoverFill);
        bar->GetPressedState()->SetThumbColor(c.pressedThumb);
        // The first point is on the form but off the bar; the second is on the thumb at value 0.
        // Pressing there starts a drag and no paging, so the thumb stays at 0..30 and the pixel at
        // 200 remains track.
        input.MoveTo(c.look == Idle ? Point(320, 320) : Point(15, 10));
        if (c.look == Pressed) input.Press();
        auto bmp = Render(*bar);
        ExpectPixel(*bmp, 15, 10, c.thumb);
        ExpectPixel(*bmp, 200, 10, c.fill);
        // The button has to be up again before the next row, which would otherwise begin in the
        // pressed look.
        if (c.look == Pressed) input.Release();
    }
}

TEST_F(InnerBarTest, RoundedAndInsetThumbsLeaveTheTrackAtTheirEdges) {
    bar->SetBorderRadius(6);
    bar->SetThumbStyle(Enums::ThumbStyle::Inset);
    bar->SetBackColor(Color::White);
    auto bmp = Render(*bar);
    ExpectPixel(*bmp, 15, 10, kIdleThumb);   // thumb middle
    ExpectPixel(*bmp, 15, 1, kIdleFill);     // inside the inset
    ExpectPixel(*bmp, 150, 10, kIdleFill);   // track
    ExpectPixel(*bmp, 0, 0, Color::White);   // rounded corner: the background shows
    bar->SetBorderRadius(0);
    bmp = Render(*bar);
    // The inset thumb does not reach the corner, so with a radius of 0 the track's fill is
    // expected there and not the thumb's colour.
    ExpectPixel(*bmp, 0, 0, kIdleFill);      // square corner
}

TEST_F(InnerBarTest, BeginUpdateHoldsRedrawAndLayoutUntilEndUpdate) {
    bar->BeginUpdate();
    EXPECT_TRUE(bar->IsRedrawSuspended());
    EXPECT_TRUE(bar->GetUpdating());
    bar->SetLargeChange(50);
    // The new large change is stored, but the thumb keeps its old length until the update ends;
    // then it becomes 300 x 50 / 100 = 150.
    EXPECT_EQ(bar->GetThumbBounds().Width, 30);
    bar->EndUpdate();
    EXPECT_FALSE(bar->IsRedrawSuspended());
    EXPECT_FALSE(bar->GetUpdating());
    EXPECT_EQ(bar->GetThumbBounds().Width, 150);
}

TEST_F(InnerBarTest, ABarDestroyedOrDisposedWhilePagingGetsNoMoreTicks) {
    input.MoveTo(290, 10);
    input.Press();
    ASSERT_EQ(bar->GetValue(), 10);
    // Remove passes the ownership to the local pointer, so the reset destroys the bar at once,
    // with the button still down and the paging timer running. The release afterwards must cope
    // with the pressed control being gone.
    std::unique_ptr<System::Windows::Forms::Control> owned = form.Controls().Remove(bar);
    owned.reset();  // destroyed with its timer running
    Pump(1000);
    input.Release();

    // The fixture's pointer refers to the destroyed bar until it is replaced here. The new bar is
    // not watched by the fixture's handlers.
    bar = form.Controls().Add(std::make_unique<InnerScrollBar>());
    bar->SetBounds(0, 0, 300, 20);
    int changes = 0;
    bar->ValueChanged += [&] {
        // The press itself makes the first change and the repeat after 600 ms the second, so the
        // bar is disposed from inside its own timer tick. A third change would mean the timer had
        // gone on.
        if (++changes == 2) bar->Dispose();  // from the first repeat's own event
    };
    input.MoveTo(290, 10);
    input.Press();
    Pump(1000);
    EXPECT_EQ(changes, 2);
    input.Release();
}

TEST_F(InnerBarTest, SettersAskForOneRepaintAndNeverPaintAtOnce) {
    int paints = 0;
    bar->Paint += [&](System::Windows::Forms::PaintEventArgs&) { ++paints; };
    struct Case {
        const char* name;
        std::function<void(InnerScrollBar&)> change;
    } cases[] = {
        {"Minimum", [](InnerScrollBar& b) { b.SetMinimum(5); }},
        {"Maximum", [](InnerScrollBar& b) { b.SetMaximum(200); }},
        {"Maximum pulling Value down", [](InnerScrollBar& b) {
             b.SetValue(90);
             b.SetMaximum(50);
         }},
        {"SmallChange", [](InnerScrollBar& b) { b.SetSmallChange(2); }},
        {"LargeChange", [](InnerScrollBar& b) { b.SetLargeChange(20); }},
        {"Value", [](InnerScrollBar& b) { b.SetValue(40); }},
        {"ThumbSize", [](InnerScrollBar& b) { b.SetThumbSize(60.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Paints still pending from the row before are let out first, so they are not counted for
        // this one.
        Pump();
        paints = 0;
        c.change(*bar);
        EXPECT_EQ(paints, 0);
        Pump();
        // One paint is expected even for the row that calls two setters, so the requests have to
        // be merged until the next pump.
        EXPECT_EQ(paints, 1);
    }
}
