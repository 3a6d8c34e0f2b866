// Mouse input through the synthetic driver: hit-testing, enter/leave,
// capture, clicks and double clicks on the manual clock, hover, the wheel,
// the UserMouse style, and controls that go away in their own handlers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/InputDriver.h"
#include "platform/forms/Panel.h"
#include "platform/forms/SystemInformation.h"
#include "platform/native/NativeConstants.h"
#include "platform/system/WeakRef.h"
#include "support/EventLog.h"
#include "support/FormsFixture.h"

using namespace System::Windows::Forms;
using Orva::Test::EventLog;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using Log = std::vector<std::string>;

namespace {

class UserMouseControl : public Control {
public:
    UserMouseControl() { SetStyle(ControlStyles::UserMouse, true); }
    void SetStandardDoubleClick(bool on) { SetStyle(ControlStyles::StandardDoubleClick, on); }
};

// A bordered panel that notes the presses on its border.
class EdgeWatcher : public Panel {
public:
    EdgeWatcher() { SetBorderStyle(BorderStyle::FixedSingle); }
    std::vector<int> edgePresses;  // hit-test codes

protected:
    void WndProc(Message& m) override {
        if (m.Msg == System::Native::WM_NCLBUTTONDOWN) edgePresses.push_back(static_cast<int>(m.WParam));
        Panel::WndProc(m);
    }
};

// A form of 200 x 200 with two controls side by side and a panel holding a
// third one:  a (10,10 50x50)  b (70,10 50x50)  p (10,80 100x100) > c (10,10 40x40).
class InputMouseTest : public Orva::Test::FormsFixture {
protected:
    InputMouseTest() : input(form) {
        SystemInformation::SetDoubleClickTime(500);
        SystemInformation::SetDoubleClickSize({4, 4});
        SystemInformation::SetMouseHoverTime(400);
        SystemInformation::SetMouseHoverSize({4, 4});
        form.SetClientSize({200, 200});
        a = Add(form, std::make_unique<UserMouseControl>(), {10, 10, 50, 50}, "a");
        b = Add(form, std::make_unique<UserMouseControl>(), {70, 10, 50, 50}, "b");
        p = Add(form, std::make_unique<Panel>(), {10, 80, 100, 100}, "p");
        c = Add(*p, std::make_unique<UserMouseControl>(), {10, 10, 40, 40}, "c");
        log.Watch(form, "f", EventLog::Mouse);
        form.Show();
        form.Focus();  // the form holds the focus itself: presses below move it only where a test wants
        Pump();
        log.Take();
    }

    template <class T>
    T* Add(Control& parent, std::unique_ptr<T> control, Rectangle bounds, const std::string& name) {
        T* raw = parent.Controls().Add(std::move(control));
        raw->SetBounds(bounds);
        raw->SetName(name);
        log.Watch(*raw, name, EventLog::Mouse);
        return raw;
    }

    EventLog log;  // outlives the form
    Form form;
    InputDriver input;
    UserMouseControl* a = nullptr;
    UserMouseControl* b = nullptr;
    Panel* p = nullptr;
    UserMouseControl* c = nullptr;
};

TEST_F(InputMouseTest, EnterAndLeaveFollowThePointerFromControlToControl) {
    input.MoveTo(5, 5);
    EXPECT_EQ(log.Take(), (Log{"f.MouseEnter", "f.MouseMove None 0 (5,5)"}));
    input.MoveTo(20, 20);
    EXPECT_EQ(log.Take(), (Log{"f.MouseLeave", "a.MouseEnter", "a.MouseMove None 0 (10,10)"}));
    input.MoveTo(21, 20);
    EXPECT_EQ(log.Take(), (Log{"a.MouseMove None 0 (11,10)"}));
    input.MoveTo(80, 20);
    EXPECT_EQ(log.Take(), (Log{"a.MouseLeave", "b.MouseEnter", "b.MouseMove None 0 (10,10)"}));
    // Into a child: the parent is left (the child covers it), and back.
    input.MoveTo(15, 85);
    EXPECT_EQ(log.Take(), (Log{"b.MouseLeave", "p.MouseEnter", "p.MouseMove None 0 (5,5)"}));
    input.MoveTo(30, 100);
    EXPECT_EQ(log.Take(), (Log{"p.MouseLeave", "c.MouseEnter", "c.MouseMove None 0 (10,10)"}));
    EXPECT_EQ(Control::GetMousePosition(), form.PointToScreen(Point(30, 100)));
    input.Leave();
    EXPECT_EQ(log.Take(), (Log{"c.MouseLeave"}));
}

TEST_F(InputMouseTest, HitTestingTakesTheFrontmostVisibleEnabledControl) {
    // front (index 0) overlaps back; hidden and disabled controls let the
    // point through; a border is no part of the client area.
    auto* back = Add(form, std::make_unique<Control>(), {130, 10, 40, 40}, "back");
    auto* front = Add(form, std::make_unique<Control>(), {150, 30, 40, 40}, "front");
    front->BringToFront();
    auto* hidden = Add(form, std::make_unique<Control>(), {130, 60, 30, 30}, "hidden");
    hidden->Hide();
    auto* disabled = Add(*p, std::make_unique<Control>(), {60, 10, 30, 30}, "disabled");
    disabled->SetEnabled(false);
    auto* bordered = Add(form, std::make_unique<EdgeWatcher>(), {130, 100, 40, 40}, "bordered");
    struct Case {
        Point at;
        std::string receiver;  // of the MouseMove; "" for none
    };
    const Case cases[] = {
        {{140, 20}, "back"}, {{160, 40}, "front"},     {{140, 70}, "f"},  {{75, 95}, "p"},
        {{130, 100}, ""},    {{131, 101}, "bordered"}, {{100, 150}, "p"}, {{30, 100}, "c"},
    };
    for (const Case& k : cases) {
        input.MoveTo(k.at);
        std::string receiver;
        for (const std::string& e : log.Take())
            if (e.find(".MouseMove") != std::string::npos) receiver = e.substr(0, e.find('.'));
        EXPECT_EQ(receiver, k.receiver) << "at (" << k.at.X << "," << k.at.Y << ")";
    }
    back->BringToFront();
    input.MoveTo(160, 40);
    EXPECT_EQ(log.Take().back(), "back.MouseMove None 0 (30,30)");
    // A press on a border is a non-client press: no MouseDown.
    input.Click({130, 120});
    EXPECT_EQ(bordered->edgePresses, (std::vector<int>{System::Native::HTBORDER}));
    for (const std::string& e : log.Take()) EXPECT_EQ(e.find("bordered.Mouse"), std::string::npos) << e;
}

TEST_F(InputMouseTest, APressCapturesThePointerUntilTheLastButtonIsReleased) {
    Log buttonsSeen;
    a->MouseDown += [&] { buttonsSeen.push_back(EventLog::ButtonName(Control::GetMouseButtons())); };
    a->MouseUp += [&] { buttonsSeen.push_back(EventLog::ButtonName(Control::GetMouseButtons())); };
    input.MoveTo(20, 20);
    log.Take();
    input.Press();
    EXPECT_TRUE(a->GetCapture());
    EXPECT_EQ(log.Take(), (Log{"a.MouseDown Left 1 (10,10)"}));
    // Outside the captured control: it still gets the moves, and is left.
    input.MoveTo(80, 20);
    EXPECT_EQ(log.Take(), (Log{"a.MouseLeave", "a.MouseMove Left 0 (70,10)"}));
    input.MoveTo(30, 30);
    EXPECT_EQ(log.Take(), (Log{"a.MouseEnter", "a.MouseMove Left 0 (20,20)"}));
    input.MoveTo(250, -10);  // outside the window altogether
    EXPECT_EQ(log.Take(), (Log{"a.MouseLeave", "a.MouseMove Left 0 (240,-20)"}));
    input.MoveTo(80, 20);
    log.Take();
    // Released elsewhere: no click; the control under the pointer is entered.
    input.Release();
    EXPECT_FALSE(a->GetCapture());
    EXPECT_EQ(log.Take(), (Log{"a.MouseUp Left 1 (70,10)", "b.MouseEnter"}));
    EXPECT_EQ(buttonsSeen, (Log{"Left", "None"}));
    EXPECT_EQ(Control::GetMouseButtons(), MouseButtons::None);
    // An explicit capture ends the same way, and a control can let go.
    b->SetCapture(true);
    EXPECT_TRUE(b->GetCapture());
    b->SetCapture(false);
    EXPECT_FALSE(b->GetCapture());
}

TEST_F(InputMouseTest, ClicksAndDoubleClicksFollowTheDoubleClickTimeAndArea) {
    input.MoveTo(20, 20);
    log.Take();
    input.Click();
    EXPECT_EQ(log.Take(), (Log{"a.MouseDown Left 1 (10,10)", "a.Click", "a.MouseClick Left 1 (10,10)",
                               "a.MouseUp Left 1 (10,10)"}));
    input.Click();
    EXPECT_EQ(log.Take(), (Log{"a.MouseDown Left 2 (10,10)", "a.DoubleClick", "a.MouseDoubleClick Left 2 (10,10)",
                               "a.MouseUp Left 1 (10,10)"}));
    input.Click();  // a third press starts again
    EXPECT_EQ(log.Take()[0], "a.MouseDown Left 1 (10,10)");
    input.Click(MouseButtons::Right);  // another button is no second click
    EXPECT_EQ(log.Take(), (Log{"a.MouseDown Right 1 (10,10)", "a.Click", "a.MouseClick Right 1 (10,10)",
                               "a.MouseUp Right 1 (10,10)"}));

    struct Case {
        int delayMs;
        int dx;
        bool doubleClick;
    };
    const Case cases[] = {{0, 0, true}, {500, 0, true}, {501, 0, false}, {0, 2, true}, {0, 3, false}};
    for (const Case& k : cases) {
        Pump(1000);  // well apart from the clicks before
        input.MoveTo(20, 20);
        input.Click();
        Pump(k.delayMs);
        input.MoveTo(20 + k.dx, 20);
        log.Take();
        input.Click();
        const Log got = log.Take();
        EXPECT_EQ(std::count(got.begin(), got.end(), "a.DoubleClick"), k.doubleClick ? 1 : 0)
            << "delay " << k.delayMs << " dx " << k.dx;
    }

    // Without StandardDoubleClick a quick second press is one more click.
    a->SetStandardDoubleClick(false);
    Pump(1000);
    input.MoveTo(20, 20);
    input.Click();
    input.Click();
    const Log got = log.Take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "a.Click"), 2);
    EXPECT_EQ(std::count(got.begin(), got.end(), "a.DoubleClick"), 0);
    EXPECT_EQ(got[got.size() - 4], "a.MouseDown Left 2 (10,10)");
}

TEST_F(InputMouseTest, HoverComesOnceAfterThePointerRestsForTheHoverTime) {
    auto hovers = [&] {
        const Log got = log.Take();
        return std::count_if(got.begin(), got.end(), [](const std::string& e) { return e.ends_with("MouseHover"); });
    };
    input.MoveTo(20, 20);
    Pump(399);
    input.MoveTo(22, 22);  // within the hover rectangle: the count goes on
    EXPECT_EQ(hovers(), 0);
    Pump(1);
    EXPECT_EQ(hovers(), 1);
    Pump(2000);
    input.MoveTo(40, 40);
    Pump(2000);
    EXPECT_EQ(hovers(), 0);  // once per entry
    input.MoveTo(80, 20);
    input.MoveTo(20, 20);
    Pump(200);
    input.MoveTo(30, 30);  // a larger move starts the count again
    Pump(399);
    EXPECT_EQ(hovers(), 0);
    Pump(1);
    EXPECT_EQ(hovers(), 1);
}

TEST_F(InputMouseTest, TheWheelGoesToTheFocusedControlAndUpItsParentsUntilHandled) {
    ASSERT_TRUE(c->Focus());
    input.MoveTo(80, 20);  // the pointer's place does not choose the target
    log.Take();
    input.Wheel(1);
    EXPECT_EQ(log.Take(), (Log{"c.MouseWheel None 0 (60,-70) 120", "p.MouseWheel None 0 (70,-60) 120",
                               "f.MouseWheel None 0 (80,20) 120"}));
    p->MouseWheel += [](MouseEventArgs& e) {
        if (auto* handled = dynamic_cast<HandledMouseEventArgs*>(&e)) handled->SetHandled(true);
    };
    input.Wheel(-2);
    EXPECT_EQ(log.Take(), (Log{"c.MouseWheel None 0 (60,-70) -240", "p.MouseWheel None 0 (70,-60) -240"}));
    input.WheelDelta(120, true);  // a sideways wheel raises no MouseWheel
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(InputMouseTest, ALeftPressFocusesAUserMouseControlBeforeMouseDown) {
    auto* plain = Add(form, std::make_unique<Control>(), {130, 10, 40, 40}, "plain");
    log.Watch(*a, "a", EventLog::Focus);
    log.Watch(*plain, "plain", EventLog::Focus);
    input.MoveTo(140, 20);
    log.Take();
    input.Click();  // no UserMouse: the press does not take the focus
    EXPECT_FALSE(plain->GetFocused());
    input.MoveTo(20, 20);
    log.Take();
    input.Click(MouseButtons::Right);
    EXPECT_FALSE(a->GetFocused());
    log.Take();
    input.Press();
    EXPECT_TRUE(a->GetFocused());
    EXPECT_EQ(log.Take(), (Log{"a.Enter", "a.GotFocus", "a.MouseDown Left 1 (10,10)"}));
    input.Release();
}

TEST_F(InputMouseTest, AControlThatGoesAwayInItsOwnHandlerIsSafe) {
    // Disposed in its MouseDown: the release and later moves reach it no more.
    a->MouseDown += [this] { a->Dispose(); };
    input.MoveTo(20, 20);
    input.Press();  // the loop turn after the press also frees it
    log.Take();
    input.MoveTo(22, 22);
    input.Release();
    EXPECT_EQ(log.Take(), (Log{"f.MouseEnter", "f.MouseMove Left 0 (22,22)", "f.MouseUp Left 1 (22,22)"}));

    // Destroyed outright in its MouseDown (taken out and freed at once).
    System::WeakRef<Control> weakB(b);
    b->MouseDown += [this] { std::unique_ptr<Control> gone = form.Controls().Remove(b); };
    input.MoveTo(80, 20);
    input.Click();
    input.DoubleClick();
    EXPECT_FALSE(weakB.IsAlive());

    // A control holding the capture loses it when disposed.
    c->SetCapture(true);
    c->Dispose();
    EXPECT_FALSE(c->GetCapture());
    log.Take();
    input.MoveTo(5, 5);
    EXPECT_EQ(log.Take().back(), "f.MouseMove None 0 (5,5)");
}

}  // namespace
