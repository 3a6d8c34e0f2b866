// Geometry and layout: dock, anchor, clamping, the non-client edge and the
// change events.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/forms/FlowLayoutPanel.h"
#include "platform/forms/Form.h"
#include "platform/forms/Panel.h"
#include "platform/native/User32.h"
#include "support/FormsFixture.h"

using namespace System::Windows::Forms;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;

namespace {

// Checks how controls arrive at their bounds: docking, anchoring, auto size, size limits, and the
// edge that borders and native scroll bars take out of the client area. Tests with children hand
// them to a parent through Controls().Add, which takes the ownership and returns a plain pointer,
// then change the parent or a child and compare exact rectangles. A size set on a control includes
// its non-client edge; the client size is what remains inside. The last tests attach counters or
// recording handlers, so there the order of subscribing and acting matters.
class LayoutTest : public Orva::Test::FormsFixture {};

TEST_F(LayoutTest, DockFillTakesThePaddedDisplayRectangle) {
    Panel p;
    p.SetSize(Size(200, 100));
    p.SetPadding(Padding(10, 5, 20, 15));
    Control* fill = p.Controls().Add(std::make_unique<Control>());
    fill->SetDock(DockStyle::Fill);
    // Padding is given as left, top, right, bottom, so 200 - 10 - 20 leaves 170 and 100 - 5 - 15
    // leaves 80.
    EXPECT_EQ(p.GetDisplayRectangle(), Rectangle(10, 5, 170, 80));
    EXPECT_EQ(fill->GetBounds(), Rectangle(10, 5, 170, 80));
    p.SetSize(Size(300, 50));
    // No layout call stands between, so SetSize itself has to lay the child out again.
    EXPECT_EQ(fill->GetBounds(), Rectangle(10, 5, 270, 30));
    // A border shrinks the client area, and the fill follows.
    p.SetBorderStyle(BorderStyle::FixedSingle);
    // The single border takes one pixel on each side. The fill keeps its origin of (10, 5) because
    // child coordinates start at the corner of the client area, not of the window.
    EXPECT_EQ(p.GetClientSize(), Size(298, 48));
    EXPECT_EQ(fill->GetBounds(), Rectangle(10, 5, 268, 28));
}

TEST_F(LayoutTest, DockOrderGoesFromTheBackOfTheZOrder) {
    Panel p;
    p.SetSize(Size(200, 100));
    // Holds layout back while docks and sizes are set one by one; ResumeLayout(true) then arranges
    // the finished set in one go.
    p.SuspendLayout();
    Control* fill = p.Controls().Add(std::make_unique<Control>());  // index 0: docked last
    Control* left = p.Controls().Add(std::make_unique<Control>());
    Control* top = p.Controls().Add(std::make_unique<Control>());  // index 2: docked first
    Control* bottom = p.Controls().Add(std::make_unique<Control>());
    fill->SetDock(DockStyle::Fill);
    // Only the 30 counts here: a left dock keeps its width and gets its height from the parent.
    // The 1 is a filler, as in the sizes of top and bottom.
    left->SetSize(Size(30, 1));
    left->SetDock(DockStyle::Left);
    top->SetSize(Size(1, 20));
    top->SetDock(DockStyle::Top);
    bottom->SetSize(Size(1, 10));
    bottom->SetDock(DockStyle::Bottom);
    p.ResumeLayout(true);
    EXPECT_EQ(bottom->GetBounds(), Rectangle(0, 90, 200, 10));
    EXPECT_EQ(top->GetBounds(), Rectangle(0, 0, 200, 20));
    // Left comes after top and bottom, so it gets 100 - 20 - 10 = 70 in height, while those two
    // span the full width. Fill takes the 200 - 30 = 170 that is left.
    EXPECT_EQ(left->GetBounds(), Rectangle(0, 20, 30, 70));
    EXPECT_EQ(fill->GetBounds(), Rectangle(30, 20, 170, 70));

    // Hiding a docked control gives its space back; a too-small parent
    // leaves nothing negative.
    top->SetVisible(false);
    EXPECT_EQ(left->GetBounds(), Rectangle(0, 0, 30, 90));
    p.SetSize(Size(20, 5));
    // Left wants 30 of 20 and bottom wants 10 of 5, so plain subtraction would give the fill a
    // negative size.
    EXPECT_EQ(fill->GetSize(), Size(0, 0));
}

TEST_F(LayoutTest, AnchorsKeepTheirDistancesOnResize) {
    struct Case {
        AnchorStyles anchor;
        Rectangle expected;  // after the parent grows from 200x100 to 300x160
    };
    const AnchorStyles TL = AnchorStyles::Top | AnchorStyles::Left;
    // The parent grows by 100 x 60. A far-side anchor alone moves the child by the full growth (20
    // + 100, 10 + 60), opposite anchors stretch it (50 + 100, 30 + 60), and no anchor moves it by
    // half (20 + 50, 10 + 30).
    const Case cases[] = {
        {TL, {20, 10, 50, 30}},
        {AnchorStyles::Right | AnchorStyles::Bottom, {120, 70, 50, 30}},
        {AnchorStyles::Left | AnchorStyles::Right | AnchorStyles::Top, {20, 10, 150, 30}},
        {TL | AnchorStyles::Bottom | AnchorStyles::Right, {20, 10, 150, 90}},
        {AnchorStyles::None, {70, 40, 50, 30}},
    };
    for (const Case& c : cases) {
        Panel p;
        p.SetSize(Size(200, 100));
        Control* child = p.Controls().Add(std::make_unique<Control>());
        // The bounds are set while the parent is still 200 x 100, which fixes the distances to
        // keep: 130 to the right edge and 60 to the bottom.
        child->SetBounds(20, 10, 50, 30);
        child->SetAnchor(c.anchor);
        p.SetSize(Size(300, 160));
        EXPECT_EQ(child->GetBounds(), c.expected) << static_cast<int>(c.anchor);
        // Shrinking back restores the original bounds.
        p.SetSize(Size(200, 100));
        EXPECT_EQ(child->GetBounds(), Rectangle(20, 10, 50, 30)) << static_cast<int>(c.anchor);
    }
}

TEST_F(LayoutTest, AutoSizePanelHoldsItsChildren) {
    Panel outer;
    outer.SetSize(Size(300, 300));
    Panel* auto_ = outer.Controls().Add(std::make_unique<Panel>());
    auto_->SetPadding(Padding(4));
    Control* a = auto_->Controls().Add(std::make_unique<Control>());
    a->SetBounds(10, 20, 30, 40);  // margin 3 by default
    auto_->SetAutoSize(true);
    // The child's position already counts from the client corner, so the left and top padding are
    // not added again; the margin and padding after its far edges are.
    EXPECT_EQ(auto_->GetSize(), Size(10 + 30 + 3 + 4, 20 + 40 + 3 + 4));
    auto_->SetMaximumSize(Size(40, 0));
    // Asks for the layout outright, so the check does not depend on whether SetMaximumSize starts
    // one. The width is cut from 47 to 40; the 0 leaves the height free.
    outer.PerformLayout();
    EXPECT_EQ(auto_->GetSize(), Size(40, 67));
}

TEST_F(LayoutTest, SizesAreClampedToZeroAndToMinimumAndMaximum) {
    Control c;
    c.SetSize(Size(-5, -7));
    EXPECT_EQ(c.GetSize(), Size(0, 0));
    EXPECT_EQ(c.GetClientSize(), Size(0, 0));
    c.SetBounds(1, 2, 50, -1);
    EXPECT_EQ(c.GetBounds(), Rectangle(1, 2, 50, 0));
    c.SetMinimumSize(Size(10, 10));
    // A new minimum applies at once, without another SetSize: the height rises from 0 to 10 and
    // the width stays.
    EXPECT_EQ(c.GetSize(), Size(50, 10));
    c.SetMaximumSize(Size(40, 0));  // 0: no limit on the height
    EXPECT_EQ(c.GetSize(), Size(40, 10));
    c.SetSize(Size(100, 100));
    EXPECT_EQ(c.GetSize(), Size(40, 100));
    c.SetSize(Size(1, 1));
    EXPECT_EQ(c.GetSize(), Size(10, 10));
    // SetBounds with BoundsSpecified changes only the named parts.
    c.SetBounds(7, 8, 30, 30, BoundsSpecified::X);
    // Y keeps the 2 from the earlier SetBounds, and the size stays 10 x 10 although 30 x 30 would
    // be within the limits.
    EXPECT_EQ(c.GetBounds(), Rectangle(7, 2, 10, 10));
}

TEST_F(LayoutTest, ChangeEventsOnlyOnRealChange) {
    Control c;
    // Done before the handlers are attached, so that the counters start at 0 and the first step is
    // a true repeat.
    c.SetBounds(0, 0, 10, 10);
    int location = 0, size = 0, resize = 0, client = 0, text = 0, back = 0, visible = 0;
    c.LocationChanged += [&] { ++location; };
    c.SizeChanged += [&] { ++size; };
    c.Resize += [&] { ++resize; };
    c.ClientSizeChanged += [&] { ++client; };
    c.TextChanged += [&] { ++text; };
    c.BackColorChanged += [&] { ++back; };
    c.VisibleChanged += [&] { ++visible; };
    struct Step {
        const char* what;
        std::function<void()> act;
        int location, size, text, back, visible;  // running totals after the step
    };
    // The steps act on one control in table order, and each total builds on the state left by the
    // step before. Sizes are compared after clamping: (-1, -1) becomes (0, 0) and counts once,
    // then (-9, 0) is the same size and counts nothing.
    const Step steps[] = {
        {"same bounds", [&] { c.SetBounds(0, 0, 10, 10); }, 0, 0, 0, 0, 0},
        {"move", [&] { c.SetLocation(Point(3, 4)); }, 1, 0, 0, 0, 0},
        {"same location", [&] { c.SetLocation(Point(3, 4)); }, 1, 0, 0, 0, 0},
        {"resize", [&] { c.SetWidth(20); }, 1, 1, 0, 0, 0},
        {"negative size again 0", [&] { c.SetSize(Size(-1, -1)); }, 1, 2, 0, 0, 0},
        {"still 0", [&] { c.SetSize(Size(-9, 0)); }, 1, 2, 0, 0, 0},
        {"text", [&] { c.SetText("a"); }, 1, 2, 1, 0, 0},
        {"same text", [&] { c.SetText("a"); }, 1, 2, 1, 0, 0},
        {"back colour", [&] { c.SetBackColor(System::Drawing::Color::Red); }, 1, 2, 1, 1, 0},
        {"same back colour", [&] { c.SetBackColor(System::Drawing::Color::Red); }, 1, 2, 1, 1, 0},
        {"hide", [&] { c.SetVisible(false); }, 1, 2, 1, 1, 1},
        {"hide again", [&] { c.SetVisible(false); }, 1, 2, 1, 1, 1},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(location, s.location) << s.what;
        EXPECT_EQ(size, s.size) << s.what;
        // Resize and ClientSizeChanged have no totals of their own: this control has no edge, so
        // each must fire exactly as often as SizeChanged.
        EXPECT_EQ(resize, s.size) << s.what;
        EXPECT_EQ(client, s.size) << s.what;
        EXPECT_EQ(text, s.text) << s.what;
        EXPECT_EQ(back, s.back) << s.what;
        EXPECT_EQ(visible, s.visible) << s.what;
    }
}

TEST_F(LayoutTest, NativeScrollBarsAndBordersTakeTheNonClientEdge) {
    Panel p;
    p.SetSize(Size(200, 100));
    int clientChanged = 0;
    p.ClientSizeChanged += [&] { ++clientChanged; };
    const int v = SystemInformation::GetVerticalScrollBarWidth();
    const int h = SystemInformation::GetHorizontalScrollBarHeight();

    System::IntPtr hwnd = p.GetHandle();
    System::Native::ShowScrollBar(hwnd, System::Native::SB_VERT, true);
    EXPECT_EQ(p.GetClientSize(), Size(200 - v, 100));
    // The bar was switched on by a native call and not by a Panel setter, yet the panel must
    // notice and report it exactly once.
    EXPECT_EQ(clientChanged, 1);
    EXPECT_EQ(p.GetScrollBarRectangle(System::Native::SB_VERT), Rectangle(200 - v, 0, v, 100));
    System::Native::ShowScrollBar(hwnd, System::Native::SB_HORZ, true);
    EXPECT_EQ(p.GetClientSize(), Size(200 - v, 100 - h));
    p.SetBorderStyle(BorderStyle::Fixed3D);
    EXPECT_EQ(p.GetClientSize(), Size(200 - v - 4, 100 - h - 4));
    // The rectangle is in window coordinates: it starts inside the 2-pixel border and stops short
    // of the vertical bar, which leaves the corner free.
    EXPECT_EQ(p.GetScrollBarRectangle(System::Native::SB_HORZ), Rectangle(2, 100 - 2 - h, 200 - v - 4, h));
    // The scroll bits survive a style update; the border goes away.
    p.SetBorderStyle(BorderStyle::None);
    EXPECT_EQ(p.GetClientSize(), Size(200 - v, 100 - h));
    System::Native::ShowScrollBar(hwnd, System::Native::SB_BOTH, false);
    EXPECT_EQ(p.GetClientSize(), Size(200, 100));
    // ClientSize can be set: the bounds add the edge.
    p.SetBorderStyle(BorderStyle::FixedSingle);
    p.SetClientSize(Size(50, 40));
    EXPECT_EQ(p.GetSize(), Size(52, 42));
}

// The scrolling container follows its children through the notification
// each child sends its parent, not through handlers on the children: a move
// or a new size outside a layout updates the range before the child's own
// LocationChanged / SizeChanged handlers run, and a removed child no longer
// reaches its old container. A flow panel re-flows on a child's new size.
TEST_F(LayoutTest, AScrollingContainerFollowsItsChildrenWithoutHandlersOnThem) {
    Form form;
    Panel* panel = form.Controls().Add(std::make_unique<Panel>());
    panel->SetBounds(0, 0, 100, 100);
    panel->SetAutoScroll(true);
    Control* child = panel->Controls().Add(std::make_unique<Control>());
    child->SetBounds(0, 0, 50, 50);
    // A reference and not a copy, so the handlers below read the bar's state at the moment they
    // run.
    const ScrollProperties& bar = panel->GetVerticalScroll();
    EXPECT_FALSE(bar.GetVisible());
    EXPECT_EQ(child->LocationChanged.HandlerCount(), 0u);
    EXPECT_EQ(child->SizeChanged.HandlerCount(), 0u);

    // -1 means that the handler did not run, 0 that it ran while the bar was still hidden.
    // Equality with the final maximum thus proves that the range was updated first.
    int seenOnMove = -1, seenOnSize = -1;
    child->LocationChanged += [&] { seenOnMove = bar.GetVisible() ? bar.GetMaximum() : 0; };
    child->SizeChanged += [&] { seenOnSize = bar.GetVisible() ? bar.GetMaximum() : 0; };
    child->SetTop(200);
    ASSERT_TRUE(bar.GetVisible());
    const int afterMove = bar.GetMaximum();
    EXPECT_EQ(seenOnMove, afterMove);
    child->SetHeight(300);
    // The child's lower end moves from 200 + 50 to 200 + 300, so the range has to grow.
    EXPECT_GT(bar.GetMaximum(), afterMove);
    EXPECT_EQ(seenOnSize, bar.GetMaximum());

    // Remove hands the ownership back, so the child outlives its place in the panel and can still
    // be moved. At 900 it would bring the bar back if its notification still reached the panel.
    std::unique_ptr<Control> removed = panel->Controls().Remove(child);
    EXPECT_FALSE(bar.GetVisible());
    removed->SetTop(900);
    EXPECT_FALSE(bar.GetVisible());

    FlowLayoutPanel* flow = form.Controls().Add(std::make_unique<FlowLayoutPanel>());
    flow->SetBounds(0, 0, 300, 100);
    Control* first = flow->Controls().Add(std::make_unique<Control>());
    Control* second = flow->Controls().Add(std::make_unique<Control>());
    first->SetSize(Size(40, 20));
    second->SetSize(Size(40, 20));
    const int before = second->GetLeft();
    first->SetWidth(100);
    // The second control shifts by the 100 - 40 pixels the first one gained; both still fit in the
    // 300, so nothing wraps.
    EXPECT_EQ(second->GetLeft(), before + 60);
}

}  // namespace
