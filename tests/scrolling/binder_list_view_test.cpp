// The list view binder: in the Details view the bar mirrors the list's
// native vertical state in items and moving it sets TopItem; in every other
// view it does nothing; placement over a bordered or borderless list; the
// wheel; the facade.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/containers/scrolling/BindListViewScrollBar.h"
#include "controls/containers/scrolling/ListViewScrollHelper.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "platform/forms/InputDriver.h"
#include "platform/forms/ListView.h"
#include "platform/forms/VScrollBar.h"
#include "platform/native/User32.h"
#include "support/FormsFixture.h"

using namespace System::Windows::Forms;
using namespace Orva::Qiv::WinForms;
using namespace Orva::Qiv::WinForms::Helpers;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;
namespace N = System::Native;

namespace {

class ListViewBinderTest : public Orva::Test::FormsFixture {
protected:
    ListViewBinderTest() : input(form) {
        form.SetClientSize(Size(400, 300));
        list = form.Controls().Add(std::make_unique<ListView>());
        list->SetView(View::Details);
        list->SetBorderStyle(BorderStyle::None);
        list->GetColumns().Add("Name", 120);
        // Five whole rows under the header.
        list->SetBounds(20, 30, 200, list->GetHeaderHeight() + 5 * list->GetRowHeight());
        bar = form.Controls().Add(std::make_unique<Orva2VScrollBar>());
        form.Show();
        Pump();
    }
    void AddItems(int count) {
        for (int i = 0; i < count; ++i) list->GetItems().Add("Item " + std::to_string(list->GetItems().Count()));
    }
    int Top() { return list->GetTopItem()->GetIndex(); }

    Form form;
    InputDriver input;
    ListView* list = nullptr;
    Orva2VScrollBar* bar = nullptr;
};

}  // namespace

TEST_F(ListViewBinderTest, DetailsGivesTheBarTheNativeStateInItemsAndItsPlaceOverTheListsBar) {
    AddItems(20);
    list->SetTopItem(list->GetItems()[4]);
    ListViewScrollHelper helper(list, bar, true);
    EXPECT_EQ(bar->GetSmallChange(), 1);
    EXPECT_EQ(bar->GetLargeChange(), 5);
    EXPECT_EQ(bar->GetMinimum(), 0);
    EXPECT_EQ(bar->GetMaximum(), 19);
    EXPECT_EQ(bar->GetValue(), 4);
    const int h = list->GetHeight();
    EXPECT_EQ(bar->GetBounds(), Rectangle(20 + 200 - 18, 30, 18, h));  // flush: no border
    EXPECT_TRUE(bar->GetVisibleCore());
    EXPECT_EQ(form.Controls().GetChildIndex(bar), 0);

    // A bordered list: inset by 1 and 2 shorter.
    list->SetBorderStyle(BorderStyle::Fixed3D);
    helper.UpdateScrollBar();
    EXPECT_EQ(bar->GetBounds(), Rectangle(20 + 200 - 18 - 1, 31, 18, h - 2));
}

TEST_F(ListViewBinderTest, MovingTheBarMakesThatItemTheTopItemAndTheBarFollowsTopItem) {
    AddItems(20);
    ListViewScrollHelper helper(list, bar, true);
    bar->SetValue(7);
    EXPECT_EQ(Top(), 7);
    EXPECT_EQ(N::GetScrollPos(list->GetHandle(), N::SB_VERT), 7);
    bar->SetValue(18);  // beyond the last page: the list stops there
    EXPECT_EQ(Top(), 15);
    bar->SetValue(19);
    EXPECT_EQ(Top(), 15);

    list->SetTopItem(list->GetItems()[2]);
    EXPECT_EQ(bar->GetValue(), 19);  // no followed event yet
    helper.UpdateScrollBar();
    EXPECT_EQ(bar->GetValue(), 2);
    EXPECT_EQ(Top(), 2);  // the bar's echo left the list there

    // Every notch of the wheel over the list resynchronises the bar.
    list->Focus();
    input.MoveTo(Point(60, 60));
    input.Wheel(-1);
    EXPECT_EQ(Top(), 5);
    EXPECT_EQ(bar->GetValue(), 5);
    input.Wheel(-1);
    EXPECT_EQ(bar->GetValue(), 8);
    // A key move reaches the bar with the next followed event.
    list->SetSize(Size(201, list->GetHeight()));
    EXPECT_EQ(bar->GetValue(), Top());
}

TEST_F(ListViewBinderTest, OutsideDetailsTheBinderNeitherPlacesNorSetsNorScrolls) {
    AddItems(20);
    for (View view : {View::LargeIcon, View::SmallIcon, View::List, View::Tile}) {
        SCOPED_TRACE(static_cast<int>(view));
        list->SetView(view);
        bar->SetBounds(300, 10, 18, 100);
        bar->SetVisible(false);
        bar->SetValue(0);
        ListViewScrollHelper helper(list, bar, true);
        helper.UpdateScrollBar();
        list->SetSize(Size(210, list->GetHeight()));  // a followed event
        EXPECT_EQ(bar->GetBounds(), Rectangle(300, 10, 18, 100));
        EXPECT_FALSE(bar->GetVisibleCore());
        EXPECT_EQ(bar->GetMaximum(), 100);  // the bar's own default
        const Rectangle first = list->GetItemRect(0);
        bar->SetValue(6);
        EXPECT_EQ(list->GetItemRect(0), first);
        list->SetSize(Size(200, list->GetHeight()));
    }
    // Back in Details the next followed event brings the bar along.
    list->SetView(View::Details);
    ListViewScrollHelper helper(list, bar, true);
    EXPECT_TRUE(bar->GetVisibleCore());
    EXPECT_EQ(bar->GetMaximum(), 19);
    list->SetView(View::LargeIcon);
    helper.UpdateScrollBar();
    EXPECT_EQ(bar->GetMaximum(), 19);  // frozen
    list->SetView(View::Details);
    helper.UpdateScrollBar();
    EXPECT_EQ(bar->GetValue(), 0);
}

TEST_F(ListViewBinderTest, TheBarComesWithTheListsOwnBarAtTheNextFollowedEvent) {
    AddItems(3);
    ListViewScrollHelper helper(list, bar, true);
    EXPECT_FALSE(bar->GetVisibleCore());
    AddItems(10);  // the list shows its bar now; adding items is no followed event
    EXPECT_TRUE((N::GetWindowLong(list->GetHandle(), N::GWL_STYLE) & N::WS_VSCROLL) != 0);
    EXPECT_FALSE(bar->GetVisibleCore());
    helper.UpdateScrollBar();
    EXPECT_TRUE(bar->GetVisibleCore());
    EXPECT_EQ(bar->GetMaximum(), 12);
}

TEST_F(ListViewBinderTest, APlatformBarBindsTooAndANullHostOrBarBindsNothing) {
    AddItems(20);
    auto* platformBar = form.Controls().Add(std::make_unique<VScrollBar>());
    BindListViewScrollBar binder(list, platformBar, true);
    EXPECT_EQ(binder.GetScrollOrientation(), ScrollOrientation::VerticalScroll);
    EXPECT_EQ(platformBar->GetMaximum(), 19);
    EXPECT_EQ(platformBar->GetLargeChange(), 5);
    N::SendMessage(platformBar->GetHandle(), N::WM_VSCROLL, N::SB_PAGEDOWN, 0);
    EXPECT_EQ(Top(), 5);

    BindListViewScrollBar unbound(nullptr, bar, true);
    EXPECT_FALSE(unbound.IsBound());
    unbound.UpdateScrollBar();
    ListViewScrollHelper noBar(list, static_cast<Orva2VScrollBar*>(nullptr), true);
    noBar.UpdateScrollBar();
    noBar.Dispose();
    EXPECT_EQ(bar->GetMaximum(), 100);
}

TEST_F(ListViewBinderTest, ABarInsideTheListMovesBesideItAndDisposingUnhooks) {
    AddItems(20);
    auto* inner = list->Controls().Add(std::make_unique<Orva2VScrollBar>());
    ListViewScrollHelper helper(list, inner, true);
    EXPECT_EQ(inner->GetParent(), &form);
    EXPECT_EQ(inner->GetMaximum(), 19);
    helper.Dispose();
    inner->SetValue(9);
    EXPECT_EQ(Top(), 0);  // no longer hooked
    list->SetTopItem(list->GetItems()[3]);
    helper.UpdateScrollBar();  // still synchronises on request
    EXPECT_EQ(inner->GetValue(), 3);
}
