// Keyboard focus: the Enter/GotFocus/Leave/LostFocus orders across nested
// containers, active controls, Tab order, focus that moves off a control that
// is hidden, disabled, removed or disposed, window activation, and base focus
// events that a derived class hides.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/InputDriver.h"
#include "platform/forms/Panel.h"
#include "platform/forms/UserControl.h"
#include "support/EventLog.h"
#include "support/FormsFixture.h"

using namespace System::Windows::Forms;
using Orva::Test::EventLog;
using Log = std::vector<std::string>;

namespace {

class FocusTest : public Orva::Test::FormsFixture {
protected:
    template <class T = Control>
    T* Add(Control& parent, const std::string& name, int tabIndex = 0) {
        T* c = parent.Controls().Add(std::make_unique<T>());
        c->SetName(name);
        c->SetTabIndex(tabIndex);
        c->SetBounds(0, 0, 10, 10);
        log.Watch(*c, name, EventLog::Focus);
        return c;
    }

    EventLog log;
    Form form;
};

TEST_F(FocusTest, FocusEventsRunInThePlatformsOrderAcrossNestedContainers) {
    auto* outer = Add<UserControl>(form, "outer", 0);
    auto* inner = Add<UserControl>(*outer, "inner");
    auto* leaf1 = Add(*inner, "leaf1");
    auto* other = Add<UserControl>(form, "other", 1);
    auto* leaf2 = Add(*other, "leaf2");
    form.Show();

    EXPECT_TRUE(leaf1->Focus());
    EXPECT_EQ(log.Take(), (Log{"outer.Enter", "inner.Enter", "leaf1.Enter", "leaf1.GotFocus"}));
    // Focus(): LostFocus before the Leave chain.
    EXPECT_TRUE(leaf2->Focus());
    EXPECT_EQ(log.Take(), (Log{"leaf1.LostFocus", "leaf1.Leave", "inner.Leave", "outer.Leave", "other.Enter",
                               "leaf2.Enter", "leaf2.GotFocus"}));
    // Select(), Tab and ActiveControl: the Leave chain before LostFocus.
    leaf1->Select();
    const Log selectPath{"leaf2.Leave", "other.Leave",     "outer.Enter",   "inner.Enter",
                         "leaf1.Enter", "leaf2.LostFocus", "leaf1.GotFocus"};
    EXPECT_EQ(log.Take(), selectPath);
    EXPECT_TRUE(leaf1->GetFocused());
    EXPECT_TRUE(outer->GetContainsFocus());
    EXPECT_FALSE(outer->GetFocused());
    EXPECT_FALSE(other->GetContainsFocus());
    EXPECT_EQ(form.GetActiveControl(), outer);
    EXPECT_EQ(outer->GetActiveControl(), inner);
    EXPECT_EQ(inner->GetActiveControl(), leaf1);
    EXPECT_EQ(other->GetActiveControl(), leaf2);  // remembered

    // A container given the focus passes it on to its active control.
    EXPECT_TRUE(other->Focus());
    EXPECT_TRUE(leaf2->GetFocused());
    log.Take();
    InputDriver input(form);
    input.PressKey(Keys::Tab);  // wraps around to leaf1
    EXPECT_EQ(log.Take(), selectPath);
    form.SetActiveControl(other);
    EXPECT_TRUE(leaf2->GetFocused());
}

TEST_F(FocusTest, TabAndShiftTabFollowTheTabOrder) {
    auto* t2 = Add(form, "t2", 2);
    auto* t0 = Add(form, "t0", 0);
    Add(form, "t1", 1);
    Add(form, "nostop", 3)->SetTabStop(false);
    Add(form, "hidden", 4)->Hide();
    Add(form, "off", 5)->SetEnabled(false);
    auto* box = Add<UserControl>(form, "box", 6);
    Add(*box, "b1", 1);
    Add(*box, "b0", 0);
    Add(form, "last", 7);
    auto* pan = Add<Panel>(form, "pan", 8);  // not selectable: its children are
    Add(*pan, "p0");
    form.Show();
    InputDriver input(form);

    auto walk = [&](Keys key) {
        Log order;
        for (int i = 0; i < 7; ++i) {
            input.PressKey(key);
            Control* f = nullptr;
            std::function<void(Control&)> find = [&](Control& c) {
                for (Control* k : c.Controls()) {
                    if (k->GetFocused()) f = k;
                    find(*k);
                }
            };
            find(form);
            order.push_back(f ? f->GetName() : "-");
        }
        return order;
    };
    // A window that gets its first key is activated, which selects the first
    // control; the Tab then moves on from there.
    input.PressKey(Keys::Tab);
    EXPECT_EQ(form.GetActiveControl()->GetName(), "t1");
    ASSERT_TRUE(t0->Focus());
    EXPECT_EQ(walk(Keys::Tab), (Log{"t1", "t2", "b0", "b1", "last", "p0", "t0"}));
    EXPECT_EQ(walk(Keys::Tab | Keys::Shift), (Log{"p0", "last", "b1", "b0", "t2", "t1", "t0"}));
    // Deactivation keeps the active control for the next activation.
    t2->Focus();
    input.Deactivate();
    EXPECT_FALSE(t2->GetFocused());
    EXPECT_EQ(form.GetActiveControl(), t2);
    log.Take();
    input.Activate();  // the active control gets the focus back, without Enter
    EXPECT_EQ(log.Take(), (Log{"t2.GotFocus"}));
}

TEST_F(FocusTest, TheFocusMovesOnWhenTheFocusedControlBecomesUnavailable) {
    struct Case {
        const char* what;
        std::function<void(Form&, Control& a)> act;
        Log expected;
    };
    const Log moved{"a.Leave", "b.Enter", "a.LostFocus", "b.GotFocus"};
    std::unique_ptr<Control> taken;
    const Case cases[] = {
        {"hidden", [](Form&, Control& a) { a.Hide(); }, moved},
        {"disabled", [](Form&, Control& a) { a.SetEnabled(false); }, moved},
        {"parent hidden", [](Form&, Control& a) { a.GetParent()->Hide(); }, moved},
        {"removed", [&](Form&, Control& a) { taken = a.GetParent()->Controls().Remove(&a); },
         Log{"a.LostFocus", "b.Enter", "b.GotFocus"}},
        // A disposed control hears nothing more.
        {"disposed", [](Form&, Control& a) { a.Dispose(); }, Log{"b.Enter", "b.GotFocus"}},
    };
    for (const Case& k : cases) {
        EventLog events;
        Form f;
        auto* holder = f.Controls().Add(std::make_unique<Panel>());
        Control* a = holder->Controls().Add(std::make_unique<Control>());
        Control* b = f.Controls().Add(std::make_unique<Control>());
        events.Watch(*a, "a", EventLog::Focus);
        events.Watch(*b, "b", EventLog::Focus);
        f.Show();
        ASSERT_TRUE(a->Focus());
        events.Take();
        k.act(f, *a);
        EXPECT_EQ(events.Take(), k.expected) << k.what;
        EXPECT_TRUE(b->GetFocused()) << k.what;
        taken.reset();
        Pump();
    }

    // Nothing else can take it: the form keeps the focus itself.
    auto* only = Add(form, "only");
    form.Show();
    ASSERT_TRUE(only->Focus());
    log.Take();
    only->Hide();
    EXPECT_EQ(log.Take(), (Log{"only.Leave", "only.LostFocus"}));
    EXPECT_TRUE(form.GetFocused());
    // Hiding the form takes the focus out of it.
    only->Show();
    only->Focus();
    form.Hide();
    EXPECT_FALSE(only->GetContainsFocus());
    EXPECT_FALSE(only->Focus());
}

// A control that declares focus events of its own, as the library's scroll
// bars do: the platform's events still reach their subscribers.
class HidingControl : public Control {
public:
    System::EventHandler GotFocus;
    System::EventHandler LostFocus;
};

TEST_F(FocusTest, BaseFocusEventsReachSubscribersWhenADerivedClassHidesThem) {
    auto* h = form.Controls().Add(std::make_unique<HidingControl>());
    auto* other = form.Controls().Add(std::make_unique<Control>());
    Log got;
    h->Control::GotFocus += [&] { got.push_back("base GotFocus"); };
    Control& asControl = *h;
    asControl.LostFocus += [&] { got.push_back("base LostFocus " + std::to_string(h->GetFocused())); };
    h->GotFocus += [&] { got.push_back("own GotFocus"); };  // only the class itself raises this one
    form.Show();
    h->Focus();
    other->Focus();
    EXPECT_EQ(got, (Log{"base GotFocus", "base LostFocus 0"}));
}

TEST_F(FocusTest, FocusNeedsVisibilityAndEnablingSelectionAlsoTheSelectableStyle) {
    class Unselectable : public Control {
    public:
        Unselectable() { SetStyle(ControlStyles::Selectable, false); }
    };
    auto* u = form.Controls().Add(std::make_unique<Unselectable>());
    auto* hidden = form.Controls().Add(std::make_unique<Control>());
    hidden->Hide();
    EXPECT_FALSE(u->CanFocus());  // the form is not shown yet
    form.Show();
    EXPECT_TRUE(u->CanFocus());
    EXPECT_FALSE(u->CanSelect());
    u->Select();
    EXPECT_FALSE(u->GetFocused());
    EXPECT_TRUE(u->Focus());
    EXPECT_FALSE(hidden->CanFocus());
    EXPECT_FALSE(hidden->Focus());
    EXPECT_TRUE(u->GetFocused());
}

}  // namespace
