// The platform list view: the Details layout, the native scroll state and
// its bars, TopItem, the scroll messages and the wheel, selection by mouse
// and keys through the synthetic driver, and the plain layout of the other
// views.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/drawing/KnownColor.h"
#include "platform/forms/InputDriver.h"
#include "platform/forms/ListView.h"
#include "platform/native/HandleTable.h"
#include "platform/native/User32.h"
#include "platform/system/Exception.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace System::Windows::Forms;
using System::Drawing::Color;
using System::Drawing::KnownColor;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;
namespace N = System::Native;

namespace {

// Drives a list view in a shown form through native scroll messages, synthetic mouse and key input
// and its own setters, then compares the top item, the native scroll state, the style bits, the
// selection and rendered pixels. Most tests first size the list to a whole number of rows, then
// add items, so that expected positions follow from simple counts. Rows and pages are counted in
// items in the Details view and in pixels in the icon view. Mouse positions are in form
// coordinates, while item rectangles are relative to the list.
class ListViewTest : public Orva::Test::FormsFixture {
protected:
    // Without a border the client area starts at the list's own corner, so item rectangles need
    // just the list's position added. The columns come to 100 + 80 = 180, which fits the width of
    // 200 used by ShowRows, so no horizontal bar appears at first.
    ListViewTest() : input(form) {
        form.SetClientSize(Size(400, 300));
        list = form.Controls().Add(std::make_unique<ListView>());
        list->SetView(View::Details);
        list->SetBorderStyle(BorderStyle::None);
        list->GetColumns().Add("Name", 100);
        list->GetColumns().Add("Size", 80, HorizontalAlignment::Right);
        form.Show();
        Pump();
    }
    // A list that shows `rows` whole rows under its header, 200 wide.
    void ShowRows(int rows) { list->SetBounds(10, 20, 200, list->GetHeaderHeight() + rows * list->GetRowHeight()); }
    // The items are added between BeginUpdate and EndUpdate so that the list settles once for the
    // batch. Numbering starts at 0 on every call, so after a second call the texts no longer match
    // the indices.
    void AddItems(int count) {
        list->BeginUpdate();
        for (int i = 0; i < count; ++i) {
            ListViewItem* item = list->GetItems().Add("Item " + std::to_string(i));
            item->GetSubItems().Add(std::to_string(i * 10));
        }
        list->EndUpdate();
    }
    // The mask is set before the call because it decides which fields GetScrollInfo fills in.
    N::SCROLLINFO Vertical() {
        N::SCROLLINFO si;
        si.fMask = N::SIF_ALL;
        N::GetScrollInfo(list->GetHandle(), N::SB_VERT, si);
        return si;
    }
    // Read from the window itself, so a test sees what the native side holds and not what the
    // control believes.
    bool HasStyle(std::int32_t bit) { return (N::GetWindowLong(list->GetHandle(), N::GWL_STYLE) & bit) != 0; }
    // Gives -1 when there is no top item. It is meant for the Details and List views, since
    // GetTopItem throws in the icon and tile views.
    int Top() { return list->GetTopItem() ? list->GetTopItem()->GetIndex() : -1; }
    // Packs the position into the high word by multiplication: position 12 adds 12 * 65536 to the
    // command code.
    void Scroll(int code, int position = 0) {
        N::SendMessage(list->GetHandle(), N::WM_VSCROLL, static_cast<System::IntPtr>(code + 65536 * position), 0);
    }
    // Gives the middle of an item's row in form coordinates. The default x of 10 lies in the first
    // column, which is a hit with or without FullRowSelect; the item has to be scrolled into view
    // for a click to land on it.
    Point RowPoint(int index, int x = 10) {
        Rectangle r = list->GetItemRect(index);
        return {list->GetLeft() + x, list->GetTop() + r.Y + r.Height / 2};
    }

    // The form comes first because the driver is constructed from it and members are initialised
    // in the order of declaration.
    Form form;
    InputDriver input;
    ListView* list = nullptr;
};

}  // namespace

// ---- Details layout and painting -------------------------------------------------------------

TEST_F(ListViewTest, DetailsRowsLieUnderTheHeaderAcrossAllColumns) {
    ShowRows(5);
    AddItems(3);
    const int header = list->GetHeaderHeight(), row = list->GetRowHeight();
    EXPECT_GT(header, row);
    // The row is as wide as the columns together, 180, and not as wide as the list. That is why x
    // 185 below hits nothing.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list->GetItemRect(i), Rectangle(0, header + i * row, 180, row));
    EXPECT_EQ(list->GetItemAt(50, header + row + 2), list->GetItems()[1]);
    EXPECT_EQ(list->GetItemAt(50, header - 1), nullptr);   // the header
    EXPECT_EQ(list->GetItemAt(185, header + 2), nullptr);  // beyond the columns
    EXPECT_EQ(list->GetItemAt(50, header + 3 * row + 2), nullptr);
    EXPECT_THROW(list->GetItemRect(3), System::ArgumentOutOfRangeException);
    list->SetHeaderStyle(ColumnHeaderStyle::None);
    // Without a header the rows move up to 0, so positions must be taken from GetItemRect and not
    // from a remembered header height.
    EXPECT_EQ(list->GetItemRect(0).Y, 0);
}

TEST_F(ListViewTest, DetailsPaintsTheHeaderTheCellsAndTheSelection) {
    ShowRows(5);
    AddItems(3);
    // The highlight is checked for a list with the focus, so the focus is set before the picture
    // is taken.
    list->Focus();
    list->GetItems()[1]->SetSelected(true);
    auto bmp = Render(*list);
    const int header = list->GetHeaderHeight(), row = list->GetRowHeight();
    Orva::Test::ExpectPixel(*bmp, 150, 2, Color::FromKnownColor(KnownColor::Control));      // header
    Orva::Test::ExpectPixel(*bmp, 60, header - 1, Color::FromKnownColor(KnownColor::ControlDark));
    Orva::Test::ExpectPixel(*bmp, 95, header + row + 2, Color::FromKnownColor(KnownColor::Highlight));
    Orva::Test::ExpectPixel(*bmp, 105, header + row + 2, Color::FromKnownColor(KnownColor::Window));  // first cell only
    // The right-aligned size cell of row 0 has its text at the right.
    auto inked = [&](int x0, int x1, int y) {
        for (int x = x0; x < x1; ++x)
            for (int dy = 0; dy < row; ++dy)
                if (Orva::Test::ChannelDistance(bmp->GetPixel(x, y + dy), Color::White) > 0) return true;
        return false;
    };
    // The second cell spans x 100 to 180 and row 0 is not selected, so a coloured pixel there is
    // text. Ink at the right with a blank left part proves the alignment.
    EXPECT_TRUE(inked(150, 176, header));
    EXPECT_FALSE(inked(104, 140, header));
    list->SetFullRowSelect(true);
    // The earlier bitmap is a snapshot, so the changed setting shows up only in a new one.
    bmp = Render(*list);
    Orva::Test::ExpectPixel(*bmp, 105, header + row + 2, Color::FromKnownColor(KnownColor::Highlight));
}

// ---- native scroll state -----------------------------------------------------------------------

TEST_F(ListViewTest, TheVerticalBarShowsExactlyWhileTheItemsOverflowWithItsStateInItems) {
    ShowRows(5);
    AddItems(5);
    EXPECT_FALSE(HasStyle(N::WS_VSCROLL));
    list->GetItems().Add("one more");
    EXPECT_TRUE(HasStyle(N::WS_VSCROLL));
    N::SCROLLINFO si = Vertical();
    EXPECT_EQ(si.nMin, 0);
    // The maximum is the last index: six items give 5. With a page of 5 the largest position is 5
    // - 5 + 1 = 1.
    EXPECT_EQ(si.nMax, 5);
    EXPECT_EQ(si.nPage, 5);
    EXPECT_EQ(si.nPos, 0);
    EXPECT_EQ(list->GetClientSize().Width, 200 - SystemInformation::GetVerticalScrollBarWidth());
    // Wider columns bring the horizontal bar, which takes a row.
    EXPECT_FALSE(HasStyle(N::WS_HSCROLL));
    // The columns now need 300 pixels. The new bar lies along the bottom of the client area, so
    // just four whole rows remain and the page shrinks with them.
    list->GetColumns()[1]->SetWidth(200);
    EXPECT_TRUE(HasStyle(N::WS_HSCROLL));
    EXPECT_EQ(Vertical().nPage, 4);
    list->GetItems().RemoveAt(0);
    list->GetItems().RemoveAt(0);
    list->GetColumns()[1]->SetWidth(20);
    // Four items and 120 pixels of columns fit without either bar. The two bars depend on each
    // other, since each takes room from the other's direction, so both have to go together.
    EXPECT_FALSE(HasStyle(N::WS_VSCROLL));
    EXPECT_FALSE(HasStyle(N::WS_HSCROLL));
    // Not scrollable: no bars at all.
    AddItems(20);
    list->SetScrollable(false);
    EXPECT_FALSE(HasStyle(N::WS_VSCROLL));
}

TEST_F(ListViewTest, TopItemIsReadAndWrittenAndFollowsTheNativePosition) {
    ShowRows(5);
    AddItems(20);
    EXPECT_EQ(Top(), 0);
    list->SetTopItem(list->GetItems()[7]);
    EXPECT_EQ(Top(), 7);
    EXPECT_EQ(Vertical().nPos, 7);
    EXPECT_EQ(N::GetScrollPos(list->GetHandle(), N::SB_VERT), 7);
    EXPECT_EQ(list->GetItemRect(7).Y, list->GetHeaderHeight());
    list->SetTopItem(list->GetItems()[19]);  // as far as the range allows
    // Twenty items less a page of five: the last item cannot reach the top, so the list stops at
    // 15.
    EXPECT_EQ(Top(), 15);
    list->SetTopItem(nullptr);
    // Null is accepted and leaves the position as it was, whereas an item of another list is
    // refused with an exception.
    EXPECT_EQ(Top(), 15);
    ListView other;
    ListViewItem* stranger = other.GetItems().Add("x");
    EXPECT_THROW(list->SetTopItem(stranger), System::ArgumentException);
    // Inserting above the top keeps the same item at the top.
    list->GetItems().Insert(0, std::make_unique<ListViewItem>("new"));
    // The list holds on to the item and not to the index: "Item 15" now has index 16 and is still
    // on top.
    EXPECT_EQ(list->GetTopItem()->GetText(), "Item 15");
    for (View v : {View::LargeIcon, View::SmallIcon, View::Tile}) {
        list->SetView(v);
        EXPECT_THROW(list->GetTopItem(), System::InvalidOperationException);
        EXPECT_THROW(list->SetTopItem(list->GetItems()[0]), System::InvalidOperationException);
    }
}

TEST_F(ListViewTest, ScrollMessagesTakeEveryCommandInItems) {
    ShowRows(5);
    AddItems(20);
    struct Step {
        int code, position, expected;
    };
    // Unlike a table of separate cases, these steps form a chain, each starting where the last one
    // ended: 0, 1, 1 + 5 = 6, 5, 12, 12 - 5 = 7, then 30 cut to 15. SB_ENDSCROLL leaves 15, and a
    // line up at 0 stays at 0.
    const Step steps[] = {
        {N::SB_LINEDOWN, 0, 1}, {N::SB_PAGEDOWN, 0, 6},       {N::SB_LINEUP, 0, 5},  {N::SB_THUMBTRACK, 12, 12},
        {N::SB_PAGEUP, 0, 7},   {N::SB_THUMBPOSITION, 30, 15}, {N::SB_ENDSCROLL, 0, 15}, {N::SB_TOP, 0, 0},
        {N::SB_LINEUP, 0, 0},   {N::SB_BOTTOM, 0, 15},
    };
    for (const Step& s : steps) {
        Scroll(s.code, s.position);
        EXPECT_EQ(Top(), s.expected) << s.code;
        EXPECT_EQ(Vertical().nPos, s.expected);
    }
    // A posted thumb message moves the list when the loop delivers it.
    N::PostMessage(list->GetHandle(), N::WM_VSCROLL, N::SB_THUMBPOSITION + 65536 * 4, 0);
    EXPECT_EQ(Top(), 15);
    // A posted message waits in the queue, unlike the sent ones above, so the top stays at 15
    // until the messages are pumped.
    Pump();
    EXPECT_EQ(Top(), 4);
}

TEST_F(ListViewTest, TheWheelScrollsFirstThenRaisesMouseWheel) {
    ShowRows(5);
    AddItems(20);
    list->Focus();  // the wheel goes to the focused control
    std::vector<int> seen;
    // Notes the top item from inside the event. The recorded values 3, 9, 6 equal the final
    // positions, so the scrolling was finished when the handler ran.
    list->MouseWheel += [&] { seen.push_back(Top()); };
    input.MoveTo(RowPoint(0));
    input.Wheel(-1);
    EXPECT_EQ(Top(), 3);
    input.Wheel(-2);
    EXPECT_EQ(Top(), 9);
    input.Wheel(1);
    EXPECT_EQ(Top(), 6);
    EXPECT_EQ(seen, (std::vector<int>{3, 9, 6}));
}

// ---- selection ---------------------------------------------------------------------------------

TEST_F(ListViewTest, ClicksSelectWithCtrlAndShiftAndReportEachChange) {
    ShowRows(8);
    AddItems(10);
    // Both events write to one log, so their order relative to each other is checked as well as
    // their number.
    std::vector<std::string> log;
    list->ItemSelectionChanged += [&](ListViewItemSelectionChangedEventArgs& e) {
        log.push_back(std::to_string(e.GetItemIndex()) + (e.GetIsSelected() ? "+" : "-"));
    };
    list->SelectedIndexChanged += [&] { log.push_back("changed"); };
    input.Click(RowPoint(2));
    EXPECT_EQ(list->GetSelectedIndices(), (std::vector<int>{2}));
    EXPECT_TRUE(list->GetFocused());
    EXPECT_EQ(list->GetFocusedItem(), list->GetItems()[2]);
    input.KeyDown(Keys::ControlKey);
    input.Click(RowPoint(4));
    input.KeyUp(Keys::ControlKey);
    EXPECT_EQ(list->GetSelectedIndices(), (std::vector<int>{2, 4}));
    input.KeyDown(Keys::ShiftKey);
    input.Click(RowPoint(6));
    input.KeyUp(Keys::ShiftKey);
    EXPECT_EQ(list->GetSelectedIndices(), (std::vector<int>{4, 5, 6}));
    // The Shift click runs from item 4, the last one clicked, to 6: item 2 is dropped, 5 and 6 are
    // added, and 4 is silent because its state does not change. However many items a click
    // affects, a single "changed" follows them.
    EXPECT_EQ(log, (std::vector<std::string>{"2+", "changed", "4+", "changed", "2-", "5+", "6+", "changed"}));
    // The second cell is no hit without FullRowSelect: the selection clears.
    input.Click(RowPoint(1, 150));
    EXPECT_TRUE(list->GetSelectedIndices().empty());
    list->SetFullRowSelect(true);
    input.Click(RowPoint(1, 150));
    EXPECT_EQ(list->GetSelectedIndices(), (std::vector<int>{1}));
    // One item at a time without MultiSelect.
    list->SetMultiSelect(false);
    list->GetItems()[3]->SetSelected(true);
    // Selecting item 3 from code also has to drop item 1, so the limit holds for more than mouse
    // input.
    EXPECT_EQ(list->GetSelectedIndices(), (std::vector<int>{3}));
}

TEST_F(ListViewTest, KeysMoveTheFocusedItemSelectItAndKeepItInView) {
    ShowRows(5);
    AddItems(20);
    input.Click(RowPoint(0));
    struct Step {
        Keys key;
        int focused, top;
    };
    // PageDown first goes to the last visible row (4), then on by four, which puts item 4 on top.
    // End shows 15 to 19, so Up to 18 scrolls nothing, and PageUp stops at the first visible row,
    // 15.
    const Step steps[] = {
        {Keys::Down, 1, 0}, {Keys::PageDown, 4, 0}, {Keys::PageDown, 8, 4}, {Keys::End, 19, 15},
        {Keys::Up, 18, 15}, {Keys::PageUp, 15, 15}, {Keys::Home, 0, 0},
    };
    for (const Step& s : steps) {
        input.PressKey(s.key);
        EXPECT_EQ(list->GetFocusedItem()->GetIndex(), s.focused) << static_cast<int>(s.key);
        EXPECT_EQ(list->GetSelectedIndices(), (std::vector<int>{s.focused}));
        EXPECT_EQ(Top(), s.top);
    }
    input.PressKey(Keys::Down | Keys::Shift);
    input.PressKey(Keys::Down | Keys::Shift);
    // Home left both the focus and the start of the range at 0, so two steps with Shift cover 0 to
    // 2.
    EXPECT_EQ(list->GetSelectedIndices(), (std::vector<int>{0, 1, 2}));
    input.PressKey(Keys::Down | Keys::Control);  // the focus alone
    EXPECT_EQ(list->GetFocusedItem()->GetIndex(), 3);
    EXPECT_EQ(list->GetSelectedIndices(), (std::vector<int>{0, 1, 2}));
    input.PressKey(Keys::A | Keys::Control);
    EXPECT_EQ(list->GetSelectedIndices().size(), 20u);
}

TEST_F(ListViewTest, ClickingAHeaderRaisesColumnClickWhenClickable) {
    ShowRows(5);
    std::vector<int> clicked;
    list->ColumnClick += [&](ColumnClickEventArgs& e) { clicked.push_back(e.GetColumn()); };
    // x 130 falls in the second column and y 3 in the header, so the reported column index is 1.
    // No items are needed for this.
    const Point header(list->GetLeft() + 130, list->GetTop() + 3);
    input.Click(header);
    list->SetHeaderStyle(ColumnHeaderStyle::Nonclickable);
    input.Click(header);
    // One entry after two clicks: the second came after the switch to Nonclickable and must raise
    // nothing.
    EXPECT_EQ(clicked, (std::vector<int>{1}));
}

// ---- the other views ------------------------------------------------------------------------------

TEST_F(ListViewTest, OtherViewsLayCellsOutPlainlyAndScrollInPixels) {
    list->SetBounds(10, 20, 175, 150);
    AddItems(9);
    list->SetView(View::LargeIcon);
    // 75-pixel cells, two to a row of the list (158 pixels beside its bar),
    // row by row.
    const Rectangle first = list->GetItemRect(0);
    EXPECT_EQ(first.Width, 75);
    EXPECT_EQ(list->GetItemRect(1), Rectangle(75, 0, 75, first.Height));
    EXPECT_EQ(list->GetItemRect(2), Rectangle(0, first.Height, 75, first.Height));
    EXPECT_EQ(list->GetItemAt(80, first.Height + 5), list->GetItems()[3]);
    EXPECT_TRUE(HasStyle(N::WS_VSCROLL));  // five rows do not fit
    // Nine items at two to a row make five rows. The range is in pixels and starts at 0, so its
    // maximum is the last pixel and not the height.
    EXPECT_EQ(Vertical().nMax, 5 * first.Height - 1);
    Scroll(N::SB_LINEDOWN);
    // One line is a whole row of cells here, although the position is counted in pixels.
    EXPECT_EQ(list->GetItemRect(0).Y, -first.Height);
    input.Click(Point(list->GetLeft() + 100, list->GetTop() + 5));  // item 1, now at the top
    // The click is in the second column, and the first visible row is now row 1: 1 * 2 + 1 = 3.
    EXPECT_EQ(list->GetSelectedIndices(), (std::vector<int>{3}));
    input.PressKey(Keys::Left);
    EXPECT_EQ(list->GetSelectedIndices(), (std::vector<int>{2}));
    input.PressKey(Keys::Down);
    // Left moves by one item, from 3 to 2; Down moves by a row of two, from 2 to 4.
    EXPECT_EQ(list->GetSelectedIndices(), (std::vector<int>{4}));

    // List: columns top to bottom, scrolled sideways.
    list->SetView(View::List);
    const Rectangle cell = list->GetItemRect(0);
    // Whole cells only: the division drops a partly visible cell at the bottom, and the next item
    // starts a new column.
    const int perColumn = list->GetClientSize().Height / cell.Height;
    EXPECT_EQ(list->GetItemRect(1), Rectangle(0, cell.Height, cell.Width, cell.Height));
    EXPECT_EQ(list->GetItemRect(perColumn).X, cell.Width);
    EXPECT_EQ(list->GetTopItem(), list->GetItems()[0]);
    EXPECT_FALSE(HasStyle(N::WS_VSCROLL));
    AddItems(30);
    EXPECT_TRUE(HasStyle(N::WS_HSCROLL));
    // Worked out again because the horizontal bar has lowered the client height, so fewer items
    // may fit in a column than before.
    const int shorter = list->GetClientSize().Height / cell.Height;  // under the bar
    EXPECT_EQ(list->GetItemRect(shorter).X, list->GetItemRect(0).Width);  // "Item 10" is wider
    // The second item of the third column is asked for, but this view scrolls by whole columns, so
    // the first item of that column is reported as the top.
    list->SetTopItem(list->GetItems()[shorter * 2 + 1]);  // its column comes first
    EXPECT_EQ(list->GetItemRect(shorter * 2).X, 0);
    EXPECT_EQ(list->GetTopItem(), list->GetItems()[shorter * 2]);
}

TEST_F(ListViewTest, DraggingAHeaderEdgeResizesItsColumnAndActivationFollowsDoubleClickAndEnter) {
    ShowRows(5);
    AddItems(8);
    const int y = list->GetTop() + 3;
    const int edge = list->GetLeft() + 100;  // the first column's right edge
    // Two pixels past the edge must still grab it; the exact border need not be hit.
    input.MoveTo(edge + 2, y);
    input.Press();
    input.MoveTo(edge + 30, y);
    input.MoveTo(edge + 42, y);
    input.Release();
    // The change is measured from the point of the press: 42 - 2 = 40, so 100 becomes 140 and the
    // small offset of the grab does not slip into the width.
    EXPECT_EQ(list->GetColumns()[0]->GetWidth(), 140);
    EXPECT_EQ(list->GetItemRect(0).Width, 140 + 80);
    input.MoveTo(edge + 100, y);  // the pointer alone changes nothing
    EXPECT_EQ(list->GetColumns()[0]->GetWidth(), 140);

    int activated = 0;
    list->ItemActivate += [&] { ++activated; };
    // Moves the clock on so that the earlier press on the header cannot count towards the double
    // click.
    Application::AdvanceTime(1000);
    input.DoubleClick(RowPoint(3));
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(list->GetSelectedIndices(), (std::vector<int>{3}));
    input.PressKey(Keys::Return);
    // Enter acts on the item that the double click has left focused, which adds one more
    // activation.
    EXPECT_EQ(activated, 2);
}
