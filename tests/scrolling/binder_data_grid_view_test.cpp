// The data grid binder and its facade: placement beside or inside the grid
// with and without the grid's own horizontal bar, the bar following added
// and user-deleted rows and the grid's own bars coming and going, bar value
// and first displayed row one to one (every row reachable, the thumb
// returning to the top), hidden rows skipped, the horizontal offset in
// pixels, the wheel, and dispose.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/containers/scrolling/BindDataGridViewScrollBar.h"
#include "controls/containers/scrolling/DataGridViewScrollHelper.h"
#include "controls/containers/scrolling/Orva2HScrollBar.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "platform/forms/DataGridView.h"
#include "platform/forms/Form.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/InputDriver.h"
#include "platform/forms/VScrollBar.h"
#include "support/FormsFixture.h"

using namespace System::Windows::Forms;
using namespace Orva::Qiv::WinForms;
using namespace Orva::Qiv::WinForms::Helpers;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;

namespace {

// A grid at (20, 30), 240 x 150, three columns of 100 (so the grid shows
// its own horizontal bar), bars 18 thick.
class GridBinderTest : public Orva::Test::FormsFixture {
protected:
    GridBinderTest() : input(form) {
        form.SetClientSize(Size(400, 300));
        grid = form.Controls().Add(std::make_unique<DataGridView>());
        grid->SetBounds(20, 30, 240, 150);
        for (const char* name : {"A", "B", "C"}) grid->Columns().Add(name, name);
        form.Show();
        Pump();
    }
    void AddRows(int n) {
        for (int i = 0; i < n; ++i) grid->Rows().Add("r" + std::to_string(i));
    }
    template <class Bar>
    Bar* AddBar(Control& parent) {
        return parent.Controls().Add(std::make_unique<Bar>());
    }
    // The first row that can be displayed at the top: the last page's.
    int LastFirstRow() const { return grid->GetRowCount() - grid->DisplayedRowCount(false); }

    Form form;
    InputDriver input;
    DataGridView* grid = nullptr;
};

}  // namespace

// ---- placement ------------------------------------------------------------------------------

TEST_F(GridBinderTest, BarsLieOverTheGridsOwnBarsAsSiblingOrChild) {
    struct Case {
        const char* name;
        bool vertical;
        bool child;
        BorderStyle border;
        int rows;  // 20 rows bring the grid's own vertical bar, 2 do not
        Rectangle expected;
    };
    const Case cases[] = {
        {"vertical sibling", true, false, BorderStyle::FixedSingle, 20, {241, 31, 18, 148}},
        {"vertical sibling, no border", true, false, BorderStyle::None, 20, {242, 30, 18, 150}},
        {"vertical child", true, true, BorderStyle::FixedSingle, 20, {221, 1, 18, 148}},
        {"horizontal beside the grid's vertical bar", false, false, BorderStyle::FixedSingle, 20, {21, 161, 220, 18}},
        {"horizontal, no vertical bar", false, false, BorderStyle::FixedSingle, 2, {21, 161, 238, 18}},
        {"horizontal child", false, true, BorderStyle::None, 20, {0, 132, 222, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->Rows().Clear();
        AddRows(c.rows);
        grid->SetBorderStyle(c.border);
        Control& parent = c.child ? static_cast<Control&>(*grid) : static_cast<Control&>(form);
        Orva2HScrollBar* bar = c.vertical ? AddBar<Orva2VScrollBar>(parent) : AddBar<Orva2HScrollBar>(parent);
        bar->SetVisible(false);
        auto helper = c.vertical ? std::make_unique<DataGridViewScrollHelper>(grid, static_cast<Orva2VScrollBar*>(bar), true)
                                 : std::make_unique<DataGridViewScrollHelper>(grid, bar, true);
        EXPECT_EQ(bar->GetParent(), &parent);  // a bar inside the grid stays there
        EXPECT_EQ(bar->GetBounds(), c.expected);
        EXPECT_TRUE(bar->GetVisibleCore());
        EXPECT_EQ(parent.Controls().GetChildIndex(bar), 0);
        helper.reset();
        bar->Dispose();
    }
}

TEST_F(GridBinderTest, BarsFollowTheGridsOwnHorizontalBarComingAndGoing) {
    AddRows(20);
    auto* vbar = AddBar<Orva2VScrollBar>(form);
    auto* hbar = AddBar<Orva2HScrollBar>(form);
    DataGridViewScrollHelper vertical(grid, vbar, true);
    DataGridViewScrollHelper horizontal(grid, hbar, true);
    ASSERT_TRUE(grid->GetHorizontalScrollBar().GetVisibleCore());
    EXPECT_TRUE(hbar->GetVisibleCore());
    const Rectangle full(241, 31, 18, 148);
    EXPECT_EQ(vbar->GetBounds(), full);

    // Narrow columns: the grid drops its own horizontal bar, and so does the
    // binder; the vertical bar keeps the grid's full inner height.
    for (int c = 0; c < 3; ++c) grid->Columns()[c].SetWidth(40);
    EXPECT_FALSE(grid->GetHorizontalScrollBar().GetVisibleCore());
    EXPECT_FALSE(hbar->GetVisibleCore());
    vertical.UpdateScrollBar();
    EXPECT_EQ(vbar->GetBounds(), full);
    grid->Columns()[0].SetWidth(200);
    EXPECT_TRUE(hbar->GetVisibleCore());
}

TEST_F(GridBinderTest, BarInAnotherContainerMovesBesideTheGridAndFixedLocationFalseLeavesItAlone) {
    AddRows(20);
    Control* box = form.Controls().Add(std::make_unique<Control>());
    box->SetBounds(300, 0, 80, 200);
    auto* bar = AddBar<Orva2VScrollBar>(*box);
    DataGridViewScrollHelper helper(grid, bar, true);
    EXPECT_EQ(bar->GetParent(), &form);
    EXPECT_EQ(bar->GetBounds(), Rectangle(241, 31, 18, 148));

    auto* free = AddBar<Orva2VScrollBar>(form);
    free->SetBounds(5, 5, 20, 100);
    free->SetVisible(false);
    DataGridViewScrollHelper unplaced(grid, free, false);
    EXPECT_EQ(free->GetBounds(), Rectangle(5, 5, 20, 100));
    EXPECT_FALSE(free->GetVisibleCore());
    EXPECT_EQ(free->GetMaximum(), 20);
    free->SetValue(7);
    EXPECT_EQ(grid->GetFirstDisplayedScrollingRowIndex(), 7);
}

// ---- the bar following the grid ---------------------------------------------------------------

TEST_F(GridBinderTest, BarFollowsAddedAndUserDeletedRowsAndTheGridsOwnBar) {
    AddRows(3);
    auto* bar = AddBar<Orva2VScrollBar>(form);
    DataGridViewScrollHelper helper(grid, bar, true);
    // Three rows fit: the grid shows no vertical bar, nor does the binder.
    EXPECT_FALSE(grid->GetVerticalScrollBar().GetVisibleCore());
    EXPECT_FALSE(bar->GetVisibleCore());
    EXPECT_EQ(bar->GetMaximum(), 3);
    EXPECT_EQ(bar->GetMinimum(), 0);

    AddRows(27);
    EXPECT_TRUE(bar->GetVisibleCore());
    EXPECT_EQ(bar->GetMaximum(), 30);
    EXPECT_EQ(bar->GetLargeChange(), grid->DisplayedRowCount(true));
    EXPECT_EQ(bar->GetLargeChange(), 5);

    grid->Focus();
    grid->Rows()[4].SetSelected(true);
    input.PressKey(Keys::Delete);
    EXPECT_EQ(grid->GetRowCount(), 29);
    EXPECT_EQ(bar->GetMaximum(), 29);

    // Hiding rows hides the grid's own bar, and with it the binder's, through
    // the own bar's VisibleChanged.
    for (int i = 0; i < 27; ++i) grid->Rows()[i].SetVisible(false);
    EXPECT_FALSE(grid->GetVerticalScrollBar().GetVisibleCore());
    EXPECT_FALSE(bar->GetVisibleCore());
    for (int i = 0; i < 27; ++i) grid->Rows()[i].SetVisible(true);
    EXPECT_TRUE(bar->GetVisibleCore());
}

TEST_F(GridBinderTest, PlatformVScrollBarBindsTheVerticalDirection) {
    AddRows(40);
    auto* bar = AddBar<VScrollBar>(form);
    BindDataGridViewScrollBar binder(grid, bar, true);
    EXPECT_EQ(binder.GetScrollOrientation(), ScrollOrientation::VerticalScroll);
    EXPECT_EQ(bar->GetMaximum(), 40);
    EXPECT_EQ(bar->GetBounds(), Rectangle(241, 31, 18, 148));
    // The platform bar's Scroll comes from the user: its lower arrow.
    input.Click(Point(250, 31 + 148 - 5));
    EXPECT_EQ(bar->GetValue(), 1);
    EXPECT_EQ(grid->GetFirstDisplayedScrollingRowIndex(), 1);
}

// ---- scrolling the grid by the bar ------------------------------------------------------------

TEST_F(GridBinderTest, EveryBarValueReachesItsRowTheFirstThreeIncluded) {
    AddRows(30);
    auto* bar = AddBar<Orva2VScrollBar>(form);
    DataGridViewScrollHelper helper(grid, bar, true);
    const int last = LastFirstRow();
    for (int v = 0; v <= 30; ++v) {
        SCOPED_TRACE(v);
        bar->SetValue(v);
        EXPECT_EQ(grid->GetFirstDisplayedScrollingRowIndex(), std::min(v, last));
    }
    bar->SetValue(2);
    EXPECT_EQ(grid->GetFirstDisplayedScrollingRowIndex(), 2);
    bar->SetValue(1);
    EXPECT_EQ(grid->GetFirstDisplayedScrollingRowIndex(), 1);
    bar->SetValue(0);
    EXPECT_EQ(grid->GetFirstDisplayedScrollingRowIndex(), 0);

    // The grid back at row 0 brings the thumb back to the top.
    grid->SetFirstDisplayedScrollingRowIndex(12);
    helper.UpdateScrollBar();
    EXPECT_EQ(bar->GetValue(), 12);
    grid->SetFirstDisplayedScrollingRowIndex(0);
    helper.UpdateScrollBar();
    EXPECT_EQ(bar->GetValue(), 0);
}

TEST_F(GridBinderTest, DraggingTheThumbScrollsToTheEndAndBackToRowZero) {
    AddRows(200);
    auto* bar = AddBar<Orva2VScrollBar>(form);
    DataGridViewScrollHelper helper(grid, bar, true);
    const Rectangle b = bar->GetBounds();
    input.MoveTo(b.X + 9, b.Y + 3);
    input.Press();
    input.MoveTo(b.X + 9, b.Y + b.Height / 2);
    const int middle = grid->GetFirstDisplayedScrollingRowIndex();
    EXPECT_GT(middle, 50);
    EXPECT_EQ(middle, bar->GetValue());
    input.MoveTo(b.X + 9, b.GetBottom() + 40);
    EXPECT_EQ(grid->GetFirstDisplayedScrollingRowIndex(), LastFirstRow());
    input.MoveTo(b.X + 9, b.Y - 40);
    input.Release();
    EXPECT_EQ(bar->GetValue(), 0);
    EXPECT_EQ(grid->GetFirstDisplayedScrollingRowIndex(), 0);
}

TEST_F(GridBinderTest, HiddenTargetRowsGiveWayToTheNearestVisibleRowAbove) {
    AddRows(30);
    auto* bar = AddBar<Orva2VScrollBar>(form);
    DataGridViewScrollHelper helper(grid, bar, true);
    for (int i : {5, 6, 7}) grid->Rows()[i].SetVisible(false);
    bar->SetValue(6);
    EXPECT_EQ(grid->GetFirstDisplayedScrollingRowIndex(), 4);
    bar->SetValue(8);
    EXPECT_EQ(grid->GetFirstDisplayedScrollingRowIndex(), 8);

    // Every row up to the target hidden: the grid stays.
    for (int i : {0, 1, 2}) grid->Rows()[i].SetVisible(false);
    grid->SetFirstDisplayedScrollingRowIndex(10);
    bar->SetValue(2);
    EXPECT_EQ(grid->GetFirstDisplayedScrollingRowIndex(), 10);
}

TEST_F(GridBinderTest, HorizontalBarCopiesTheGridsOwnBarInPixels) {
    AddRows(20);
    auto* bar = AddBar<Orva2HScrollBar>(form);
    DataGridViewScrollHelper helper(grid, bar, true);
    const HScrollBar& own = grid->GetHorizontalScrollBar();
    EXPECT_EQ(bar->GetMaximum(), own.GetMaximum());
    EXPECT_EQ(bar->GetLargeChange(), own.GetLargeChange());
    EXPECT_EQ(bar->GetSmallChange(), own.GetSmallChange());
    bar->SetValue(57);
    EXPECT_EQ(grid->GetHorizontalScrollingOffset(), 57);
    EXPECT_EQ(own.GetValue(), 57);
}

// ---- the wheel --------------------------------------------------------------------------------

TEST_F(GridBinderTest, WheelRefreshesOnlyTheVerticalBarWithoutScrollingTheGridBack) {
    AddRows(60);
    auto* vbar = AddBar<Orva2VScrollBar>(form);
    auto* hbar = AddBar<Orva2HScrollBar>(form);
    DataGridViewScrollHelper vertical(grid, vbar, true);
    DataGridViewScrollHelper horizontal(grid, hbar, true);
    // Rows 7 and 8 hidden: three rows down from row 6 is row 11, which must
    // stay first although the bar's write of 11 comes back through its
    // Scroll.
    grid->Rows()[7].SetVisible(false);
    grid->Rows()[8].SetVisible(false);
    grid->SetFirstDisplayedScrollingRowIndex(6);
    grid->SetHorizontalScrollingOffset(30);  // not followed until a refresh
    grid->Focus();
    input.MoveTo(100, 100);
    input.Wheel(-1);
    EXPECT_EQ(grid->GetFirstDisplayedScrollingRowIndex(), 11);
    EXPECT_EQ(vbar->GetValue(), 11);
    EXPECT_EQ(hbar->GetValue(), 0);  // the horizontal binder ignores the wheel
    EXPECT_EQ(grid->GetHorizontalScrollingOffset(), 30);

    // Rows removed by code are not followed, so the bar still stands at 40
    // of 60. The wheel's refresh lowers the bar's Maximum to 10, which pulls
    // its value down and raises its Scroll: that must not scroll the grid,
    // which moves once, for the notch.
    grid->SetFirstDisplayedScrollingRowIndex(40);
    vertical.UpdateScrollBar();
    ASSERT_EQ(vbar->GetValue(), 40);
    while (grid->GetRowCount() > 10) grid->Rows().RemoveAt(grid->GetRowCount() - 1);
    ASSERT_EQ(vbar->GetMaximum(), 60);
    const int first = grid->GetFirstDisplayedScrollingRowIndex();
    ASSERT_EQ(first, 4);  // the last page of the eight rows shown
    int scrolls = 0;
    grid->Scroll += [&](ScrollEventArgs&) { ++scrolls; };
    input.Wheel(1);
    EXPECT_EQ(scrolls, 1);
    EXPECT_EQ(grid->GetFirstDisplayedScrollingRowIndex(), first - 3);
    EXPECT_EQ(vbar->GetMaximum(), 10);
    EXPECT_EQ(vbar->GetValue(), first - 3);
}

// ---- dispose ----------------------------------------------------------------------------------

TEST_F(GridBinderTest, DisposedFacadeUnhooksButStillUpdatesOnRequest) {
    AddRows(30);
    auto* bar = AddBar<Orva2VScrollBar>(form);
    DataGridViewScrollHelper helper(grid, bar, true);
    const Rectangle placed = bar->GetBounds();
    helper.Dispose();
    helper.Dispose();
    grid->SetBorderStyle(BorderStyle::None);  // no longer moves the bar
    EXPECT_EQ(bar->GetBounds(), placed);
    AddRows(10);
    EXPECT_EQ(bar->GetMaximum(), 30);
    bar->SetValue(9);  // no longer scrolls the grid
    EXPECT_EQ(grid->GetFirstDisplayedScrollingRowIndex(), 0);
    helper.UpdateScrollBar();
    EXPECT_EQ(bar->GetMaximum(), 40);
    EXPECT_EQ(bar->GetBounds(), Rectangle(242, 30, 18, 150));

    // A null grid or bar binds nothing.
    DataGridViewScrollHelper none(nullptr, bar, true);
    none.UpdateScrollBar();
    EXPECT_EQ(bar->GetMaximum(), 40);
}
