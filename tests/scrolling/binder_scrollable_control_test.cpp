// The scroll binder frame through the scrollable-control binder: placement
// over the host's edge, range and position in step both ways, the wheel,
// design mode, dispose, lifetime, the Form refusal and the native wrapper.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/containers/scrolling/BindScrollableControlScrollBar.h"
#include "controls/containers/scrolling/DesignModeHelper.h"
#include "controls/containers/scrolling/NativeScroll.h"
#include "controls/containers/scrolling/Orva2HScrollBar.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "controls/containers/scrolling/PanelScrollHelper.h"
#include "platform/componentmodel/ISite.h"
#include "platform/forms/ContainerControl.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/InputDriver.h"
#include "platform/forms/Panel.h"
#include "platform/forms/TabPage.h"
#include "platform/forms/UserControl.h"
#include "platform/forms/VScrollBar.h"
#include "platform/native/User32.h"
#include "platform/system/Exception.h"
#include "support/FormsFixture.h"

using namespace System::Windows::Forms;
using namespace Orva::Qiv::WinForms;
using namespace Orva::Qiv::WinForms::Helpers;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;
namespace N = System::Native;
namespace CM = System::ComponentModel;

namespace {

class Selectable : public Control {
public:
    Selectable() { SetStyle(ControlStyles::Selectable, true); }
};

// A site whose one meaningful answer is that it is in design mode; the other members return
// nothing. Tests keep it on the stack, so they have to take it off the host before they end, as
// the host lives on in the fixture's form.
class DesignSite : public CM::ISite {
public:
    CM::IComponent* GetComponent() const override { return nullptr; }
    CM::IContainer* GetContainer() const override { return nullptr; }
    bool GetDesignMode() const override { return true; }
    std::string GetName() const override { return {}; }
    void SetName(const std::string&) override {}
    System::Any GetService(const System::Type&) const override { return {}; }
};

// The hosts whose edge matters for placement: with and without a border, and of the types for
// which the binder insets the bar.
enum class HostKind { Panel, BorderedPanel, TabPage, BorderedUserControl, ContainerControl };

std::unique_ptr<ScrollableControl> MakeHost(HostKind kind) {
    switch (kind) {
        case HostKind::Panel: return std::make_unique<Panel>();
        case HostKind::BorderedPanel: {
            auto p = std::make_unique<Panel>();
            p->SetBorderStyle(BorderStyle::FixedSingle);
            return p;
        }
        case HostKind::TabPage: {
            auto p = std::make_unique<TabPage>("page");
            p->SetBorderStyle(BorderStyle::Fixed3D);
            return p;
        }
        case HostKind::BorderedUserControl: {
            auto u = std::make_unique<UserControl>();
            u->SetBorderStyle(BorderStyle::FixedSingle);
            return u;
        }
        case HostKind::ContainerControl: return std::make_unique<ContainerControl>();
    }
    // Every enumerator has returned above; this answers a number that is none of them.
    return nullptr;
}

// The form is already visible when a test adds its host and bar, so controls join a live window.
// Host and bar belong to the form, and the binders in the tests work on plain pointers to them.
class BinderTest : public Orva::Test::FormsFixture {
protected:
    BinderTest() : input(form) {
        form.SetClientSize(Size(400, 300));
        form.Show();
        Pump();
    }
    ScrollableControl* AddHost(HostKind kind = HostKind::Panel) {
        ScrollableControl* h = form.Controls().Add(MakeHost(kind));
        // The expected rectangles in this file are computed from these bounds, right edge 220 and
        // bottom edge 130, in the form's coordinates.
        h->SetBounds(20, 30, 200, 100);
        return h;
    }
    Control* AddChild(ScrollableControl* host, Rectangle b) {
        Control* c = host->Controls().Add(std::make_unique<Selectable>());
        c->SetBounds(b.X, b.Y, b.Width, b.Height);
        return c;
    }
    // Puts the bar beside the host in the form and not into it, and leaves its size and place at
    // the defaults.
    template <class Bar>
    Bar* AddBar() {
        return form.Controls().Add(std::make_unique<Bar>());
    }

    Form form;
    InputDriver input;
};

}  // namespace

// ---- placement --------------------------------------------------------------------

TEST_F(BinderTest, BarsLieOverTheHostsEdgeInsetOnlyForBorderedPanelsAndUserControls) {
    // A horizontal bar starts at 30 + 100 - 18 = 112, a vertical one at 20 + 200 - 18 = 202. A
    // border moves the bar inwards by 1 and shortens it by 2: 111 and 198, or 201 and 98. With
    // both bars needed the horizontal one gives up another 18 for the corner, 200 - 18 = 182 or
    // 198 - 18 = 180.
    struct Case {
        HostKind kind;
        bool vertical;
        Size content;
        Rectangle expected;
    };
    // Host at (20, 30), 200 x 100; bars max(18, 17) = 18 thick.
    const Case cases[] = {
        {HostKind::Panel, false, {300, 50}, {20, 112, 200, 18}},
        {HostKind::Panel, false, {300, 300}, {20, 112, 182, 18}},  // leaves the corner
        {HostKind::Panel, true, {100, 300}, {202, 30, 18, 100}},
        {HostKind::Panel, true, {300, 300}, {202, 30, 18, 100}},   // always the full height
        {HostKind::BorderedPanel, false, {300, 50}, {21, 111, 198, 18}},
        {HostKind::BorderedPanel, false, {300, 300}, {21, 111, 180, 18}},
        {HostKind::BorderedPanel, true, {100, 300}, {201, 31, 18, 98}},
        {HostKind::TabPage, true, {100, 300}, {201, 31, 18, 98}},
        {HostKind::BorderedUserControl, false, {300, 50}, {21, 111, 198, 18}},
        {HostKind::ContainerControl, true, {100, 300}, {202, 30, 18, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.vertical);
        ScrollableControl* host = AddHost(c.kind);
        AddChild(host, {0, 0, c.content.Width, c.content.Height});
        Orva2HScrollBar* bar = c.vertical ? AddBar<Orva2VScrollBar>() : AddBar<Orva2HScrollBar>();
        // Hidden first, so that finding it visible below proves that the helper showed it.
        bar->SetVisible(false);
        // The variable has the horizontal bar's type for both directions, so the cast is what
        // hands the helper a pointer of the vertical type.
        std::unique_ptr<PanelScrollHelper> helper =
            c.vertical ? std::make_unique<PanelScrollHelper>(host, static_cast<Orva2VScrollBar*>(bar), true)
                       : std::make_unique<PanelScrollHelper>(host, bar, true);
        EXPECT_EQ(bar->GetBounds(), c.expected);
        EXPECT_TRUE(bar->GetVisibleCore());
        EXPECT_EQ(form.Controls().GetChildIndex(bar), 0);  // in front
        // The helper goes before the controls it is bound to, and the form is emptied so that the
        // next row finds no earlier host or bar.
        helper.reset();
        form.Controls().Clear();
    }
}

TEST_F(BinderTest, WithoutFixedLocationTheBarStaysWhereTheApplicationPutItButFollowsTheValues) {
    ScrollableControl* host = AddHost();
    AddChild(host, {0, 0, 100, 400});
    auto* bar = AddBar<Orva2VScrollBar>();
    bar->SetBounds(300, 10, 18, 150);
    bar->SetVisible(false);
    // The last argument turns placement off. Bounds and visibility stay with the application,
    // while range and position are synchronised all the same, even for a hidden bar.
    BindScrollableControlScrollBar binder(host, bar, false);
    EXPECT_EQ(binder.GetScrollOrientation(), ScrollOrientation::VerticalScroll);
    EXPECT_EQ(bar->GetBounds(), Rectangle(300, 10, 18, 150));
    EXPECT_FALSE(bar->GetVisibleCore());
    EXPECT_EQ(bar->GetMaximum(), 399);
    bar->SetValue(50);
    EXPECT_EQ(host->GetVerticalScroll().GetValue(), 50);
}

TEST_F(BinderTest, ABarInsideTheHostBecomesItsSibling) {
    ScrollableControl* host = AddHost();
    AddChild(host, {0, 0, 300, 50});
    // A child of the host would move with the scrolled content. The binder therefore gives the bar
    // the host's own parent, and the bounds below are in the form's coordinates.
    auto* bar = host->Controls().Add(std::make_unique<Orva2HScrollBar>());
    BindScrollableControlScrollBar binder(host, bar, true);
    EXPECT_EQ(bar->GetParent(), &form);
    EXPECT_EQ(bar->GetBounds(), Rectangle(20, 112, 200, 18));
}

// ---- values in step ----------------------------------------------------------------

TEST_F(BinderTest, RangeAndPositionFollowTheHostAndChildrenComingAndGoing) {
    ScrollableControl* host = AddHost();
    // Switched off on purpose: the check after binding shows that the binder turns it on.
    host->SetAutoScroll(false);
    AddChild(host, {0, 0, 150, 50});
    auto* bar = AddBar<Orva2HScrollBar>();
    BindScrollableControlScrollBar binder(host, bar, true);
    EXPECT_TRUE(host->GetAutoScroll());
    EXPECT_FALSE(bar->GetVisibleCore());  // everything fits

    Control* wide = AddChild(host, {0, 0, 10, 10});
    wide->SetBounds(250, 0, 100, 10);  // a move reaches the bar on the next event
    // Adding a child is an event the binder follows, and with it the bar catches up on the earlier
    // move as well. The wide child ends at 250 + 100 = 350, so Maximum is 349.
    host->Controls().Add(std::make_unique<Selectable>());
    EXPECT_TRUE(bar->GetVisibleCore());
    EXPECT_EQ(bar->GetMaximum(), host->GetHorizontalScroll().GetMaximum());
    EXPECT_EQ(bar->GetMaximum(), 349);
    EXPECT_EQ(bar->GetLargeChange(), 200);
    EXPECT_EQ(bar->GetSmallChange(), 5);

    host->SetAutoScrollPosition(Point(120, 0));
    // Scrolling the host from code doesn't reach the bar by itself; the explicit update below is
    // what carries the 120 over.
    EXPECT_EQ(bar->GetValue(), 0);  // no host event yet
    binder.UpdateScrollBar();
    EXPECT_EQ(bar->GetValue(), 120);
    EXPECT_EQ(host->GetHorizontalScroll().GetValue(), 120);  // the bar's echo left it there

    // Removal is followed like adding. The widest child left ends at 150, which fits into 200, so
    // the bar hides.
    host->Controls().Remove(wide);
    EXPECT_FALSE(bar->GetVisibleCore());
}

TEST_F(BinderTest, DraggingTheThumbScrollsTheHostsChildren) {
    ScrollableControl* host = AddHost();
    Control* child = AddChild(host, {0, 0, 300, 400});  // both bars: vertical 0 .. 399, page 83
    auto* bar = AddBar<Orva2VScrollBar>();
    PanelScrollHelper helper(host, bar, true);
    Pump();
    // The thumb's bounds are in the bar's coordinates while the input driver expects the form's,
    // so the middle of the thumb is converted by way of the screen.
    Rectangle thumb = bar->GetInnerBar().GetThumbBounds();
    Point start = form.PointToClient(bar->PointToScreen(Point(9, thumb.Y + thumb.Height / 2)));
    input.MoveTo(start);
    input.Press();
    // Moves in eight small steps, as a hand would, and not in one jump.
    for (int dy = 5; dy <= 40; dy += 5) input.MoveTo(start.X, start.Y + dy);
    input.Release();
    const int v = bar->GetValue();
    EXPECT_GT(v, 0);
    // The library's bar can be set as far as its Maximum of 399, but the host stops at its last
    // page, 400 - 83 = 317. Hence the min, and no exact value for the drag.
    EXPECT_EQ(host->GetVerticalScroll().GetValue(), std::min(v, 317));
    EXPECT_EQ(child->GetTop(), -host->GetVerticalScroll().GetValue());
    EXPECT_EQ(host->GetHorizontalScroll().GetValue(), 0);
}

TEST_F(BinderTest, ASyncThatClampsTheBarLeavesTheHostWhereItIs) {
    ScrollableControl* host = AddHost();
    Control* child = AddChild(host, {0, 0, 100, 400});
    auto* bar = AddBar<Orva2VScrollBar>();
    PanelScrollHelper helper(host, bar, true);
    // The bar accepts 350 because its range goes to 399. From here on bar and host deliberately
    // disagree.
    bar->SetValue(350);  // beyond the host's last page (300): the host stops there
    EXPECT_EQ(host->GetVerticalScroll().GetValue(), 300);
    host->SetAutoScrollPosition(Point(0, 0));
    child->SetHeight(200);  // Maximum 199: the bar pulls its value down to it
    // The update shrinks the range while the bar still holds 350, so the bar changes its value on
    // its own before the host's 0 is written. If the binder took that change for a user's move, it
    // would scroll the host away from 0.
    helper.UpdateScrollBar();
    EXPECT_EQ(host->GetVerticalScroll().GetValue(), 0);
    EXPECT_EQ(bar->GetMaximum(), 199);
    EXPECT_EQ(bar->GetValue(), 0);
}

TEST_F(BinderTest, ThePlatformBarsBindTheirDirectionAndScrollTheHost) {
    ScrollableControl* host = AddHost();
    Control* child = AddChild(host, {0, 0, 600, 50});
    auto* bar = AddBar<HScrollBar>();
    BindScrollableControlScrollBar binder(host, bar, true);
    // No direction is passed in; the binder takes it from the bar it is given.
    EXPECT_EQ(binder.GetScrollOrientation(), ScrollOrientation::HorizontalScroll);
    EXPECT_EQ(bar->GetMaximum(), 599);
    EXPECT_EQ(bar->GetLargeChange(), 200);
    N::SendMessage(bar->GetHandle(), N::WM_HSCROLL, N::SB_PAGEDOWN, 0);
    EXPECT_EQ(host->GetHorizontalScroll().GetValue(), 200);
    EXPECT_EQ(child->GetLeft(), -200);

    auto* vbar = AddBar<VScrollBar>();
    // A second binder on the same host. The content is 50 high and fits the 83 pixels above the
    // horizontal bar, so this bar is hidden while the other stays in use.
    BindScrollableControlScrollBar vertical(host, vbar, true);
    EXPECT_EQ(vertical.GetScrollOrientation(), ScrollOrientation::VerticalScroll);
    EXPECT_FALSE(vbar->GetVisibleCore());  // no vertical overflow
}

TEST_F(BinderTest, BothBarFamiliesAreDrivenThroughOneInterfaceWhoseGuardSilencesWrites) {
    // A binder's write outside the bar's range: the library's bar ignores
    // it, the platform's takes the nearest end; neither throws.
    auto* orva = AddBar<Orva2VScrollBar>();
    auto* platform = AddBar<VScrollBar>();
    IBindableScrollBar& o = *orva;
    IBindableScrollBar& p = *platform;
    // 30 lies within the default range. The refused 500 has to leave this value standing, which
    // shows that it was ignored and not clamped to 100.
    o.SetBoundValue(30);
    o.SetBoundValue(500);
    EXPECT_EQ(orva->GetValue(), 30);
    p.SetBoundValue(500);
    EXPECT_EQ(platform->GetValue(), platform->GetMaximum());
    // The addresses are compared: hooking the event through the interface hooks the bar's own
    // Scroll and not a copy.
    EXPECT_EQ(&o.GetScrollEvent(), &orva->Scroll);
    EXPECT_EQ(&p.GetScrollEvent(), &platform->Scroll);

    // While anyone writes into the bar under the guard, a binder does not
    // answer the bar's Scroll; once the guard ends, it does.
    ScrollableControl* host = AddHost();
    AddChild(host, {0, 0, 100, 400});
    PanelScrollHelper helper(host, orva, true);
    {
        // Two guards on one bar, to show that they may be nested. Both end with the block, and
        // after that the bar counts as no longer written to.
        IBindableScrollBar::BinderWrite outer(o);
        IBindableScrollBar::BinderWrite inner(o);
        EXPECT_TRUE(o.IsBinderWriting());
        // The bar itself takes the 120; just the way on to the host is cut.
        orva->SetValue(120);
        EXPECT_EQ(host->GetVerticalScroll().GetValue(), 0);
    }
    EXPECT_FALSE(o.IsBinderWriting());
    // Differs from the 120 already in the bar, so that this write is a real change, and lies below
    // the last position of 300, so the host can follow exactly.
    orva->SetValue(150);
    EXPECT_EQ(host->GetVerticalScroll().GetValue(), 150);
}

// ---- the wheel ---------------------------------------------------------------------

TEST_F(BinderTest, TheHostsWheelMovesTheBarAndAHorizontalBarOnlyWithoutAVerticalOne) {
    ScrollableControl* host = AddHost();
    Control* child = AddChild(host, {0, 0, 400, 400});
    auto* vbar = AddBar<Orva2VScrollBar>();
    auto* hbar = AddBar<Orva2HScrollBar>();
    PanelScrollHelper vertical(host, vbar, true);
    PanelScrollHelper horizontal(host, hbar, true);
    // Puts host and horizontal bar out of step. If the vertical wheel turn also synchronised the
    // horizontal bar, it would show 30 below and not 0.
    host->GetHorizontalScroll().SetValue(30);  // not yet in the horizontal bar
    child->Focus();
    input.MoveTo(60, 60);
    input.Wheel(-1);
    EXPECT_EQ(host->GetVerticalScroll().GetValue(), 120);
    EXPECT_EQ(vbar->GetValue(), 120);
    EXPECT_EQ(hbar->GetValue(), 0);  // the wheel scrolled vertically: no sync

    child->SetHeight(50);  // only the horizontal bar now
    input.Wheel(-1);
    // The horizontal position was 30 and one notch adds 120. That stays below the last position,
    // 400 - 200 = 200, so nothing is clamped.
    EXPECT_EQ(host->GetHorizontalScroll().GetValue(), 150);
    EXPECT_EQ(hbar->GetValue(), 150);
}

// ---- design mode, dispose, lifetime ----------------------------------------------------

TEST_F(BinderTest, InTheDesignerTheBarIsPlacedButItsVisibilityIsLeftAlone) {
    DesignSite site;
    ScrollableControl* host = AddHost();
    host->SetSite(&site);
    auto* bar = AddBar<Orva2VScrollBar>();  // visible, the host has nothing to scroll
    EXPECT_TRUE(DesignModeHelper::IsInDesignMode(host));
    // The child has no site of its own and still counts as in design mode, because its parent's
    // site is asked too.
    EXPECT_TRUE(DesignModeHelper::IsInDesignMode(static_cast<Control*>(AddChild(host, {0, 0, 5, 5}))));
    EXPECT_FALSE(DesignModeHelper::IsInDesignMode(static_cast<Control*>(nullptr)));
    PanelScrollHelper helper(host, bar, true);
    // At run time the bar would be hidden, as a 5 x 5 child leaves nothing to scroll.
    EXPECT_TRUE(bar->GetVisibleCore());
    EXPECT_EQ(bar->GetBounds(), Rectangle(202, 30, 18, 100));
    // The site is a local of this test and the host outlives it, so the pointer has to be cleared
    // here.
    host->SetSite(nullptr);
}

TEST_F(BinderTest, ASiteThatFailsToAnswerItsDesignModeFailsTheBinding) {
    // Nothing drops a site's error: it reaches the code that asked.
    class FailingSite : public DesignSite {
    public:
        bool GetDesignMode() const override { throw System::InvalidOperationException("site is gone"); }
    };
    FailingSite site;
    ScrollableControl* host = AddHost();
    Control* child = AddChild(host, {0, 0, 100, 400});
    host->SetSite(&site);
    auto* bar = AddBar<Orva2VScrollBar>();
    EXPECT_THROW(DesignModeHelper::IsInDesignMode(child), System::InvalidOperationException);
    // The braces make the declaration a statement of its own. The exception leaves the
    // constructor, so no helper ever exists that could stay hooked.
    EXPECT_THROW({ PanelScrollHelper helper(host, bar, true); }, System::InvalidOperationException);
    // The content of 400 would have given 399. The default of 100 shows that the error came before
    // the first write into the bar.
    EXPECT_EQ(bar->GetMaximum(), 100);  // the bar was left as it was
    host->SetSite(nullptr);
}

TEST_F(BinderTest, DisposeTwiceLeavesTheBarAsItWasAndUnhooked) {
    ScrollableControl* host = AddHost();
    AddChild(host, {0, 0, 100, 400});
    auto* bar = AddBar<Orva2VScrollBar>();
    PanelScrollHelper helper(host, bar, true);
    const Rectangle placed = bar->GetBounds();
    helper.Dispose();
    // A second Dispose has to be harmless.
    helper.Dispose();
    bar->SetValue(40);  // no longer scrolls the host
    EXPECT_EQ(host->GetVerticalScroll().GetValue(), 0);
    // Both directions are tested after Dispose: above, the bar no longer scrolls the host; here,
    // neither a resize nor a new child of the host changes the bar.
    host->SetBounds(0, 0, 150, 200);  // no longer moves the bar
    AddChild(host, {0, 0, 100, 800});
    EXPECT_EQ(bar->GetBounds(), placed);
    EXPECT_TRUE(bar->GetVisibleCore());
    EXPECT_EQ(bar->GetMaximum(), 399);
    // An explicit update still synchronises, through the disposed helper too.
    helper.UpdateScrollBar();
    EXPECT_EQ(bar->GetMaximum(), 799);
    // Computed from the host's new bounds: 150 - 18 = 132, over the full height of 200.
    EXPECT_EQ(bar->GetBounds(), Rectangle(132, 0, 18, 200));
}

TEST_F(BinderTest, DestroyingTheHostOrTheBarFirstLeavesABinderThatDoesNothing) {
    {
        ScrollableControl* host = AddHost();
        AddChild(host, {0, 0, 100, 400});
        auto* bar = AddBar<Orva2VScrollBar>();
        BindScrollableControlScrollBar binder(host, bar, true);
        // Remove hands ownership back, so the host is destroyed at the reset while binder and bar
        // still exist. The bar must then keep working as an ordinary bar and hold the 10 written
        // to it.
        std::unique_ptr<Control> owned = form.Controls().Remove(host);
        owned.reset();
        bar->SetValue(10);
        binder.UpdateScrollBar();
        binder.Dispose();
        EXPECT_EQ(bar->GetValue(), 10);
    }
    {
        ScrollableControl* host = AddHost();
        AddChild(host, {0, 0, 100, 400});
        auto* bar = AddBar<Orva2VScrollBar>();
        auto binder = std::make_unique<BindScrollableControlScrollBar>(host, bar, true);
        // Now the bar goes first. The host keeps raising the events the binder follows, and each
        // of them must find that the bar is gone.
        form.Controls().Remove(bar).reset();
        AddChild(host, {0, 0, 100, 500});
        host->SetSize(Size(180, 90));
        binder->UpdateScrollBar();
        binder.reset();
        // With the binder destroyed as well, a further event of the host must not call into it.
        // There is nothing to compare here: the block passes if it runs through.
        AddChild(host, {0, 0, 100, 600});
    }
    {
        // Disposed (not yet released) counts as gone as well.
        ScrollableControl* host = AddHost();
        auto* bar = AddBar<Orva2HScrollBar>();
        BindScrollableControlScrollBar binder(host, bar, true);
        // Dispose leaves the object in memory, so a test for a null or released pointer alone
        // would not notice that the host is gone.
        host->Dispose();
        binder.UpdateScrollBar();
        bar->SetValue(5);
    }
}

TEST_F(BinderTest, AFormHostIsRefusedWithTheBindersDescription) {
    Form other;
    auto bar = std::make_unique<Orva2VScrollBar>();
    const std::string expected = std::string("\n\n") + BindScrollableControlScrollBar::FormRefusalMessage;
    // Caught by hand because the text is compared; FAIL() covers a binder that accepts the form.
    try {
        BindScrollableControlScrollBar binder(&other, bar.get(), true);
        FAIL();
    } catch (const System::Exception& e) {
        EXPECT_EQ(e.Message(), expected);
        EXPECT_NE(e.Message().find("'TreeView'.'"), std::string::npos);
    }
    // The facade lets the binder's refusal through.
    EXPECT_THROW(PanelScrollHelper(&other, bar.get(), true), System::Exception);
    // Binding normally turns AutoScroll on. That it is still off shows that the form was refused
    // before anything was changed on it.
    EXPECT_FALSE(other.GetAutoScroll());
    // Null arguments leave an unbound binder without an error.
    BindScrollableControlScrollBar unbound(nullptr, bar.get(), true);
    EXPECT_FALSE(unbound.IsBound());
    unbound.UpdateScrollBar();
}

// ---- the native wrapper --------------------------------------------------------------

TEST_F(BinderTest, NativeScrollReadsTheHostAndPostsSixteenBitPositions) {
    ScrollableControl* host = AddHost();
    host->SetAutoScroll(true);
    AddChild(host, {0, 0, 300, 50});
    // fMask 23 is SIF_ALL, and cbSize is the size of seven four-byte fields. A null host gives the
    // same two numbers with an empty range, so callers get a filled structure either way.
    EXPECT_EQ(NativeScroll::GetScrollInfoFor(host, ScrollOrientation::HorizontalScroll).Describe(),
              "cbSize: 28, fMask: 23, nMin: 0, nMax: 299, nPage: 200, nPos: 0, nTrackPos: 0");
    EXPECT_EQ(NativeScroll::GetScrollInfoFor(nullptr, ScrollOrientation::VerticalScroll).Describe(),
              "cbSize: 28, fMask: 23, nMin: 0, nMax: 0, nPage: 0, nPos: 0, nTrackPos: 0");
    EXPECT_EQ(NativeScroll::GetVisibleScrollBars(host), ScrollBars::Horizontal);
    EXPECT_EQ(NativeScroll::GetVisibleScrollBars(nullptr), ScrollBars::None);

    NativeScroll::SetScrollPosition(host, 70, ScrollOrientation::HorizontalScroll);
    // The position is posted as a message and takes effect when the queue is pumped. Code that
    // reads the host right after setting it still sees the old position.
    EXPECT_EQ(host->GetHorizontalScroll().GetValue(), 0);  // posted, not sent
    Pump();
    EXPECT_EQ(NativeScroll::GetScrollPosition(host, ScrollOrientation::HorizontalScroll), 70);
    // Only the low 16 bits travel; the arithmetic stays unsigned.
    NativeScroll::SetScrollPosition(host, 65536 + 30, ScrollOrientation::HorizontalScroll);
    Pump();
    // 65536 + 30 keeps 30 in its low 16 bits, so the host goes from 70 back to 30.
    EXPECT_EQ(host->GetHorizontalScroll().GetValue(), 30);
    // The position goes into the high word and the thumb command, 4, into the low one. 40000 *
    // 65536 is above the largest signed 32-bit number, which is why the calculation has to be
    // unsigned. A position of -1 fills the high word with ones.
    EXPECT_EQ(NativeScroll::ThumbPositionWParam(40000), 40000u * 65536u + 4u);
    EXPECT_EQ(NativeScroll::ThumbPositionWParam(-1), 0xFFFF0004u);
    // With no host, setting does nothing and reading gives 0.
    NativeScroll::SetScrollPosition(nullptr, 5, ScrollOrientation::VerticalScroll);
    EXPECT_EQ(NativeScroll::GetScrollPosition(nullptr, ScrollOrientation::VerticalScroll), 0);
}
