// The list box binder: placement over a bordered and a borderless list,
// range and position from the list's native rows, the bar scrolling the
// list (also past 16 bits of position), the 300 ms item-count poll on the
// manual clock, the horizontal binder, disposal and a list destroyed while
// the binder polls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/containers/scrolling/BindListBoxScrollBar.h"
#include "controls/containers/scrolling/Orva2HScrollBar.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "platform/forms/CheckedListBox.h"
#include "platform/forms/InputDriver.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/VScrollBar.h"
#include "platform/system/WeakRef.h"
#include "support/FormsFixture.h"

using namespace System::Windows::Forms;
using namespace Orva::Qiv::WinForms;
using namespace Orva::Qiv::WinForms::Helpers;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;

namespace {

std::vector<std::string> Items(int count, const std::string& prefix = "item ") {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

// A list at (20, 20), 150 x 100, rows of 16: six rows fit in its bordered
// client area (96 high), and a bar of the library on the same form.
class ListBinderTest : public Orva::Test::FormsFixture {
protected:
    ListBinderTest() : input(form) {
        form.SetClientSize(Size(400, 300));
        list = AddList<ListBox>();
        bar = form.Controls().Add(std::make_unique<Orva2VScrollBar>());
        form.Show();
        Pump();
    }
    template <class List>
    List* AddList() {
        List* l = form.Controls().Add(std::make_unique<List>());
        l->SetIntegralHeight(false);
        l->SetItemHeight(16);
        l->SetBounds(20, 20, 150, 100);
        return l;
    }

    Form form;
    InputDriver input;
    ListBox* list = nullptr;
    Orva2VScrollBar* bar = nullptr;
};

TEST_F(ListBinderTest, TheBarLiesOverTheListsOwnBarInsetOnlyForABorder) {
    struct Case {
        BorderStyle border;
        Rectangle expected;
    };
    const Case cases[] = {
        {BorderStyle::Fixed3D, {20 + 150 - 18 - 1, 21, 18, 98}},
        {BorderStyle::FixedSingle, {20 + 150 - 18 - 1, 21, 18, 98}},
        {BorderStyle::None, {20 + 150 - 18, 20, 18, 100}},
    };
    list->GetItems().AddRange(Items(30));
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.border));
        list->SetBorderStyle(c.border);
        bar->SetVisible(false);
        BindListBoxScrollBar binder(list, bar, true);
        EXPECT_EQ(bar->GetBounds(), c.expected);
        EXPECT_TRUE(bar->GetVisibleCore());
        EXPECT_EQ(form.Controls().GetChildIndex(bar), 0);
    }
    // A list whose rows all fit shows no bar of its own, and hides the bound one.
    list->GetItems().Clear();
    BindListBoxScrollBar binder(list, bar, true);
    EXPECT_FALSE(bar->GetVisibleCore());
}

TEST_F(ListBinderTest, RangeAndPositionComeFromTheListsNativeRows) {
    for (bool checked : {false, true}) {
        SCOPED_TRACE(checked);
        ListBox* host = checked ? AddList<CheckedListBox>() : list;
        host->GetItems().AddRange(Items(30));
        host->SetTopIndex(5);
        BindListBoxScrollBar binder(host, bar, true);
        EXPECT_EQ(bar->GetMinimum(), 0);
        EXPECT_EQ(bar->GetMaximum(), 29);
        EXPECT_EQ(bar->GetSmallChange(), 1);
        EXPECT_EQ(bar->GetLargeChange(), 6);
        EXPECT_EQ(bar->GetValue(), 5);
        // The wheel on the list brings the bar along at once.
        host->Focus();
        input.Wheel(-1);
        EXPECT_EQ(host->GetTopIndex(), 8);
        EXPECT_EQ(bar->GetValue(), 8);
        // Moving the bar scrolls the list once the posted message is handled.
        bar->SetValue(14);
        Pump();
        EXPECT_EQ(host->GetTopIndex(), 14);
    }
}

TEST_F(ListBinderTest, DraggingTheBarScrollsTheList) {
    list->GetItems().AddRange(Items(60));
    BindListBoxScrollBar binder(list, bar, true);
    const Rectangle b = bar->GetBounds();
    input.MoveTo(b.X + b.Width / 2, b.Y + 4);  // the thumb at the top
    input.Press();
    input.MoveTo(b.X + b.Width / 2, b.Y + 50);
    Pump();
    const int mid = bar->GetValue();
    EXPECT_GT(mid, 0);
    EXPECT_EQ(list->GetTopIndex(), mid);
    input.MoveTo(b.X + b.Width / 2, b.Y + 70);
    input.Release();
    Pump();
    EXPECT_GT(bar->GetValue(), mid);
    EXPECT_EQ(list->GetTopIndex(), bar->GetValue());
}

TEST_F(ListBinderTest, PositionsPastSixteenBitsReachTheListWhole) {
    list->GetItems().AddRange(Items(70000));
    BindListBoxScrollBar binder(list, bar, true);
    bar->SetValue(68000);
    Pump();
    EXPECT_EQ(list->GetTopIndex(), 68000);
}

TEST_F(ListBinderTest, ThePollSyncsWithinOneIntervalWhenTheCountChangesAndOnlyThen) {
    list->GetItems().AddRange(Items(3));
    BindListBoxScrollBar binder(list, bar, true);
    EXPECT_TRUE(binder.IsPolling());
    EXPECT_FALSE(bar->GetVisibleCore());
    Application::AdvanceTime(300);  // the first tick sees three items and syncs once more
    list->GetItems().AddRange(Items(27, "more "));
    Application::AdvanceTime(299);
    EXPECT_FALSE(bar->GetVisibleCore());  // no event told the binder
    Application::AdvanceTime(1);
    EXPECT_TRUE(bar->GetVisibleCore());
    EXPECT_EQ(bar->GetMaximum(), 29);
    // Replacing an item keeps the count: the poll does not sync.
    list->SetTopIndex(4);
    list->GetItems().SetItem(0, "replaced");
    Application::AdvanceTime(600);
    EXPECT_EQ(bar->GetValue(), 0);
    list->GetItems().RemoveAt(29);
    Application::AdvanceTime(300);
    EXPECT_EQ(bar->GetValue(), 4);
    EXPECT_EQ(bar->GetMaximum(), 28);
}

TEST_F(ListBinderTest, DisposingTheBinderStopsThePoll) {
    list->GetItems().AddRange(Items(3));
    auto binder = std::make_unique<BindListBoxScrollBar>(list, bar, true);
    binder->Dispose();
    EXPECT_FALSE(binder->IsPolling());
    list->GetItems().AddRange(Items(30));
    Application::AdvanceTime(900);
    EXPECT_FALSE(bar->GetVisibleCore());
    // An explicit update still synchronises.
    binder->UpdateScrollBar();
    EXPECT_TRUE(bar->GetVisibleCore());
    binder->Dispose();  // a second time does nothing
}

TEST_F(ListBinderTest, AListDestroyedWhileTheBinderPollsStopsThePoll) {
    list->GetItems().AddRange(Items(30));
    BindListBoxScrollBar binder(list, bar, true);
    const Rectangle placed = bar->GetBounds();
    std::unique_ptr<Control> owned = form.Controls().Remove(list);
    owned.reset();
    Application::AdvanceTime(300);
    EXPECT_FALSE(binder.IsPolling());
    EXPECT_EQ(bar->GetBounds(), placed);
    binder.UpdateScrollBar();
    bar->SetValue(3);  // the bar's Scroll reaches no list
    Pump();
}

TEST_F(ListBinderTest, ABarDestroyedWhileTheBinderPollsStopsThePoll) {
    list->GetItems().AddRange(Items(3));
    BindListBoxScrollBar binder(list, bar, true);
    std::unique_ptr<Control> owned = form.Controls().Remove(bar);
    owned.reset();
    list->GetItems().AddRange(Items(30));
    Application::AdvanceTime(300);
    EXPECT_FALSE(binder.IsPolling());
    list->SetTopIndex(10);
    EXPECT_EQ(list->GetTopIndex(), 10);
}

TEST_F(ListBinderTest, AHorizontalBinderTurnsTheListsHorizontalBarOn) {
    list->GetItems().AddRange(Items(3));
    list->GetItems().Add(std::string(80, 'W'));
    auto* hbar = form.Controls().Add(std::make_unique<Orva2HScrollBar>());
    EXPECT_FALSE(list->GetHorizontalScrollbar());
    BindListBoxScrollBar binder(list, hbar, true);
    EXPECT_TRUE(list->GetHorizontalScrollbar());
    EXPECT_TRUE(hbar->GetVisibleCore());
    EXPECT_EQ(hbar->GetBounds(), Rectangle(21, 20 + 100 - 18 - 1, 148, 18));
    EXPECT_EQ(hbar->GetLargeChange(), list->GetClientSize().Width);
    hbar->SetValue(30);
    Pump();
    EXPECT_EQ(list->GetHorizontalOffset(), 30);
}

TEST_F(ListBinderTest, APlatformBarBindsTheVerticalDirection) {
    list->GetItems().AddRange(Items(30));
    auto* vbar = form.Controls().Add(std::make_unique<VScrollBar>());
    BindListBoxScrollBar binder(list, vbar, true);
    EXPECT_EQ(binder.GetScrollOrientation(), ScrollOrientation::VerticalScroll);
    EXPECT_EQ(vbar->GetMaximum(), 29);
    EXPECT_EQ(vbar->GetLargeChange(), 6);
    // Unbound with a null list: no timer, nothing hooked.
    BindListBoxScrollBar unbound(nullptr, vbar, true);
    EXPECT_FALSE(unbound.IsBound());
    EXPECT_FALSE(unbound.IsPolling());
}

}  // namespace
