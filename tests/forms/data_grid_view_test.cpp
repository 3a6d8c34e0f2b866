// The platform data grid: its own bars in step with the content, scrolling
// by rows and pixels, painting of the rows in view, the current cell and
// selection by mouse and keys, deleting rows, the wheel, and the counting
// index behind the visible-row queries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/KnownColor.h"
#include "platform/forms/Cursor.h"
#include "platform/forms/DataGridView.h"
#include "platform/forms/Detail/VisibilityIndex.h"
#include "platform/forms/Form.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/InputDriver.h"
#include "platform/forms/VScrollBar.h"
#include "platform/system/Exception.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace System::Windows::Forms;
using System::Drawing::Color;
using System::Drawing::KnownColor;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using Orva::Test::ExpectPixel;

namespace {

// A grid at (10, 10), 240 x 150 with a 1-pixel border: client 238 x 148,
// three columns of 100, row headers 41 wide, column headers 23 high, rows
// 22 high, bars 17 thick.
class GridTest : public Orva::Test::FormsFixture {
protected:
    GridTest() : input(form) {
        form.SetClientSize(Size(400, 300));
        grid = form.Controls().Add(std::make_unique<DataGridView>());
        grid->SetBounds(10, 10, 240, 150);
        for (const char* name : {"A", "B", "C"}) grid->Columns().Add(name, std::string("Col ") + name);
        form.Show();
        Pump();
    }
    void AddRows(int n) {
        for (int i = 0; i < n; ++i) grid->Rows().Add("r" + std::to_string(i), i, std::string("x"));
    }
    // Form coordinates of a point in the grid's client area.
    static Point At(int x, int y) { return {10 + 1 + x, 10 + 1 + y}; }
    // A client point inside the cell, near its left edge.
    Point CellPoint(int column, int row) const {
        const Rectangle r = grid->GetCellDisplayRectangle(column, row);
        return {r.X + 10, r.Y + r.Height / 2};
    }

    Form form;
    InputDriver input;
    DataGridView* grid = nullptr;
};

}  // namespace

// ---- own bars and layout ----------------------------------------------------------------

TEST_F(GridTest, OwnBarsAreChildControlsInStepWithTheContent) {
    HScrollBar& h = grid->GetHorizontalScrollBar();
    VScrollBar& v = grid->GetVerticalScrollBar();
    EXPECT_EQ(grid->Controls().GetChildIndex(&h, false) >= 0, true);
    EXPECT_EQ(grid->Controls().GetChildIndex(&v, false) >= 0, true);
    int vChanges = 0;
    v.VisibleChanged += [&] { ++vChanges; };

    // Three columns of 100 do not fit 197 pixels: only the horizontal bar.
    EXPECT_FALSE(v.GetVisibleCore());
    EXPECT_FALSE(v.GetEnabled());
    EXPECT_TRUE(h.GetVisibleCore());
    EXPECT_EQ(h.GetBounds(), Rectangle(0, 131, 238, 17));
    EXPECT_EQ(h.GetMaximum(), 299);
    EXPECT_EQ(h.GetLargeChange(), 197);

    AddRows(100);
    EXPECT_EQ(vChanges, 1);
    EXPECT_TRUE(v.GetVisibleCore());
    EXPECT_TRUE(v.GetEnabled());
    EXPECT_EQ(v.GetBounds(), Rectangle(221, 0, 17, 131));
    EXPECT_EQ(h.GetBounds(), Rectangle(0, 131, 221, 17));
    EXPECT_EQ(v.GetMinimum(), 0);
    EXPECT_EQ(v.GetMaximum(), 99);
    EXPECT_EQ(v.GetLargeChange(), 4);  // 108 / 22 whole rows
    EXPECT_EQ(h.GetLargeChange(), 180);
    EXPECT_EQ(grid->GetDataArea(), Rectangle(41, 23, 180, 108));
    EXPECT_EQ(grid->DisplayedRowCount(false), 4);
    EXPECT_EQ(grid->DisplayedRowCount(true), 5);

    // Hiding rows shrinks the range; narrowing the columns drops the bar.
    for (int i = 0; i < 96; ++i) grid->Rows()[i].SetVisible(false);
    EXPECT_FALSE(v.GetVisibleCore());
    EXPECT_EQ(vChanges, 2);
    for (int c = 0; c < 3; ++c) grid->Columns()[c].SetWidth(50);
    EXPECT_FALSE(h.GetVisibleCore());

    grid->SetScrollBars(ScrollBars::None);
    for (int i = 0; i < 96; ++i) grid->Rows()[i].SetVisible(true);
    EXPECT_FALSE(v.GetVisibleCore());
}

TEST_F(GridTest, BorderStyleChangesTheClientAreaAndRaisesItsEvent) {
    int changes = 0;
    grid->BorderStyleChanged += [&] { ++changes; };
    grid->SetBorderStyle(BorderStyle::None);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(grid->GetClientSize(), Size(240, 150));
    EXPECT_EQ(grid->GetHorizontalScrollBar().GetBounds(), Rectangle(0, 133, 240, 17));
    grid->SetBorderStyle(BorderStyle::None);
    EXPECT_EQ(changes, 1);
    grid->SetBorderStyle(BorderStyle::Fixed3D);
    EXPECT_EQ(grid->GetClientSize(), Size(236, 146));
    EXPECT_THROW(grid->SetBorderStyle(static_cast<BorderStyle>(7)), System::ArgumentOutOfRangeException);
    EXPECT_EQ(changes, 2);
}

// ---- scrolling ----------------------------------------------------------------------------

TEST_F(GridTest, FirstDisplayedRowStopsAtTheLastPageAndSkipsNothingHidden) {
    AddRows(100);
    grid->SetFirstDisplayedScrollingRowIndex(50);
    EXPECT_EQ(grid->GetFirstDisplayedScrollingRowIndex(), 50);
    EXPECT_EQ(grid->GetVerticalScrollBar().GetValue(), 50);
    grid->SetFirstDisplayedScrollingRowIndex(99);
    EXPECT_EQ(grid->GetFirstDisplayedScrollingRowIndex(), 96);  // the last four rows fill the view
    EXPECT_EQ(grid->DisplayedRowCount(true), 4);
    EXPECT_THROW(grid->SetFirstDisplayedScrollingRowIndex(100), System::ArgumentOutOfRangeException);
    EXPECT_THROW(grid->SetFirstDisplayedScrollingRowIndex(-1), System::ArgumentOutOfRangeException);

    // The bar counts visible rows: with rows 10 to 19 hidden, row 30 is the
    // twentieth visible one.
    for (int i = 10; i < 20; ++i) grid->Rows()[i].SetVisible(false);
    grid->SetFirstDisplayedScrollingRowIndex(30);
    EXPECT_EQ(grid->GetVerticalScrollBar().GetValue(), 20);
    EXPECT_EQ(grid->GetVerticalScrollBar().GetMaximum(), 89);
    EXPECT_THROW(grid->SetFirstDisplayedScrollingRowIndex(12), System::InvalidOperationException);
    // Removing rows above the first one keeps the same row first.
    grid->Rows().RemoveAt(0);
    EXPECT_EQ(grid->GetFirstDisplayedScrollingRowIndex(), 29);
    EXPECT_EQ(grid->Rows()[29].Cells()[0].GetFormattedValue(), "r30");
}

TEST_F(GridTest, HorizontalOffsetInPixelsClampedToTheContent) {
    AddRows(10);
    std::vector<int> scrolls;
    grid->Scroll += [&](ScrollEventArgs& e) {
        if (e.GetScrollOrientation() == ScrollOrientation::HorizontalScroll) scrolls.push_back(e.GetNewValue());
    };
    grid->SetHorizontalScrollingOffset(37);
    EXPECT_EQ(grid->GetHorizontalScrollingOffset(), 37);
    EXPECT_EQ(grid->GetHorizontalScrollBar().GetValue(), 37);
    EXPECT_EQ(grid->GetCellDisplayRectangle(0, 0).X, 41 - 37);
    grid->SetHorizontalScrollingOffset(1000);
    EXPECT_EQ(grid->GetHorizontalScrollingOffset(), 300 - 180);
    EXPECT_THROW(grid->SetHorizontalScrollingOffset(-1), System::ArgumentOutOfRangeException);
    EXPECT_EQ(scrolls, (std::vector<int>{37, 120}));
}

TEST_F(GridTest, OwnBarsScrollTheGridWithTheMouse) {
    AddRows(100);
    // The vertical bar's lower arrow: one row; a press on its track below
    // the thumb: one page.
    const Rectangle vb = grid->GetVerticalScrollBar().GetBounds();
    input.Click(At(vb.X + 8, vb.GetBottom() - 5));
    EXPECT_EQ(grid->GetFirstDisplayedScrollingRowIndex(), 1);
    input.Click(At(vb.X + 8, vb.GetBottom() - 30));
    EXPECT_EQ(grid->GetFirstDisplayedScrollingRowIndex(), 5);
    // The bars take no focus from the grid.
    EXPECT_FALSE(grid->GetVerticalScrollBar().GetFocused());
    const Rectangle hb = grid->GetHorizontalScrollBar().GetBounds();
    input.Click(At(hb.GetRight() - 5, hb.Y + 8));
    EXPECT_EQ(grid->GetHorizontalScrollingOffset(), 8);
}

TEST_F(GridTest, WheelScrollsThreeRowsANotchBeforeMouseWheelIsRaised) {
    AddRows(100);
    grid->Focus();
    std::vector<int> seen;
    grid->MouseWheel += [&](MouseEventArgs&) { seen.push_back(grid->GetFirstDisplayedScrollingRowIndex()); };
    input.MoveTo(At(100, 60));
    input.Wheel(-2);
    EXPECT_EQ(grid->GetFirstDisplayedScrollingRowIndex(), 6);
    EXPECT_EQ(grid->GetVerticalScrollBar().GetValue(), 6);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 6);
    input.Wheel(5);
    EXPECT_EQ(grid->GetFirstDisplayedScrollingRowIndex(), 0);
}

// ---- painting -------------------------------------------------------------------------------

TEST_F(GridTest, PaintsHeadersCellsGridLinesAndTheSelectionOfTheRowsInView) {
    AddRows(100);
    const Color header = Color::FromKnownColor(KnownColor::Control);
    const Color window = Color::FromKnownColor(KnownColor::Window);
    const Color gridColor = grid->GetGridColor();
    const Color highlight = Color::FromKnownColor(KnownColor::Highlight);
    grid->ClearSelection();
    grid->Rows()[51].SetSelected(true);

    auto bmp = Render(*grid);
    // Bitmap coordinates are client coordinates + 1 (the border).
    ExpectPixel(*bmp, 1 + 41 + 80, 1 + 5, header);           // column header
    ExpectPixel(*bmp, 1 + 20, 1 + 23 + 3, header);           // row header
    ExpectPixel(*bmp, 1 + 41 + 80, 1 + 23 + 11, window);     // a cell, right of its text
    ExpectPixel(*bmp, 1 + 41 + 99, 1 + 23 + 11, gridColor);  // its right grid line
    ExpectPixel(*bmp, 1 + 41 + 50, 1 + 23 + 21, gridColor);  // its bottom grid line
    ExpectPixel(*bmp, 1 + 41 + 80, 1 + 23 + 22 + 11, window);

    grid->SetFirstDisplayedScrollingRowIndex(50);
    bmp = Render(*grid);
    ExpectPixel(*bmp, 1 + 41 + 80, 1 + 23 + 11, window);           // row 50
    ExpectPixel(*bmp, 1 + 41 + 80, 1 + 23 + 22 + 11, highlight);   // row 51, selected
    ExpectPixel(*bmp, 1 + 41 + 180 - 5, 1 + 23 + 22 + 11, highlight);
    // Below the last column: the background colour.
    grid->Columns()[2].SetVisible(false);
    grid->Columns()[1].SetWidth(30);
    bmp = Render(*grid);
    ExpectPixel(*bmp, 1 + 41 + 140, 1 + 23 + 11, grid->GetBackgroundColor());
}

// A cell value that counts how often the grid asks for its text.
struct CountedValue {
    int* calls;
    std::string ToString() const {
        ++*calls;
        return "v";
    }
};

TEST_F(GridTest, OnlyTheRowsInViewArePainted) {
    int calls = 0;
    grid->SuspendLayout();
    for (int i = 0; i < 20000; ++i) grid->Rows().Add(CountedValue{&calls});
    grid->ResumeLayout();
    grid->SetFirstDisplayedScrollingRowIndex(12345);
    calls = 0;
    Render(*grid);
    // Five rows reach the data area (one partly); only the first column has
    // a value.
    EXPECT_EQ(calls, 5);
    calls = 0;
    grid->SetFirstDisplayedScrollingRowIndex(19999);
    EXPECT_EQ(grid->GetFirstDisplayedScrollingRowIndex(), 19996);
    Pump();
    calls = 0;
    grid->Invalidate();
    Pump();
    EXPECT_EQ(calls, 4);  // the last page: four whole rows
}

// ---- current cell, selection, keys ------------------------------------------------------------

TEST_F(GridTest, FirstRowsMakeTheFirstCellCurrentAndClicksSelect) {
    int selectionChanges = 0;
    grid->SelectionChanged += [&] { ++selectionChanges; };
    AddRows(20);
    EXPECT_EQ(grid->GetCurrentCellAddress(), Point(0, 0));
    ASSERT_EQ(grid->GetSelectedCells().size(), 1u);
    EXPECT_EQ(selectionChanges, 1);

    input.Click(At(CellPoint(1, 2).X, CellPoint(1, 2).Y));
    EXPECT_TRUE(grid->GetFocused());
    EXPECT_EQ(grid->GetCurrentCellAddress(), Point(1, 2));
    ASSERT_EQ(grid->GetSelectedCells().size(), 1u);
    EXPECT_EQ(grid->GetSelectedCells()[0], &grid->Rows()[2].Cells()[1]);
    EXPECT_EQ(selectionChanges, 2);

    // A row header selects the whole row; Ctrl adds another.
    input.Click(At(20, 23 + 22 * 3 + 5));
    ASSERT_EQ(grid->GetSelectedRows().size(), 1u);
    EXPECT_EQ(grid->GetSelectedRows()[0]->GetIndex(), 3);
    EXPECT_EQ(grid->GetCurrentCellAddress(), Point(1, 3));
    input.KeyDown(Keys::ControlKey | Keys::Control);
    input.Click(At(20, 23 + 5));
    input.KeyUp(Keys::ControlKey | Keys::Control);
    EXPECT_EQ(grid->GetSelectedRows().size(), 2u);
    EXPECT_EQ(grid->GetSelectedCells().size(), 6u);
    // Shift with a row header: the rows from the anchor (row 0).
    input.KeyDown(Keys::ShiftKey | Keys::Shift);
    input.Click(At(20, 23 + 22 * 2 + 5));
    input.KeyUp(Keys::ShiftKey | Keys::Shift);
    EXPECT_EQ(grid->GetSelectedRows().size(), 3u);
    EXPECT_EQ(grid->GetCurrentCellAddress(), Point(1, 2));
    input.KeyDown(Keys::ShiftKey | Keys::Shift);
    grid->Focus();
    input.PressKey(Keys::Down | Keys::Shift);
    input.KeyUp(Keys::ShiftKey | Keys::Shift);
    EXPECT_EQ(grid->GetSelectedRows().size(), 4u);

    // Without MultiSelect, selecting anything drops the rest.
    grid->SetMultiSelect(false);
    ASSERT_EQ(grid->GetSelectedCells().size(), 1u);
    grid->Rows()[7].SetSelected(true);
    ASSERT_EQ(grid->GetSelectedRows().size(), 1u);
    EXPECT_EQ(grid->GetSelectedCells().size(), 3u);
    grid->SetMultiSelect(true);

    grid->SetSelectionMode(DataGridViewSelectionMode::FullRowSelect);
    input.Click(At(CellPoint(0, 1).X, CellPoint(0, 1).Y));
    ASSERT_EQ(grid->GetSelectedRows().size(), 1u);
    EXPECT_EQ(grid->GetSelectedRows()[0]->GetIndex(), 1);
}

TEST_F(GridTest, KeysMoveTheCurrentCellOverHiddenRowsAndScrollItIntoView) {
    AddRows(100);
    grid->Rows()[1].SetVisible(false);
    grid->Rows()[2].SetVisible(false);
    grid->Focus();
    struct Step {
        Keys key;
        Point current;
        int first;
    };
    const Step steps[] = {
        {Keys::Down, {0, 3}, 0},
        {Keys::Up, {0, 0}, 0},
        {Keys::Right, {1, 0}, 0},
        {Keys::End, {2, 0}, 0},
        {Keys::Home, {0, 0}, 0},
        {Keys::PageDown, {0, 6}, 3},            // four rows a page, rows 1 and 2 hidden
        {Keys::PageDown, {0, 10}, 7},
        {Keys::PageUp, {0, 6}, 6},
        {Keys::End | Keys::Control, {2, 99}, 96},
        {Keys::Up, {2, 98}, 96},
        {Keys::Home | Keys::Control, {0, 0}, 0},
        {Keys::Left, {0, 0}, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(static_cast<int>(s.key));
        input.PressKey(s.key);
        EXPECT_EQ(grid->GetCurrentCellAddress(), s.current);
        EXPECT_EQ(grid->GetFirstDisplayedScrollingRowIndex(), s.first);
        ASSERT_EQ(grid->GetSelectedCells().size(), 1u);
        EXPECT_EQ(grid->GetSelectedCells()[0], grid->GetCurrentCell());
    }
    // Shift extends a block from the last plain selection.
    input.PressKey(Keys::Right | Keys::Shift);
    input.PressKey(Keys::Down | Keys::Shift);  // over the hidden rows 1 and 2
    EXPECT_EQ(grid->GetCurrentCellAddress(), Point(1, 3));
    EXPECT_EQ(grid->GetSelectedCells().size(), 4u);
    EXPECT_TRUE(grid->Rows()[3].Cells()[0].GetSelected());
    EXPECT_FALSE(grid->Rows()[1].Cells()[0].GetSelected());
    input.PressKey(Keys::Down);
    EXPECT_EQ(grid->GetSelectedCells().size(), 1u);
    input.PressKey(Keys::Home | Keys::Control);

    // Hiding the current row moves the current cell to the next shown row.
    grid->Rows()[0].SetVisible(false);
    EXPECT_EQ(grid->GetCurrentCellAddress(), Point(0, 3));
}

TEST_F(GridTest, DeleteRemovesTheSelectedRowsWhenAllowed) {
    AddRows(10);
    std::vector<std::string> deleted;
    std::vector<int> removed;
    grid->UserDeletingRow += [&](DataGridViewRowCancelEventArgs& e) {
        e.SetCancel(e.GetRow()->Cells()[0].GetFormattedValue() == "r5");
    };
    grid->UserDeletedRow += [&](DataGridViewRowEventArgs& e) {
        EXPECT_EQ(e.GetRow()->GetIndex(), -1);
        deleted.push_back(e.GetRow()->Cells()[0].GetFormattedValue());
    };
    grid->RowsRemoved += [&](DataGridViewRowsRemovedEventArgs& e) { removed.push_back(e.GetRowIndex()); };
    grid->Focus();

    // A selected cell is no selected row: Delete does nothing.
    input.PressKey(Keys::Delete);
    EXPECT_EQ(grid->GetRowCount(), 10);

    input.Click(At(20, 23 + 22 * 2 + 5));
    input.PressKey(Keys::Delete);
    EXPECT_EQ(deleted, (std::vector<std::string>{"r2"}));
    EXPECT_EQ(removed, (std::vector<int>{2}));
    EXPECT_EQ(grid->GetRowCount(), 9);
    // The row that took its place is current and selected.
    EXPECT_EQ(grid->GetCurrentCellAddress().Y, 2);
    EXPECT_EQ(grid->GetCurrentCell()->GetOwningRow()->Cells()[0].GetFormattedValue(), "r3");

    grid->Rows()[4].SetSelected(true);  // r5: the handler cancels it
    grid->Rows()[6].SetSelected(true);
    input.PressKey(Keys::Delete);
    EXPECT_EQ(deleted, (std::vector<std::string>{"r2", "r7"}));
    EXPECT_EQ(grid->GetRowCount(), 8);

    grid->SetAllowUserToDeleteRows(false);
    grid->ClearSelection();
    grid->Rows()[0].SetSelected(true);
    input.PressKey(Keys::Delete);
    EXPECT_EQ(grid->GetRowCount(), 8);
}

TEST_F(GridTest, DraggingAColumnHeadersRightEdgeResizesTheColumn) {
    AddRows(5);
    // Column A's right edge is at x = 41 + 100 in client coordinates.
    input.MoveTo(At(141 - 2, 10));
    EXPECT_EQ(grid->GetCursor(), Cursors::GetSizeWE());
    input.Press();
    input.MoveTo(At(141 + 30, 10));
    EXPECT_EQ(grid->Columns()[0].GetWidth(), 132);
    input.MoveTo(At(0, 10));  // never below the minimum width
    EXPECT_EQ(grid->Columns()[0].GetWidth(), 5);
    input.MoveTo(At(141 + 10, 10));
    input.Release();
    EXPECT_EQ(grid->Columns()[0].GetWidth(), 112);
    EXPECT_EQ(grid->GetHorizontalScrollBar().GetMaximum(), 311);
    EXPECT_EQ(grid->GetCurrentCellAddress(), Point(0, 0));  // the press selected nothing new
    input.MoveTo(At(60, 10));
    EXPECT_NE(grid->GetCursor(), Cursors::GetSizeWE());

    grid->SetAllowUserToResizeColumns(false);
    input.MoveTo(At(41 + 112 - 1, 10));
    input.Press();
    input.MoveTo(At(41 + 112 + 40, 10));
    input.Release();
    EXPECT_EQ(grid->Columns()[0].GetWidth(), 112);
}

// ---- collections ---------------------------------------------------------------------------

TEST_F(GridTest, RowsAndColumnsCollections) {
    std::vector<std::pair<int, int>> added;
    grid->RowsAdded += [&](DataGridViewRowsAddedEventArgs& e) { added.emplace_back(e.GetRowIndex(), e.GetRowCount()); };
    EXPECT_EQ(grid->Rows().Add("a", 1), 0);
    EXPECT_EQ(grid->Rows().Add(5), 5);
    EXPECT_EQ(added, (std::vector<std::pair<int, int>>{{0, 1}, {1, 5}}));
    EXPECT_EQ(grid->Rows()[0].Cells()["B"].GetFormattedValue(), "1");
    EXPECT_EQ(grid->Rows()[3].Cells()[2].GetValue().IsEmpty(), true);
    EXPECT_THROW(grid->Rows()[6], System::ArgumentOutOfRangeException);
    EXPECT_THROW(grid->Rows().Add(std::vector<System::Any>(4, System::Any(1))), System::ArgumentException);
    EXPECT_THROW(grid->Rows()[0].Cells()["Z"], System::ArgumentException);

    grid->Columns().Add("D", "Col D");
    EXPECT_EQ(grid->Rows()[0].Cells().GetCount(), 4);
    grid->Columns().RemoveAt(0);
    EXPECT_EQ(grid->Rows()[0].Cells()[0].GetFormattedValue(), "1");
    EXPECT_EQ(grid->Rows()[0].Cells()[0].GetColumnIndex(), 0);
    EXPECT_THROW(grid->Columns()[0].SetWidth(2), System::ArgumentOutOfRangeException);

    DataGridView empty;
    EXPECT_THROW(empty.Rows().Add(), System::InvalidOperationException);

    // The registry describes the grid's own properties.
    const auto& info = System::ComponentModel::TypeRegistry::Get(grid->GetType());
    for (const char* name : {"BorderStyle", "BackgroundColor", "GridColor", "ScrollBars", "AllowUserToDeleteRows",
                             "SelectionMode", "MultiSelect", "ColumnHeadersVisible", "RowHeadersVisible"})
        EXPECT_NE(info.FindProperty(name), nullptr) << name;
    EXPECT_EQ(System::AnyCast<BorderStyle>(info.FindProperty("BorderStyle")->defaultValue), BorderStyle::FixedSingle);
}

TEST(VisibilityIndexTest, CountsAndFindsVisibleItemsAfterEveryKindOfChange) {
    Detail::VisibilityIndex index;
    std::vector<bool> model;
    auto check = [&] {
        int visible = 0;
        for (int i = 0; i < static_cast<int>(model.size()); ++i) {
            ASSERT_EQ(index.VisibleBefore(i), visible) << i;
            if (model[static_cast<std::size_t>(i)]) {
                ASSERT_EQ(index.NthVisible(visible), i);
                ++visible;
            }
            int next = -1;
            for (int j = i + 1; j < static_cast<int>(model.size()); ++j)
                if (model[static_cast<std::size_t>(j)]) { next = j; break; }
            ASSERT_EQ(index.NextVisible(i), next) << i;
            int prev = -1;
            for (int j = i - 1; j >= 0; --j)
                if (model[static_cast<std::size_t>(j)]) { prev = j; break; }
            ASSERT_EQ(index.PreviousVisible(i), prev) << i;
        }
        ASSERT_EQ(index.VisibleCount(), visible);
        ASSERT_EQ(index.NthVisible(visible), -1);
    };
    for (int i = 0; i < 37; ++i) {
        index.Append(i % 3 != 0);
        model.push_back(i % 3 != 0);
    }
    check();
    for (int i : {0, 5, 13, 36, 16}) {
        index.SetVisible(i, !model[static_cast<std::size_t>(i)]);
        model[static_cast<std::size_t>(i)] = !model[static_cast<std::size_t>(i)];
    }
    check();
    index.Remove(7);
    model.erase(model.begin() + 7);
    index.Insert(3, false);
    model.insert(model.begin() + 3, false);
    check();
}
