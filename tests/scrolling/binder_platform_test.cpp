// The platform pieces the scrollable-control binder stands on: auto-scroll
// of a ScrollableControl (which bars show, the scroll properties, the
// native state, children moved by the offset, the SB_ commands, the wheel,
// the bar drawn in the edge), the flow panel's layout, and the platform's
// own scroll bars.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/forms/FlowLayoutPanel.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/InputDriver.h"
#include "platform/forms/Panel.h"
#include "platform/forms/VScrollBar.h"
#include "platform/native/HandleTable.h"
#include "platform/native/User32.h"
#include "platform/system/Exception.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace System::Windows::Forms;
using Orva::Test::ExpectPixel;
using System::Drawing::Color;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;
namespace N = System::Native;

namespace {

// Sets the Selectable style itself, so the wheel test can call Focus() on a child of the panel and
// turn the wheel from there.
class Selectable : public Control {
public:
    Selectable() { SetStyle(ControlStyles::Selectable, true); }
};

// The values of one Scroll event, copied while the handler runs. The event arguments arrive by
// reference and a later handler may still change them, as SetNewValue(7) does further down; the
// record keeps what was seen first.
struct ScrollRecord {
    ScrollEventType type;
    int oldValue;
    int newValue;
    ScrollOrientation orientation;
};

// The panel has no border, so its client area is the full 200 x 100 until a 17-pixel bar takes its
// share. That is the base of the numbers in the tests below.
class ScrollPlatformTest : public Orva::Test::FormsFixture {
protected:
    ScrollPlatformTest() : input(form) {
        form.SetClientSize(Size(400, 300));
        panel = form.Controls().Add(std::make_unique<Panel>());
        panel->SetBounds(10, 10, 200, 100);
        panel->SetBackColor(Color::FromArgb(255, 255, 0));
        panel->SetAutoScroll(true);
        // Hooked before the form is shown. A test that expects silence checks that the vector is
        // still empty; one that counts events per command clears it first.
        panel->Scroll += [this](ScrollEventArgs& e) {
            scrolls.push_back({e.GetType(), e.GetOldValue(), e.GetNewValue(), e.GetScrollOrientation()});
        };
        form.Show();
        Pump();
    }
    // The child joins its parent before it gets its bounds, so SetBounds works on a control the
    // parent already lays out. The coordinates are relative to the client area as it is currently
    // scrolled, not to the start of the content.
    Control* AddChild(Rectangle bounds, Control* parent = nullptr) {
        Control* c = (parent ? parent : panel)->Controls().Add(std::make_unique<Selectable>());
        c->SetBounds(bounds.X, bounds.Y, bounds.Width, bounds.Height);
        return c;
    }
    std::int32_t Style() { return N::GetWindowLong(panel->GetHandle(), N::GWL_STYLE); }
    N::SCROLLINFO Info(int bar) {
        N::SCROLLINFO si;
        // GetScrollInfo fills just the fields named in fMask, so the mask has to be set before the
        // call.
        si.fMask = N::SIF_ALL;
        N::GetScrollInfo(panel->GetHandle(), bar, si);
        return si;
    }
    // The command travels in the low word of wParam and the position in the high word, which
    // leaves 16 bits for pos. An lParam of 0 marks a window's own bar, not a scroll bar control.
    void Send(int msg, int code, int pos = 0) {
        N::SendMessage(panel->GetHandle(), msg, N::MAKEWPARAM(code, pos), 0);
    }

    Form form;
    InputDriver input;
    Panel* panel = nullptr;
    std::vector<ScrollRecord> scrolls;
};

}  // namespace

// ---- which bars show -------------------------------------------------------------

TEST_F(ScrollPlatformTest, ContentDecidesTheBarsAndOneBarCanBringTheOther) {
    // The first row fits exactly and shows no bar, so content has to be larger than the client
    // area to bring one. The second row is the counterpart of the fourth: a height of 50 still
    // fits the 83 pixels the horizontal bar leaves, so one bar stays alone.
    struct Case {
        Size content;
        bool h, v;
        Size client;
    };
    // Panel 200 x 100, bars 17 pixels thick.
    const Case cases[] = {
        {{200, 100}, false, false, {200, 100}},
        {{300, 50}, true, false, {200, 83}},
        {{150, 250}, false, true, {183, 100}},
        {{300, 90}, true, true, {183, 83}},   // the horizontal bar leaves 83 < 90
        {{190, 250}, true, true, {183, 83}},  // the vertical bar leaves 183 < 190
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.ToString());
        // Without this the previous row's child would still count as content and the larger of the
        // two sizes would decide.
        panel->Controls().Clear();
        AddChild({0, 0, c.content.Width, c.content.Height});
        EXPECT_EQ(panel->GetHorizontalScroll().GetVisible(), c.h);
        EXPECT_EQ(panel->GetVerticalScroll().GetVisible(), c.v);
        EXPECT_EQ(panel->GetClientSize(), c.client);
        // The style bits are compared as well as the properties, since the native window has to
        // agree with what the panel reports.
        EXPECT_EQ((Style() & N::WS_HSCROLL) != 0, c.h);
        EXPECT_EQ((Style() & N::WS_VSCROLL) != 0, c.v);
    }
}

TEST_F(ScrollPlatformTest, RangeAndPageFollowTheContentInPropertiesAndNativeState) {
    AddChild({0, 0, 300, 50});
    // The margin is added to the content: 300 + 10 = 310 pixels. Maximum is the last position
    // counted from 0, hence 309, and the page is the client width of 200.
    panel->SetAutoScrollMargin(Size(10, 0));
    const ScrollProperties& h = panel->GetHorizontalScroll();
    EXPECT_EQ(h.GetMinimum(), 0);
    EXPECT_EQ(h.GetMaximum(), 309);
    EXPECT_EQ(h.GetLargeChange(), 200);
    EXPECT_EQ(h.GetSmallChange(), 5);
    N::SCROLLINFO si = Info(N::SB_HORZ);
    EXPECT_EQ(si.nMin, 0);
    EXPECT_EQ(si.nMax, 309);
    EXPECT_EQ(si.nPage, 200);
    // The display rectangle has the full content width of 310, but its height is the client
    // height, 100 - 17 = 83, because nothing overflows vertically.
    EXPECT_EQ(panel->GetDisplayRectangle(), Rectangle(0, 0, 310, 83));

    // AutoScrollMinSize widens the range even without content.
    panel->Controls().Clear();
    // A width of 0 asks for no horizontal range, so no horizontal bar takes height away and the
    // page stays at the full 100.
    panel->SetAutoScrollMinSize(Size(0, 400));
    EXPECT_TRUE(panel->GetVerticalScroll().GetVisible());
    EXPECT_EQ(panel->GetVerticalScroll().GetMaximum(), 399);
    EXPECT_EQ(panel->GetVerticalScroll().GetLargeChange(), 100);
    EXPECT_THROW(panel->SetAutoScrollMargin(Size(-1, 0)), System::ArgumentOutOfRangeException);
}

// ---- position -------------------------------------------------------------------

TEST_F(ScrollPlatformTest, AutoScrollPositionMovesChildrenClampsAndRaisesNoScroll) {
    // The child starts at 5, so the content ends at 305 and the last position is 305 - 200 = 105.
    // The offset is subtracted from the child's own place: 5 - 40 = -35, and at the end 5 - 105 =
    // -100.
    Control* child = AddChild({5, 0, 300, 50});
    panel->SetAutoScrollPosition(Point(40, 30));
    // The position is set with positive numbers and read back negated, as the offset applied to
    // the children. Passing the result of the getter straight to the setter would therefore not
    // restore the position.
    EXPECT_EQ(panel->GetAutoScrollPosition(), Point(-40, 0));  // no vertical bar
    EXPECT_EQ(child->GetLocation(), Point(-35, 0));
    EXPECT_EQ(Info(N::SB_HORZ).nPos, 40);
    panel->SetAutoScrollPosition(Point(1000, 0));
    EXPECT_EQ(panel->GetHorizontalScroll().GetValue(), 105);  // 305 - 200
    EXPECT_EQ(child->GetLeft(), -100);
    // Writing the property's Value moves the children just as AutoScrollPosition does, and it
    // raises no Scroll either.
    panel->GetHorizontalScroll().SetValue(0);
    EXPECT_EQ(child->GetLeft(), 5);
    EXPECT_TRUE(scrolls.empty());
    // Unlike AutoScrollPosition, which clamps 1000 to the last page, Value throws for a number
    // outside Minimum to Maximum, here 0 to 304.
    EXPECT_THROW(panel->GetHorizontalScroll().SetValue(310), System::ArgumentOutOfRangeException);
    EXPECT_THROW(panel->GetHorizontalScroll().SetValue(-1), System::ArgumentOutOfRangeException);
    // A new child lands where the application puts it, in scrolled
    // coordinates, and the range follows.
    panel->SetAutoScrollPosition(Point(100, 0));
    // The panel is scrolled by 100, so a left edge of 250 lies at 350 in the content. The child
    // ends at 450 and Maximum becomes 449.
    AddChild({250, 0, 100, 20});
    EXPECT_EQ(panel->GetHorizontalScroll().GetMaximum(), 449);
}

TEST_F(ScrollPlatformTest, ContentThatShrinksHidesTheBarAndScrollsBack) {
    // Scrolled by 60, the child sits at -60. At a width of 150 everything fits, and the offset has
    // to be undone together with the bar, or the child would stay out of reach to the left with
    // nothing to scroll it back.
    Control* child = AddChild({0, 0, 300, 50});
    panel->SetAutoScrollPosition(Point(60, 0));
    child->SetWidth(150);
    EXPECT_FALSE(panel->GetHorizontalScroll().GetVisible());
    EXPECT_EQ(panel->GetHorizontalScroll().GetValue(), 0);
    EXPECT_EQ(child->GetLeft(), 0);
    EXPECT_EQ(panel->GetClientSize(), Size(200, 100));
    // Makes the content overflow again, so that turning AutoScroll off has a bar to remove.
    child->SetWidth(300);
    panel->SetAutoScroll(false);
    EXPECT_FALSE(panel->GetHorizontalScroll().GetVisible());
    EXPECT_EQ(Style() & (N::WS_HSCROLL | N::WS_VSCROLL), 0);
}

TEST_F(ScrollPlatformTest, ScrollMessagesTakeEveryCommandAndRaiseScroll) {
    AddChild({0, 0, 100, 400});  // vertical: Maximum 399, page 100, last position 300
    struct Case {
        int code;
        int pos;
        int expected;
    };
    // The rows build on each other: every command starts from the position the previous one left,
    // so they can't be reordered. A line is 5 and a page 100, which gives 0, 5, 105, 100, 0. The
    // thumb position 999 is clamped to 400 - 100 = 300. The last two rows change nothing, yet each
    // still raises its Scroll.
    const Case cases[] = {
        {N::SB_LINEDOWN, 0, 5},   {N::SB_PAGEDOWN, 0, 105},     {N::SB_LINEUP, 0, 100},
        {N::SB_PAGEUP, 0, 0},     {N::SB_THUMBTRACK, 250, 250}, {N::SB_THUMBPOSITION, 999, 300},
        {N::SB_TOP, 0, 0},        {N::SB_BOTTOM, 0, 300},       {N::SB_ENDSCROLL, 0, 300},
        {N::SB_PAGEDOWN, 0, 300},
    };
    int previous = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        scrolls.clear();
        Send(N::WM_VSCROLL, c.code, c.pos);
        EXPECT_EQ(panel->GetVerticalScroll().GetValue(), c.expected);
        // An ASSERT, because the lines below index the first record.
        ASSERT_EQ(scrolls.size(), 1u);
        // The event types carry the same numbers as the SB_ commands, so the code can be compared
        // without a table.
        EXPECT_EQ(static_cast<int>(scrolls[0].type), c.code);
        EXPECT_EQ(scrolls[0].oldValue, previous);
        EXPECT_EQ(scrolls[0].newValue, c.expected);
        EXPECT_EQ(scrolls[0].orientation, ScrollOrientation::VerticalScroll);
        previous = c.expected;
    }
    EXPECT_EQ(panel->Controls()[0]->GetTop(), -300);
}

TEST_F(ScrollPlatformTest, ThumbMessagesCarrySixteenBitsWidenedByTheTrackPosition) {
    // The content is tall enough for 70000 to be a valid position, so the limit seen here comes
    // from the message and not from clamping. 70000 & 0xFFFF is 4464.
    AddChild({0, 0, 100, 100000});
    Send(N::WM_VSCROLL, N::SB_THUMBPOSITION, 70000 & 0xFFFF);
    EXPECT_EQ(panel->GetVerticalScroll().GetValue(), 70000 & 0xFFFF);
    // Stores the full position beside the message. The message still carries 4464, but the panel
    // now arrives at 70000.
    N::HandleTable::Instance().SetScrollTrackPos(panel->GetHandle(), N::SB_VERT, 70000);
    Send(N::WM_VSCROLL, N::SB_THUMBTRACK, 70000 & 0xFFFF);
    EXPECT_EQ(panel->GetVerticalScroll().GetValue(), 70000);
}

TEST_F(ScrollPlatformTest, WheelScrollsBeforeMouseWheelIsRaisedAndPrefersTheVerticalBar) {
    Control* child = AddChild({0, 0, 300, 400});
    // A value no scroll position can have, so a handler that never ran can't be mistaken for one
    // that saw 0.
    int seen = -1;
    // Reads the position inside the handler: 120 there shows that the panel had already scrolled
    // when MouseWheel was raised.
    panel->MouseWheel += [&](MouseEventArgs&) { seen = panel->GetVerticalScroll().GetValue(); };
    child->Focus();
    input.MoveTo(50, 50);
    // One notch is worth 120 pixels. Both bars are showing, and the vertical one takes it, with
    // room up to 400 - 83 = 317.
    input.Wheel(-1);
    EXPECT_EQ(panel->GetVerticalScroll().GetValue(), 120);
    EXPECT_EQ(seen, 120);
    EXPECT_EQ(panel->GetHorizontalScroll().GetValue(), 0);
    EXPECT_TRUE(scrolls.empty());
    // With only the horizontal bar the wheel scrolls sideways.
    child->SetHeight(50);
    input.Wheel(-1);
    EXPECT_EQ(panel->GetHorizontalScroll().GetValue(), 100);  // clamped at 300 - 200
}

TEST_F(ScrollPlatformTest, TheNativeBarIsDrawnInTheEdge) {
    // The bar covers x 183 to 199, so x = 191 runs through its middle. The child is 100 wide and
    // leaves the panel's own background visible at x = 150. The page is a quarter of the content,
    // so the thumb fills about a quarter of the track.
    AddChild({0, 0, 100, 400})->SetBackColor(Color::FromArgb(0, 0, 255));
    Pump();
    auto bmp = Render(*panel);
    ExpectPixel(*bmp, 50, 50, Color::FromArgb(0, 0, 255));           // the child
    ExpectPixel(*bmp, 150, 50, Color::FromArgb(255, 255, 0));        // the client background
    ExpectPixel(*bmp, 191, 22, Color::FromArgb(205, 205, 205));      // thumb at the top
    ExpectPixel(*bmp, 191, 80, Color::FromArgb(240, 240, 240));      // track below it
    // 300 is the last position, so thumb and track change places at the two ends of the bar.
    panel->SetAutoScrollPosition(Point(0, 300));
    Pump();
    bmp = Render(*panel);
    ExpectPixel(*bmp, 191, 22, Color::FromArgb(240, 240, 240));
    ExpectPixel(*bmp, 191, 78, Color::FromArgb(205, 205, 205));      // thumb at the bottom
}

TEST_F(ScrollPlatformTest, ManualBarsShowWithTheApplicationsValues) {
    // With AutoScroll off the panel computes no range, and what the application sets is what the
    // native bar gets once it is visible.
    panel->SetAutoScroll(false);
    ScrollProperties& v = panel->GetVerticalScroll();
    v.SetMaximum(50);
    v.SetLargeChange(20);
    v.SetVisible(true);
    EXPECT_NE(Style() & N::WS_VSCROLL, 0);
    EXPECT_EQ(Info(N::SB_VERT).nMax, 50);
    EXPECT_EQ(Info(N::SB_VERT).nPage, 20);
    v.SetMinimum(60);  // pulls Maximum along
    EXPECT_EQ(v.GetMaximum(), 60);
    // LargeChange can't exceed the number of positions. With Minimum and Maximum both at 60 there
    // is one position left, so the 20 set above reads as 1.
    EXPECT_EQ(v.GetLargeChange(), 1);
    EXPECT_THROW(v.SetMinimum(-1), System::ArgumentOutOfRangeException);
    EXPECT_THROW(v.SetLargeChange(-1), System::ArgumentOutOfRangeException);
    // Under AutoScroll the container owns the range.
    panel->SetAutoScroll(true);
    v.SetMaximum(5000);
    EXPECT_NE(v.GetMaximum(), 5000);
}

// ---- flow panel --------------------------------------------------------------------

TEST_F(ScrollPlatformTest, FlowPanelFlowsWrapsAndScrollsItsChildren) {
    auto* flow = form.Controls().Add(std::make_unique<FlowLayoutPanel>());
    flow->SetBounds(0, 150, 200, 100);
    std::vector<Control*> items;
    // The location (0, 0) has no effect, because the flow decides where a child goes. With a
    // margin of 3 on each side an 80 x 30 child takes a cell of 86 x 36. Two cells fit into 200,
    // so the third child wraps to y = 36 + 3 = 39.
    for (int i = 0; i < 3; ++i) items.push_back(AddChild({0, 0, 80, 30}, flow));
    EXPECT_EQ(items[0]->GetLocation(), Point(3, 3));
    EXPECT_EQ(items[1]->GetLocation(), Point(89, 3));
    EXPECT_EQ(items[2]->GetLocation(), Point(3, 39));
    flow->SetFlowDirection(FlowDirection::TopDown);
    // Top down, two cells of 36 fit into the height of 100, and the third child opens a second
    // column at 86 + 3 = 89.
    EXPECT_EQ(items[1]->GetLocation(), Point(3, 39));
    EXPECT_EQ(items[2]->GetLocation(), Point(89, 3));
    flow->SetFlowDirection(FlowDirection::RightToLeft);
    // From the right edge: 200 - 3 - 80 = 117.
    EXPECT_EQ(items[0]->GetLocation(), Point(117, 3));
    flow->SetFlowDirection(FlowDirection::LeftToRight);
    // More rows than fit: the vertical bar comes, the flow wraps inside the
    // narrower client area, and scrolling moves the rows.
    flow->SetAutoScroll(true);
    // Six children make three rows. The last starts at 2 * 36 + 3 = 75 and ends at 105, over the
    // height of 100, so the bar comes. Two cells still fit into the remaining 183 pixels, since 2
    // * 86 = 172.
    for (int i = 0; i < 3; ++i) items.push_back(AddChild({0, 0, 80, 30}, flow));
    EXPECT_TRUE(flow->GetVerticalScroll().GetVisible());
    EXPECT_EQ(items[5]->GetLocation(), Point(89, 75));
    flow->SetAutoScrollPosition(Point(0, 20));  // the content ends at 105
    // The last position is 105 - 100 = 5, so the 20 asked for is clamped and the last row moves
    // from 75 to 70.
    EXPECT_EQ(flow->GetVerticalScroll().GetValue(), 5);
    EXPECT_EQ(items[5]->GetLocation(), Point(89, 70));
    items[0]->SetWidth(100);  // a child's new size re-runs the flow: 106 + 86 > 183
    // The second row begins at 39, and the new layout keeps the scroll offset of 5, which gives
    // 34.
    EXPECT_EQ(items[1]->GetLocation(), Point(3, 34));
    EXPECT_THROW(flow->SetFlowDirection(static_cast<FlowDirection>(9)), System::ArgumentException);
}

// ---- the platform's scroll bars ------------------------------------------------------

namespace {

// Both bars report into the same vector and the same counter, so a test has to work on one bar at
// a time, or clear the vector in between, to know whose events it reads.
class PlatformBarTest : public Orva::Test::FormsFixture {
protected:
    PlatformBarTest() : input(form) {
        form.SetClientSize(Size(300, 300));
        h = form.Controls().Add(std::make_unique<HScrollBar>());
        h->SetBounds(10, 10, 200, 17);
        v = form.Controls().Add(std::make_unique<VScrollBar>());
        v->SetBounds(250, 10, 17, 200);
        // The casts give the braced list one element type; the loop can't deduce it from two
        // different pointer types.
        for (ScrollBar* b : {static_cast<ScrollBar*>(h), static_cast<ScrollBar*>(v)}) {
            b->Scroll += [this](ScrollEventArgs& e) {
                scrolls.push_back({e.GetType(), e.GetOldValue(), e.GetNewValue(), e.GetScrollOrientation()});
            };
            b->ValueChanged += [this] { ++valueChanged; };
        }
        form.Show();
        Pump();
    }

    Form form;
    InputDriver input;
    HScrollBar* h = nullptr;
    VScrollBar* v = nullptr;
    std::vector<ScrollRecord> scrolls;
    int valueChanged = 0;
};

}  // namespace

TEST_F(PlatformBarTest, DefaultsAndTheVerticalStyle) {
    // The default sizes are read from new bars, because the fixture has already given h and v
    // other bounds.
    HScrollBar fresh;
    VScrollBar freshV;
    EXPECT_EQ(fresh.GetSize(), Size(80, 17));
    EXPECT_EQ(freshV.GetSize(), Size(17, 80));
    EXPECT_EQ(fresh.GetMinimum(), 0);
    EXPECT_EQ(fresh.GetMaximum(), 100);
    EXPECT_EQ(fresh.GetSmallChange(), 1);
    EXPECT_EQ(fresh.GetLargeChange(), 10);
    EXPECT_EQ(fresh.GetValue(), 0);
    EXPECT_FALSE(fresh.GetTabStop());
    // The lowest style bit tells the directions apart: set on the vertical bar, clear on the
    // horizontal one.
    EXPECT_EQ(N::GetWindowLong(v->GetHandle(), N::GWL_STYLE) & 1, 1);
    EXPECT_EQ(N::GetWindowLong(h->GetHandle(), N::GWL_STYLE) & 1, 0);
}

TEST_F(PlatformBarTest, WritingValueChecksTheRangeAndRaisesNoScroll) {
    h->SetValue(40);
    // A write from code raises ValueChanged but not Scroll, which is kept for what the user does.
    EXPECT_EQ(valueChanged, 1);
    EXPECT_TRUE(scrolls.empty());
    N::SCROLLINFO si;
    si.fMask = N::SIF_ALL;
    // SB_CTL asks for the state of the scroll bar control itself. An ASSERT, because the fields
    // read next mean nothing if the call fails.
    ASSERT_TRUE(N::GetScrollInfo(h->GetHandle(), N::SB_CTL, si));
    EXPECT_EQ(si.nPos, 40);
    EXPECT_EQ(si.nPage, 10);
    // Caught by hand and not with EXPECT_THROW, because the parameter name and the text are
    // checked too. FAIL() keeps a write that doesn't throw from passing unnoticed.
    try {
        h->SetValue(101);
        FAIL();
    } catch (const System::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "Value");
        EXPECT_EQ(e.Message(), "Value of '101' is not valid for 'Value'. 'Value' should be between 'minimum' and "
                               "'maximum'.");
    }
    EXPECT_THROW(h->SetValue(-1), System::ArgumentOutOfRangeException);
    EXPECT_THROW(h->SetLargeChange(-1), System::ArgumentOutOfRangeException);
    EXPECT_THROW(h->SetSmallChange(-1), System::ArgumentOutOfRangeException);
    // None of the refused writes above changed the value.
    EXPECT_EQ(h->GetValue(), 40);
    // The range pulls the other end and the value along.
    h->SetMaximum(20);
    // The value comes down from 40 to the new end. A page of 10 still fits into the 21 positions
    // of 0 to 20 and stays.
    EXPECT_EQ(h->GetValue(), 20);
    EXPECT_EQ(h->GetLargeChange(), 10);
    // A Minimum above the Maximum of 20 moves both Maximum and Value to 30. One position is left,
    // so LargeChange falls to 1.
    h->SetMinimum(30);
    EXPECT_EQ(h->GetMaximum(), 30);
    EXPECT_EQ(h->GetValue(), 30);
    EXPECT_EQ(h->GetLargeChange(), 1);
}

TEST_F(PlatformBarTest, UserActionsRaiseScrollBeforeTheValueChanges) {
    int valueInHandler = -1;
    // Notes what the bar holds while the event is being raised: still 1, although the step goes on
    // to 11. This is how the test sees that Scroll comes before the change.
    h->Scroll += [&](ScrollEventArgs& e) {
        if (e.GetType() == ScrollEventType::LargeIncrement) valueInHandler = h->GetValue();
    };
    input.Click(Point(10 + 200 - 5, 15));  // right arrow
    // A click makes two events, the step and an EndScroll that closes the action.
    ASSERT_EQ(scrolls.size(), 2u);
    EXPECT_EQ(scrolls[0].type, ScrollEventType::SmallIncrement);
    EXPECT_EQ(scrolls[0].newValue, 1);
    EXPECT_EQ(scrolls[1].type, ScrollEventType::EndScroll);
    EXPECT_EQ(h->GetValue(), 1);
    scrolls.clear();
    input.Click(Point(10 + 150, 15));  // track after the thumb
    EXPECT_EQ(scrolls[0].type, ScrollEventType::LargeIncrement);
    EXPECT_EQ(scrolls[0].oldValue, 1);
    EXPECT_EQ(valueInHandler, 1);
    EXPECT_EQ(h->GetValue(), 11);
    // The user stops at the last full page; a handler may change the value.
    N::SendMessage(h->GetHandle(), N::WM_HSCROLL, N::SB_BOTTOM, 0);
    // The last full page starts at 100 - 10 + 1 = 91, although code may set the value as far as
    // 100.
    EXPECT_EQ(h->GetValue(), 91);
    // From here on this handler overrules each user step: the line up from 91 would end at 90, but
    // the bar takes the 7 written into the event.
    h->Scroll += [](ScrollEventArgs& e) { e.SetNewValue(7); };
    N::SendMessage(h->GetHandle(), N::WM_HSCROLL, N::SB_LINEUP, 0);
    EXPECT_EQ(h->GetValue(), 7);
}

TEST_F(PlatformBarTest, ThumbDragTracksThenPositionsAndTheWheelSteps) {
    // Vertical bar 200 high: arrows of 17, track 166, thumb 16 at 17.
    input.MoveTo(258, 10 + 17 + 8);
    // The pointer is in the middle of the thumb: 10 for the bar's top, 17 for the arrow and 8 for
    // half the thumb. The thumb's height is 166 * 10 / 101, about 16, which leaves 150 pixels of
    // travel.
    input.Press();
    input.MoveTo(258, 10 + 17 + 8 + 75);
    input.Release();
    // An ASSERT, because the second last record is indexed below.
    ASSERT_GE(scrolls.size(), 3u);
    EXPECT_EQ(scrolls.front().type, ScrollEventType::ThumbTrack);
    EXPECT_EQ(scrolls[scrolls.size() - 2].type, ScrollEventType::ThumbPosition);
    EXPECT_EQ(scrolls.back().type, ScrollEventType::EndScroll);
    // 75 / 150 * 91 = 45.5, which becomes 46.
    EXPECT_EQ(v->GetValue(), 46);  // 75 of 150 pixels over 0 .. 91, rounded
    scrolls.clear();
    v->Focus();
    // Two notches move the bar by SmallChange each, from 46 to 48. This differs from a scrolling
    // panel, where one notch is 120 pixels.
    input.Wheel(-2);
    EXPECT_EQ(v->GetValue(), 48);
    EXPECT_EQ(scrolls[0].type, ScrollEventType::SmallIncrement);
}

TEST_F(PlatformBarTest, TheVerticalBarPaintsItsThumbAlongItsLength) {
    // At 91 the thumb lies against the lower arrow, which starts at 183, so y = 179 hits the thumb
    // and y = 40 the empty track. The horizontal bar is still at 0, with its thumb right behind
    // the left arrow.
    v->SetValue(91);
    Pump();
    auto bmp = Render(*v);
    ExpectPixel(*bmp, 8, 200 - 17 - 4, Color::FromArgb(205, 205, 205));
    ExpectPixel(*bmp, 8, 40, Color::FromArgb(240, 240, 240));
    auto hb = Render(*h);
    ExpectPixel(*hb, 25, 8, Color::FromArgb(205, 205, 205));
}
