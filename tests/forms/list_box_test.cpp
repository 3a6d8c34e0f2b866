// The platform list box and checked list box: items, native scroll state
// in rows and pixels, the SB_ commands, the wheel, the native bar under the
// mouse, selection by mouse and keys in every mode, painting (and owner
// drawing), integral height, check boxes, and the registered properties.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/componentmodel/TypeDescriptor.h"
#include "platform/forms/CheckedListBox.h"
#include "platform/forms/InputDriver.h"
#include "platform/forms/ListBox.h"
#include "platform/native/NativeConstants.h"
#include "platform/native/User32.h"
#include "platform/system/Exception.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace System::Windows::Forms;
namespace N = System::Native;
using System::Drawing::Color;
using System::Drawing::KnownColor;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;

namespace {

// A list at (10, 10), 120 x 100 with a 2-pixel sunken edge and rows of 16:
// its client area is 96 high, six rows.
template <class List>
class ListFixture : public Orva::Test::FormsFixture {
protected:
    // Integral height is switched off before the bounds are set, so a height given by a test stays
    // as it is. The window is shown and its messages are pumped last, so that every test starts
    // with a live handle and a settled list.
    ListFixture() : input(form) {
        form.SetClientSize(Size(300, 300));
        list = form.Controls().Add(std::make_unique<List>());
        list->SetIntegralHeight(false);
        list->SetItemHeight(16);
        list->SetBounds(10, 10, 120, 100);
        list->SelectedIndexChanged += [this] { ++selectionChanges; };
        form.Show();
        Pump();
    }
    // The number in the text equals the index only when the list was empty before; tests rely on
    // that when they expect "item 2" at index 2.
    void Fill(int count, const std::string& prefix = "item ") {
        for (int i = 0; i < count; ++i) list->Items().Add(prefix + std::to_string(i));
        Pump();
    }
    std::int32_t Style() { return N::GetWindowLong(list->GetHandle(), N::GWL_STYLE); }
    // GetScrollInfo fills just the fields named in fMask, so the mask has to be set before the
    // call.
    N::SCROLLINFO Info(int bar) {
        N::SCROLLINFO si;
        si.fMask = N::SIF_ALL;
        N::GetScrollInfo(list->GetHandle(), bar, si);
        return si;
    }
    // The command goes in the low word and the thumb position in the high word. SendMessage
    // returns after the list has handled the message, so callers can check the result without
    // pumping.
    void Send(int msg, int code, int pos = 0) {
        N::SendMessage(list->GetHandle(), msg, N::MAKEWPARAM(code, pos), 0);
    }
    // The centre of a row of the list, in form coordinates.
    Point Row(int visibleRow, int x = 40) { return Point(10 + 2 + x, 10 + 2 + visibleRow * 16 + 8); }

    // The form must be declared before the driver, because members are initialised in this order
    // and the driver is built from the form. The form owns the list; the pointer is for access
    // only.
    Form form;
    InputDriver input;
    List* list = nullptr;
    // Counts from construction on and is not reset, so a test that has already changed the
    // selection compares against a saved value.
    int selectionChanges = 0;
};

using ListBoxTest = ListFixture<ListBox>;
using CheckedListBoxTest = ListFixture<CheckedListBox>;

TEST_F(ListBoxTest, TheVerticalBarCountsRowsAndShowsExactlyWhileTheItemsOverflow) {
    Fill(6);
    EXPECT_EQ(list->GetVisibleRowCount(), 6);
    EXPECT_EQ(Style() & N::WS_VSCROLL, 0);
    EXPECT_EQ(list->GetClientSize(), Size(116, 96));
    list->Items().Add("item 6");
    EXPECT_NE(Style() & N::WS_VSCROLL, 0);
    // The bar takes its 17 pixels from the width alone, so the number of visible rows stays at
    // six.
    EXPECT_EQ(list->GetClientSize(), Size(116 - 17, 96));
    N::SCROLLINFO si = Info(N::SB_VERT);
    EXPECT_EQ(si.nMin, 0);
    // The native maximum is the last index, not the count. The largest position is therefore nMax
    // - nPage + 1 = 6 - 6 + 1 = 1, which is where the request for 5 below ends up.
    EXPECT_EQ(si.nMax, 6);
    EXPECT_EQ(si.nPage, 6u);
    EXPECT_EQ(si.nPos, 0);
    list->SetTopIndex(5);
    EXPECT_EQ(list->GetTopIndex(), 1);  // clamped to the last full page
    EXPECT_EQ(Info(N::SB_VERT).nPos, 1);
    list->Items().RemoveAt(0);
    EXPECT_EQ(Style() & N::WS_VSCROLL, 0);
    // With six items left the bar goes, so the top must return from 1 to 0; otherwise the first
    // row would be hidden with no bar to reach it.
    EXPECT_EQ(list->GetTopIndex(), 0);
    // Six items remain, with indices 0 to 5, so 6 is just past the end.
    EXPECT_THROW(list->Items().RemoveAt(6), System::ArgumentOutOfRangeException);
    EXPECT_THROW(list->SetItemHeight(0), System::ArgumentOutOfRangeException);
}

TEST_F(ListBoxTest, ScrollMessagesTakeEveryCommand) {
    Fill(30);  // the last full page starts at 24
    struct Case {
        int code;
        int pos;
        int expected;
    };
    // All results start from row 10 with a page of six: a line gives 9 or 11, a page 4 or 16. A
    // thumb position is taken as it is but limited to 24, and the end of scrolling moves nothing.
    const Case cases[] = {
        {N::SB_LINEUP, 0, 9},         {N::SB_LINEDOWN, 0, 11},     {N::SB_PAGEUP, 0, 4},
        {N::SB_PAGEDOWN, 0, 16},      {N::SB_THUMBPOSITION, 20, 20}, {N::SB_THUMBTRACK, 7, 7},
        {N::SB_TOP, 0, 0},            {N::SB_BOTTOM, 0, 24},       {N::SB_ENDSCROLL, 0, 10},
        {N::SB_THUMBPOSITION, 99, 24},
    };
    for (const Case& c : cases) {
        // Back to 10 before each command, which keeps the cases independent of their order.
        list->SetTopIndex(10);
        Send(N::WM_VSCROLL, c.code, c.pos);
        EXPECT_EQ(list->GetTopIndex(), c.expected) << "command " << c.code;
        // The native bar is checked beside the list's own index, so the two cannot drift apart
        // unnoticed.
        EXPECT_EQ(Info(N::SB_VERT).nPos, c.expected) << "command " << c.code;
    }
}

TEST_F(ListBoxTest, TheWheelScrollsThreeRowsANotchBeforeMouseWheelIsRaised) {
    Fill(30);
    int seen = -1;
    // Records the top row as a handler sees it: 3 shows that the list has scrolled before the
    // event is raised.
    list->MouseWheel += [&](MouseEventArgs&) { seen = list->GetTopIndex(); };
    list->Focus();
    input.Wheel(-1);
    EXPECT_EQ(list->GetTopIndex(), 3);
    EXPECT_EQ(seen, 3);
    input.Wheel(-2);
    EXPECT_EQ(list->GetTopIndex(), 9);
    // A notch is 120 units. The first 60 is kept and moves nothing; the second completes the notch
    // and scrolls back three rows, from 9 to 6.
    input.WheelDelta(60);
    EXPECT_EQ(list->GetTopIndex(), 9);  // half a notch waits for the other half
    input.WheelDelta(60);
    EXPECT_EQ(list->GetTopIndex(), 6);
}

TEST_F(ListBoxTest, TheHorizontalBarCountsPixelsOfTheWidestItem) {
    Fill(3);
    list->Items().Add(std::string(60, 'W'));
    EXPECT_EQ(Style() & N::WS_HSCROLL, 0);  // off until asked for
    list->SetHorizontalScrollbar(true);
    EXPECT_NE(Style() & N::WS_HSCROLL, 0);
    N::SCROLLINFO si = Info(N::SB_HORZ);
    EXPECT_EQ(si.nMin, 0);
    EXPECT_GT(si.nMax, 300);
    // The unit is the pixel here, so a page is the client width, where the vertical bar has a page
    // in rows.
    EXPECT_EQ(static_cast<int>(si.nPage), list->GetClientSize().Width);
    Send(N::WM_HSCROLL, N::SB_LINERIGHT);
    EXPECT_GT(list->GetHorizontalOffset(), 0);
    Send(N::WM_HSCROLL, N::SB_RIGHT);
    // nMax + 1 is the full content width; taking off one page gives the offset at which the right
    // end of the widest item is just in view.
    EXPECT_EQ(list->GetHorizontalOffset(), si.nMax + 1 - static_cast<int>(si.nPage));
    Send(N::WM_HSCROLL, N::SB_THUMBPOSITION, 40);
    EXPECT_EQ(list->GetHorizontalOffset(), 40);
    EXPECT_EQ(Info(N::SB_HORZ).nPos, 40);
    // Without the wide item nothing overflows and the bar goes.
    list->Items().RemoveAt(3);
    EXPECT_EQ(Style() & N::WS_HSCROLL, 0);
    EXPECT_EQ(list->GetHorizontalOffset(), 0);
}

TEST_F(ListBoxTest, TheNativeBarInTheEdgeTakesArrowAndTrackClicks) {
    Fill(30);
    const Rectangle bar = list->GetScrollBarRectangle(N::SB_VERT);
    // Stops the test here, since with an empty rectangle the clicks below would be aimed at the
    // wrong place.
    ASSERT_FALSE(bar.IsEmpty());
    // The bar's rectangle is relative to the list's window; the 10 is the list's position in the
    // form, which is what the driver expects.
    const int x = 10 + bar.X + bar.Width / 2;
    // Four pixels above the lower end lies the down arrow, which moves one row.
    input.Click(Point(x, 10 + bar.GetBottom() - 4));
    EXPECT_EQ(list->GetTopIndex(), 1);
    // Going up another 17 pixels passes the arrow button and lands in the track, which moves a
    // page of six: 1 + 6 = 7.
    input.Click(Point(x, 10 + bar.GetBottom() - 17 - 4));  // the track under the thumb
    EXPECT_EQ(list->GetTopIndex(), 7);
    auto shot = Render(*list);
    // The rendered picture includes the non-client edge, so the bar's coordinates can be used in
    // it without an offset.
    Orva::Test::ExpectPixel(*shot, bar.X + bar.Width / 2, bar.Y + 2, Color::FromArgb(240, 240, 240));
}

TEST_F(ListBoxTest, MouseAndKeysSelectInSingleMode) {
    Fill(30);
    input.Click(Row(2));
    EXPECT_EQ(list->GetSelectedIndex(), 2);
    EXPECT_EQ(list->GetSelectedItem(), "item 2");
    EXPECT_EQ(selectionChanges, 1);
    // The click has to bring the focus as well, or the key presses that follow would not reach the
    // list.
    EXPECT_TRUE(list->GetFocused());
    input.PressKey(Keys::Down);
    EXPECT_EQ(list->GetSelectedIndex(), 3);
    input.PressKey(Keys::End);
    EXPECT_EQ(list->GetSelectedIndex(), 29);
    // 30 items less a page of six: row 24 on top puts item 29 on the last visible row.
    EXPECT_EQ(list->GetTopIndex(), 24);  // the selection is kept in view
    input.PressKey(Keys::Home);
    EXPECT_EQ(list->GetSelectedIndex(), 0);
    EXPECT_EQ(list->GetTopIndex(), 0);
    input.PressKey(Keys::PageDown);
    EXPECT_EQ(list->GetSelectedIndex(), 5);  // the last row on the page first
    input.PressKey(Keys::PageDown);
    EXPECT_EQ(list->GetSelectedIndex(), 10);
    // The second press moves on by five rows and not six, from 5 to 10, and scrolls just far
    // enough to show item 10 at the bottom: 10 - 5 = 5.
    EXPECT_EQ(list->GetTopIndex(), 5);
    input.PressKey(Keys::Up);
    EXPECT_EQ(list->GetSelectedIndex(), 9);
    EXPECT_EQ(list->GetSelectedIndices(), std::vector<int>{9});
    // A press below the last item selects nothing new.
    list->Items().Clear();
    EXPECT_EQ(list->GetSelectedIndex(), -1);
    input.Click(Row(2));
    EXPECT_EQ(list->GetSelectedIndex(), -1);
}

TEST_F(ListBoxTest, MultiExtendedTakesRangesWithShiftAndTogglesWithControl) {
    Fill(10);
    list->SetSelectionMode(SelectionMode::MultiExtended);
    input.Click(Row(1));
    // Shift is held down as a key of its own around the click, because the list has to see the
    // modifier while the mouse is pressed.
    input.KeyDown(Keys::ShiftKey);
    input.Click(Row(4));
    input.KeyUp(Keys::ShiftKey);
    EXPECT_EQ(list->GetSelectedIndices(), (std::vector<int>{1, 2, 3, 4}));
    input.KeyDown(Keys::ControlKey);
    input.Click(Row(2));
    input.Click(Row(5));
    input.KeyUp(Keys::ControlKey);
    // Control takes 2 out of the range and adds 5 without touching the rest. The last of these
    // clicks also moves the anchor to 5.
    EXPECT_EQ(list->GetSelectedIndices(), (std::vector<int>{1, 3, 4, 5}));
    input.PressKey(Keys::Down | Keys::Shift);  // a range from the anchor (5) to 6
    // Shift without Control replaces the selection by the range from the anchor, so 1, 3 and 4
    // drop out.
    EXPECT_EQ(list->GetSelectedIndices(), (std::vector<int>{5, 6}));
    EXPECT_EQ(list->GetTopIndex(), 1);
    // Item 6 had scrolled the list by one row; at the top again, Row(0) stands for item 0.
    list->SetTopIndex(0);
    input.Click(Row(0));
    EXPECT_EQ(list->GetSelectedIndices(), std::vector<int>{0});
    // MultiSimple: every click toggles.
    list->SetSelectionMode(SelectionMode::MultiSimple);
    input.Click(Row(3));
    input.Click(Row(5));
    // Item 0 is still selected from the previous mode, so it appears beside the two new ones.
    EXPECT_EQ(list->GetSelectedIndices(), (std::vector<int>{0, 3, 5}));
    input.Click(Row(3));
    EXPECT_EQ(list->GetSelectedIndices(), (std::vector<int>{0, 5}));
    list->SetSelectionMode(SelectionMode::None);
    // Switching to None drops the selection, and setting an index in that mode is an error and not
    // a silent no-op.
    EXPECT_TRUE(list->GetSelectedIndices().empty());
    EXPECT_THROW(list->SetSelectedIndex(1), System::ArgumentException);
}

TEST_F(ListBoxTest, SelectionAndCheckStateTravelWithTheirItems) {
    Fill(5);
    list->SetSelectedIndex(2);
    list->Items().Insert(0, "first");
    // The selection belongs to the item, so an insertion before it shifts the index from 2 to 3
    // while the item stays the same.
    EXPECT_EQ(list->GetSelectedIndex(), 3);
    list->Items().SetItem(3, "renamed");
    EXPECT_EQ(list->GetSelectedItem(), "renamed");
    // Saved at this point because the steps above may have raised events too; removing the
    // selected item must add exactly one.
    const int before = selectionChanges;
    list->Items().Remove("renamed");
    EXPECT_EQ(list->GetSelectedIndex(), -1);
    EXPECT_EQ(selectionChanges, before + 1);
    EXPECT_THROW(list->Items().Insert(99, "x"), System::ArgumentOutOfRangeException);
}

TEST_F(ListBoxTest, RowsArePaintedWithTheSelectionHighlightAndOwnerDrawnOnRequest) {
    Fill(10);
    list->SetSelectedIndex(1);
    auto shot = Render(*list);
    // Row 1 lies at y 18 .. 33 of the window; the text starts 2 px in.
    Orva::Test::ExpectPixel(*shot, 90, 26, Color::FromKnownColor(KnownColor::Highlight));
    Orva::Test::ExpectPixel(*shot, 90, 10, Color::FromKnownColor(KnownColor::Window));
    std::vector<int> drawn;
    list->SetDrawMode(DrawMode::OwnerDrawFixed);
    list->DrawItem += [&](DrawItemEventArgs& e) {
        drawn.push_back(e.GetIndex());
        EXPECT_EQ(e.GetBounds().Height, 16);
        // Item 1 is still the selected one after scrolling, so each of the rows 3 to 8 has to be
        // reported as not selected.
        EXPECT_EQ(HasFlag(e.GetState(), DrawItemState::Selected), e.GetIndex() == 1);
        e.DrawBackground();
    };
    list->SetTopIndex(3);
    Render(*list);
    EXPECT_EQ(drawn, (std::vector<int>{3, 4, 5, 6, 7, 8}));  // only the rows shown
}

TEST_F(ListBoxTest, IntegralHeightShortensTheListToWholeRows) {
    list->SetIntegralHeight(true);
    list->SetHeight(109);  // a client area of 105: six rows and 9 px
    // The six whole rows and the edge together: 6 * 16 + 4 = 100. The nine spare pixels are
    // dropped.
    EXPECT_EQ(list->GetHeight(), 100);
    list->SetIntegralHeight(false);
    list->SetHeight(109);
    EXPECT_EQ(list->GetHeight(), 109);
}

TEST_F(ListBoxTest, ThePropertiesAreRegistered) {
    auto props = System::ComponentModel::TypeDescriptor::GetProperties(*list);
    for (const char* name : {"ItemHeight", "SelectionMode", "HorizontalScrollbar", "IntegralHeight", "BorderStyle",
                             "DrawMode", "TopIndex", "SelectedIndex"})
        EXPECT_NE(props[name], nullptr) << name;
    EXPECT_EQ(System::AnyCast<bool>(props["HorizontalScrollbar"]->GetDefaultValue()), false);
    EXPECT_EQ(System::AnyCast<BorderStyle>(props["BorderStyle"]->GetDefaultValue()), BorderStyle::Fixed3D);
    EXPECT_FALSE(props["TopIndex"]->IsBrowsable());
}

TEST_F(CheckedListBoxTest, ClicksOnTheBoxOrTheSelectedItemAndSpaceToggleTheCheck) {
    Fill(8);
    std::vector<int> checks;
    list->ItemCheck += [&](ItemCheckEventArgs& e) {
        checks.push_back(e.GetIndex());
        // The event must announce a real change, with a new value that differs from the present
        // one.
        EXPECT_NE(e.GetNewValue(), e.GetCurrentValue());
    };
    input.Click(Row(2, 8));  // on the box
    EXPECT_TRUE(list->GetItemChecked(2));
    EXPECT_EQ(list->GetSelectedIndex(), 2);
    input.Click(Row(3));  // on the text of another item: selects only
    EXPECT_FALSE(list->GetItemChecked(3));
    // Lets time pass so that the two clicks on one row are not joined into a double click.
    Application::AdvanceTime(1000);
    input.Click(Row(3));  // again, now that it is selected
    EXPECT_TRUE(list->GetItemChecked(3));
    input.PressKey(Keys::Space, " ");
    EXPECT_FALSE(list->GetItemChecked(3));
    // One entry for each toggle: the box, the second click on row 3, and Space. The click that
    // merely selected row 3 leaves none.
    EXPECT_EQ(checks, (std::vector<int>{2, 3, 3}));
    EXPECT_EQ(list->GetCheckedIndices(), std::vector<int>{2});
    // A handler may change the new state; the state moves with its item.
    list->ItemCheck += [](ItemCheckEventArgs& e) { e.SetNewValue(CheckState::Indeterminate); };
    list->SetItemChecked(5, true);
    EXPECT_EQ(list->GetItemCheckState(5), CheckState::Indeterminate);
    list->Items().Insert(0, "new");
    // The insertion at 0 moves the state from 5 to 6, and the check mark of item 2 to item 3.
    EXPECT_EQ(list->GetItemCheckState(6), CheckState::Indeterminate);
    EXPECT_TRUE(list->GetItemChecked(3));
    EXPECT_THROW(list->SetSelectionMode(SelectionMode::MultiSimple), System::ArgumentException);
    // The box is drawn at the start of its row: an indeterminate one filled.
    list->SetItemCheckState(1, CheckState::Indeterminate);
    auto shot = Render(*list);
    // x is the 2-pixel edge, a 2-pixel gap and six pixels into the box; y is the middle of row 1.
    // Row 0 holds the newly inserted, unchecked item, so the same spot there shows the plain
    // window colour.
    Orva::Test::ExpectPixel(*shot, 2 + 2 + 6, 2 + 1 * 16 + 8, Color::FromKnownColor(KnownColor::ControlDark));
    Orva::Test::ExpectPixel(*shot, 2 + 2 + 6, 2 + 0 * 16 + 8, Color::FromKnownColor(KnownColor::Window));
}

}  // namespace
