// The public bars and the focus handler: defaults and orientation from the
// constructor on, the forwarded range events, the events passed on with the
// bar as sender, FillOffset with HitTest, the designer metadata, and the
// merged focus events on the manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "components/Orva2ControlFocusHandler.h"
#include "controls/containers/scrolling/Orva2HScrollBar.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "platform/componentmodel/Container.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/forms/InputDriver.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace Orva::Qiv::WinForms;
using Orva::Test::ExpectPixel;
using System::Drawing::Color;
using System::Drawing::Point;
using System::Drawing::Size;
using System::Windows::Forms::Control;
using System::Windows::Forms::ControlStyles;
using System::Windows::Forms::Form;
using System::Windows::Forms::InputDriver;
using System::Windows::Forms::Padding;
using System::Windows::Forms::ScrollEventArgs;
using System::Windows::Forms::ScrollEventType;
using System::Windows::Forms::ScrollOrientation;
namespace CM = System::ComponentModel;

namespace {

// The form's background colour. The pixel checks expect it wherever a bar paints nothing, such as
// the frame left by FillOffset.
const Color kBack = Color::FromArgb(200, 60, 60);

// A bare control that can take the focus, used as a place outside the bar for the focus to go, or
// as a member of the focus handler.
class Selectable : public Control {
public:
    Selectable() { SetStyle(ControlStyles::Selectable, true); }
};

// Reads the window style out of GetCreateParams from inside a derived class. The call needs
// "this->" because the base class depends on the template parameter.
template <class Bar>
class StyleProbe : public Bar {
public:
    int Style() const { return this->GetCreateParams().Style; }
};

class PublicBarTest : public Orva::Test::FormsFixture {
protected:
    // The focus target sits at (350, 350), clear of the bars, which start at (10, 10) and are 300
    // long at most.
    PublicBarTest() : input(form) {
        form.SetClientSize(Size(400, 400));
        form.SetBackColor(kBack);
        other = form.Controls().Add(std::make_unique<Selectable>());
        other->SetBounds(350, 350, 20, 20);
        form.Show();
        Pump();
    }
    // The form owns the bar; the returned pointer is only borrowed. With the bar at (10, 10), a
    // form point is the bar's point plus 10 in both directions, so input at (200, 19) lands on the
    // bar's (190, 9).
    template <class T>
    T* AddBar() {
        T* b = form.Controls().Add(std::make_unique<T>());
        b->SetLocation(Point(10, 10));
        Pump();
        return b;
    }

    // Must stay declared before input, which is constructed from it: members are initialised in
    // the order of their declaration.
    Form form;
    InputDriver input;
    Control* other = nullptr;
};

}  // namespace

TEST_F(PublicBarTest, ANewBarIsHorizontalOrVerticalFromItsConstructorOn) {
    StyleProbe<Orva2HScrollBar> h;
    StyleProbe<Orva2VScrollBar> v;
    EXPECT_EQ(h.GetSize(), Size(300, 18));
    EXPECT_EQ(v.GetSize(), Size(18, 300));
    EXPECT_EQ(h.GetInnerBar().GetOrientation(), ScrollOrientation::HorizontalScroll);
    EXPECT_EQ(v.GetInnerBar().GetOrientation(), ScrollOrientation::VerticalScroll);
    // The lowest style bit tells the two kinds apart: clear for horizontal, set for vertical.
    EXPECT_EQ(h.Style() & 1, 0);
    EXPECT_EQ(v.Style() & 1, 1);
    EXPECT_EQ(h.GetName(), "Orva2HScrollBar");
    EXPECT_EQ(v.GetName(), "Orva2VScrollBar");
    // The vertical bar derives from the horizontal one, so both can be checked through one pointer
    // type. The casts give the list a single element type, as the two probes are different
    // classes.
    for (Orva2HScrollBar* b : {static_cast<Orva2HScrollBar*>(&h), static_cast<Orva2HScrollBar*>(&v)}) {
        EXPECT_EQ(b->GetMinimum(), 0);
        EXPECT_EQ(b->GetMaximum(), 100);
        EXPECT_EQ(b->GetSmallChange(), 1);
        EXPECT_EQ(b->GetLargeChange(), 10);
        EXPECT_EQ(b->GetValue(), 0);
        EXPECT_EQ(b->GetInnerBar().GetName(), "owner");
        EXPECT_EQ(b->GetInnerBar().GetBackColor(), Color::Transparent);
    }
    // The docked inner bar fills the outer one once it lays out.
    h.PerformLayout();
    // These bars were never put on a form, so the layout has to be asked for by hand.
    v.PerformLayout();
    EXPECT_EQ(h.GetInnerBar().GetSize(), Size(300, 18));
    EXPECT_EQ(v.GetInnerBar().GetSize(), Size(18, 300));
    // The thumb takes LargeChange's share of the track: 300 * 10 / 100 = 30.
    EXPECT_EQ(v.GetInnerBar().GetThumbBounds().Height, 30);
    EXPECT_EQ(v.GetScrollbarSize(), 18);
}

TEST_F(PublicBarTest, RangeChangedEventsFollowTheWrittenValueNotTheInnerBarsAnswer) {
    auto* bar = AddBar<Orva2HScrollBar>();
    int minimumChanged = 0, maximumChanged = 0;
    bar->MinimumChanged += [&] { ++minimumChanged; };
    bar->MaximumChanged += [&] { ++maximumChanged; };
    bar->SetMinimum(200);  // not below Maximum: ignored, still reported
    EXPECT_EQ(bar->GetMinimum(), 0);
    EXPECT_EQ(minimumChanged, 1);
    // The minimum is still 0 because 200 was ignored, so this write equals the current value. Had
    // the bar remembered 200, the count would go up to 2 here.
    bar->SetMinimum(0);  // unchanged: nothing
    EXPECT_EQ(minimumChanged, 1);
    bar->SetMaximum(50);
    EXPECT_EQ(bar->GetMaximum(), 50);
    bar->SetMaximum(50);
    EXPECT_EQ(maximumChanged, 1);
}

TEST_F(PublicBarTest, WritingValueRaisesValueChangedThenScrollWithTheBarAsSender) {
    auto* bar = AddBar<Orva2VScrollBar>();
    std::vector<std::string> order;
    bar->ValueChanged += [&](System::Object* sender, System::EventArgs&) {
        EXPECT_EQ(sender, bar);
        order.push_back("ValueChanged");
    };
    bar->Scroll += [&](System::Object* sender, ScrollEventArgs& e) {
        EXPECT_EQ(sender, bar);
        EXPECT_EQ(e.GetType(), ScrollEventType::ThumbPosition);
        // A value written from code is reported with -1 as the old value, not with the 0 that the
        // bar held before.
        EXPECT_EQ(e.GetOldValue(), -1);
        EXPECT_EQ(e.GetNewValue(), 30);
        EXPECT_EQ(e.GetScrollOrientation(), ScrollOrientation::VerticalScroll);
        order.push_back("Scroll");
    };
    bar->SetValue(30);
    // Checks the order and also that both handlers ran; the expectations inside them would
    // otherwise be skipped without a failure.
    EXPECT_EQ(order, (std::vector<std::string>{"ValueChanged", "Scroll"}));
    EXPECT_THROW(bar->SetMouseWheelBarPartitions(0), System::ArgumentOutOfRangeException);
}

TEST_F(PublicBarTest, FillOffsetFramesTheInnerBarAndHitTestUsesItsCoordinates) {
    auto* bar = AddBar<Orva2HScrollBar>();
    bar->SetFillOffset(Padding(2));
    Pump();
    // Two pixels go on every side: 300 - 4 = 296 and 18 - 4 = 14.
    EXPECT_EQ(bar->GetInnerBar().GetBounds(), System::Drawing::Rectangle(2, 2, 296, 14));
    auto bmp = Render(*bar);
    ExpectPixel(*bmp, 1, 9, kBack);
    ExpectPixel(*bmp, 150, 1, kBack);
    ExpectPixel(*bmp, 10, 9, Color::FromArgb(139, 152, 166));  // thumb
    ExpectPixel(*bmp, 150, 9, Color::FromArgb(213, 218, 223));  // track
    // The thumb is about 296 * 10 / 100 = 29.6 wide and starts at the inner bar's own origin, so
    // (0, 0) hits it although that point of the outer bar lies in the frame. At x = 31 the point
    // is still on the bar but past the thumb, which makes it a miss.
    EXPECT_TRUE(bar->HitTest(Point(0, 0)));
    EXPECT_TRUE(bar->HitTest(Point(29, 5)));
    EXPECT_FALSE(bar->HitTest(Point(31, 5)));
}

TEST_F(PublicBarTest, InUpdateSetsOnlyTheFlag) {
    auto* bar = AddBar<Orva2HScrollBar>();
    bar->SetInUpdate(true);
    EXPECT_TRUE(bar->GetInUpdate());
    EXPECT_FALSE(bar->GetInnerBar().IsRedrawSuspended());
    // With the flag set, the thumb keeps its old width of 30 although the redraw is not suspended.
    // The new width, 300 * 50 / 100 = 150, is expected only after the BeginUpdate and EndUpdate
    // pair below.
    bar->SetLargeChange(50);
    EXPECT_EQ(bar->GetInnerBar().GetThumbBounds().Width, 30);
    bar->SetInUpdate(false);
    bar->BeginUpdate();
    EXPECT_TRUE(bar->GetInnerBar().IsRedrawSuspended());
    bar->EndUpdate();
    EXPECT_EQ(bar->GetInnerBar().GetThumbBounds().Width, 150);
}

TEST_F(PublicBarTest, UserInputOnTheInnerBarReachesThePublicEvents) {
    auto* bar = AddBar<Orva2HScrollBar>();
    std::vector<ScrollEventType> types;
    bar->Scroll += [&](ScrollEventArgs& e) { types.push_back(e.GetType()); };
    // Bar point (190, 9) is on the track beyond the thumb, which covers about 0 to 30, so the
    // press pages by LargeChange, from 0 to 10.
    input.MoveTo(200, 19);
    input.Press();  // page forward once
    input.Release();
    EXPECT_EQ(bar->GetValue(), 10);
    input.Wheel(-1);
    EXPECT_EQ(bar->GetValue(), 20);
    // The wheel step also moves by 10 here, but it is reported as ThumbPosition and not as a page.
    EXPECT_EQ(types, (std::vector<ScrollEventType>{ScrollEventType::LargeIncrement, ScrollEventType::ThumbPosition}));
}

TEST_F(PublicBarTest, ClearingControlsLeavesABarWhoseForwardersDoNothing) {
    auto* bar = AddBar<Orva2HScrollBar>();
    bar->SetValue(30);
    int rangeEvents = 0;
    bar->MinimumChanged += [&] { ++rangeEvents; };
    bar->MaximumChanged += [&] { ++rangeEvents; };
    bar->Controls().Clear();
    Control::ReleaseDisposedControls();  // the inner bar is freed now, not on a later turn

    // The value was 30 before the clear, so 0 shows that the getters fall back to fixed defaults
    // and do not remember the last state.
    EXPECT_EQ(bar->GetValue(), 0);
    EXPECT_EQ(bar->GetMaximum(), 100);
    EXPECT_EQ(bar->GetHoverState(), nullptr);
    EXPECT_FALSE(bar->HitTest(Point(5, 5)));
    bar->SetValue(50);
    bar->SetMinimum(5);
    bar->SetMaximum(20);
    bar->SetBorderRadius(4);
    bar->BeginUpdate();
    bar->EndUpdate();
    EXPECT_EQ(rangeEvents, 0);
    // This getter returns a reference, which cannot stand for "no inner bar", so it throws where
    // the others return a default.
    EXPECT_THROW(bar->GetInnerBar(), System::InvalidOperationException);
    // Resizing, painting and input reach the bar without its inner part.
    bar->SetSize(Size(200, 18));
    bar->Refresh();
    input.MoveTo(20, 19);
    input.Press();
    input.Release();
    input.Wheel(-1);
    Pump(200);
    ExpectPixel(*Snapshot(form), 20, 19, kBack);
}

TEST_F(PublicBarTest, DesignerMetadata) {
    const CM::TypeInfo& info = CM::TypeRegistry::Get<Orva2HScrollBar>();
    EXPECT_EQ(info.GetDescription(), "A HScrollBar control.");
    EXPECT_EQ(info.GetDefaultEvent(), "Scroll");
    EXPECT_EQ(info.GetDefaultProperty(), "Value");
    EXPECT_EQ(CM::TypeRegistry::Get<Orva2VScrollBar>().GetDescription(), "A VScrollBar control.");
    EXPECT_EQ(CM::TypeRegistry::Get<Orva2VScrollBar>().GetDefaultEvent(), "Scroll");
    struct Entry {
        const char* name;
        const char* description;
        bool browsable;
    };
    const std::vector<Entry> entries = {
        {"Value", "The scrollbar current value.", true},
        {"Minimum", "The minimum scrollbar value", true},
        {"LargeChange",
         "The amount by which the scroll box position changes when the user clicks a scroll arrow or presses the PAGE "
         "UP or PAGE DOWN keys.",
         true},
        {"MouseWheelBarPartitions", "The MouseWheel Bar Partitions when using the mouse wheel.", true},
        {"HighlightOnWheel", "If true, the bar will be highlighted on mouse wheel", true},
        {"HoverState", "The properties that will be applied when the cursor is hover the control.", true},
        {"FillOffset", "The bar positioning property.", true},
        {"InUpdate", "The state of the control indicating whether it is being updated or not.", false},
        {"ForeColor", "The foreground color of this control, which is used to display text.", false},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        const CM::PropertyInfo* p = info.FindProperty(e.name);
        // An assertion and not an expectation, since the checks below dereference the pointer. It
        // ends the test at the first property that is not found, and the trace gives its name.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->description, e.description);
        EXPECT_EQ(p->browsable, e.browsable);
        EXPECT_TRUE(p->category.empty());
    }
    // This is the default declared in the metadata, a separate thing from the 10 that a new bar
    // starts with; changing one does not change the other.
    EXPECT_EQ(System::AnyCast<int>(info.FindProperty("LargeChange")->defaultValue), 5);
    // The same colour that the FillOffset test finds on the painted thumb.
    EXPECT_EQ(info.FindProperty("ThumbColor")->defaultText, "139, 152, 166");
}

TEST_F(PublicBarTest, FocusOfBothPartsMergesIntoOneGotFocusAndOneLateLostFocus) {
    auto* bar = AddBar<Orva2HScrollBar>();
    int got = 0, lost = 0;
    bar->GotFocus += [&](System::Object* sender, System::EventArgs&) {
        EXPECT_EQ(sender, bar);
        ++got;
    };
    bar->LostFocus += [&] { ++lost; };
    input.Click(Point(15, 19));  // on the inner bar's thumb
    EXPECT_TRUE(bar->GetInnerBar().GetFocused());
    // The focus moves from the inner bar to the outer one, which counts as staying inside, so
    // GotFocus is still raised once.
    bar->Focus();
    EXPECT_EQ(got, 1);
    other->Focus();
    // Together with the next Pump(1) this brackets the delay: nothing after 149 ms, the event at
    // 150 ms. The later Pump(1000) shows that the check does not repeat.
    Pump(149);
    EXPECT_EQ(lost, 0);
    Pump(1);
    EXPECT_EQ(lost, 1);
    Pump(1000);
    EXPECT_EQ(lost, 1);
    bar->GetInnerBar().Focus();
    EXPECT_EQ(got, 2);
}

TEST_F(PublicBarTest, TheFocusHandlerIgnoresNullAndRepeatsAndChecksAfter150Ms) {
    CM::Container container;
    Orva2ControlFocusHandler handler(container);
    EXPECT_EQ(handler.GetContainer(), &container);
    auto* a = form.Controls().Add(std::make_unique<Selectable>());
    auto* b = form.Controls().Add(std::make_unique<Selectable>());
    handler.Add(nullptr);
    handler.Add(a);
    handler.Add(a);
    handler.Add(b);
    // Null is skipped and the second Add of the same control is dropped, which leaves a and b.
    EXPECT_EQ(handler.GetCount(), 2);
    std::vector<std::string> log;
    handler.GotFocus += [&](System::Object* sender, System::EventArgs&) {
        EXPECT_EQ(sender, &handler);
        log.push_back("Got");
    };
    handler.LostFocus += [&] { log.push_back("Lost"); };
    // Added after the logging handler, so "Got" is recorded first. The exception must not escape
    // from the Focus call below.
    handler.GotFocus += [] { throw std::runtime_error("swallowed"); };

    a->Focus();
    b->Focus();  // between registered controls: nothing
    // Longer than the 150 ms delay, so a check left pending by the move from a to b would have run
    // by now and logged "Lost" if it had wrongly found no focus.
    Pump(200);
    EXPECT_EQ(log, (std::vector<std::string>{"Got"}));
    other->Focus();
    Pump(100);
    a->Dispose();  // a registered control going away is only forgotten
    // 100 + 50 reaches exactly 150 ms after the focus left, so disposing a in between must neither
    // cancel the pending check nor start its delay again.
    Pump(50);
    EXPECT_EQ(log, (std::vector<std::string>{"Got", "Lost"}));
    EXPECT_FALSE(handler.GetIsFocused());

    container.Dispose();  // disposes the handler: no more events
    EXPECT_TRUE(handler.IsDisposed());
    EXPECT_EQ(handler.GetCount(), 0);
    // b is still alive and was registered until the disposal, so a handler that was still
    // subscribed would log another "Got".
    b->Focus();
    Pump(200);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(PublicBarTest, DisposingTheBarStopsTheFocusTimer) {
    auto* bar = AddBar<Orva2HScrollBar>();
    int lost = 0;
    bar->LostFocus += [&] { ++lost; };
    bar->GetInnerBar().Focus();
    other->Focus();  // the 150 ms check is now pending
    bar->Dispose();
    // Well past the 150 ms, so a timer that outlived the bar would have raised LostFocus by now.
    Pump(500);
    EXPECT_EQ(lost, 0);
}
