#pragma once
// The platform's data grid: columns with header text and widths, rows of
// text cells, a column header band and a row header column, grid lines, a
// current cell and a selection driven by the mouse and the keys, and its
// own HScrollBar and VScrollBar as child controls.
//
// Scrolling. Vertically the grid scrolls by whole rows: its vertical bar
// counts the visible rows (range 0 .. visible rows - 1, page = the rows
// that fit whole, position = the ordinal of FirstDisplayedScrollingRowIndex
// among the visible rows), and the first displayed row never goes beyond the
// start of the last full page. Horizontally it scrolls in pixels: its
// horizontal bar runs 0 .. total column width - 1 with a page of the data
// area's width, position = HorizontalScrollingOffset. A bar is Visible and
// Enabled while its direction has something to scroll and ScrollBars allows
// it; each bar's own VisibleChanged tells when it comes and goes. The wheel
// scrolls SystemInformation::MouseWheelScrollLines rows a notch first, then
// raises MouseWheel (so a MouseWheel handler sees the new position).
//
// Cost. Which rows are visible is kept in a counting index: scrolling,
// paging, finding the rows in view, and bringing the bars up to date cost
// O(log n) in the number of rows, and painting touches only the rows in
// view.
//
// Selection. A click on a cell makes it current and selects it (its whole
// row with FullRowSelect); a click on a row header selects the row (with
// RowHeaderSelect or FullRowSelect). With MultiSelect, Ctrl with a click
// adds to or takes from the selection, and Shift with a click or a moving
// key selects the block from the last plain selection (the anchor) to the
// new current cell (whole rows when rows are being selected). The arrow keys, Page Up, Page
// Down, Home and End (with Ctrl: the first and last row) move the current
// cell, select it and scroll it into view. Delete removes the selected rows
// when AllowUserToDeleteRows is on, raising UserDeletingRow (which may
// cancel) and UserDeletedRow for each. With AllowUserToResizeColumns, a
// drag from the right edge of a column header (within 4 pixels) sets the
// column's width.
#include <memory>
#include <utility>
#include <vector>

#include "platform/drawing/Color.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/Rectangle.h"
#include "platform/forms/BorderStyle.h"
#include "platform/forms/Control.h"
#include "platform/forms/DataGridViewCell.h"
#include "platform/forms/DataGridViewColumnCollection.h"
#include "platform/forms/DataGridViewRowCancelEventArgs.h"
#include "platform/forms/DataGridViewRowCollection.h"
#include "platform/forms/DataGridViewRowEventArgs.h"
#include "platform/forms/DataGridViewRowsAddedEventArgs.h"
#include "platform/forms/DataGridViewRowsRemovedEventArgs.h"
#include "platform/forms/DataGridViewSelectionMode.h"
#include "platform/forms/ScrollBars.h"
#include "platform/forms/ScrollEventArgs.h"

namespace System::Windows::Forms {

class HScrollBar;
class VScrollBar;

class DataGridView : public Control {
    ORVA_OBJECT(DataGridView, Control, "System.Windows.Forms.DataGridView")

public:
    DataGridView();
    ~DataGridView() override;

    DataGridViewColumnCollection& Columns() { return columns_; }
    const DataGridViewColumnCollection& Columns() const { return columns_; }
    DataGridViewRowCollection& Rows() { return rows_; }
    const DataGridViewRowCollection& Rows() const { return rows_; }
    int GetRowCount() const { return rows_.GetCount(); }
    int GetColumnCount() const { return columns_.GetCount(); }

    // ---- appearance ------------------------------------------------------------------
    BorderStyle GetBorderStyle() const { return BorderStyle_; }
    // A value outside the enumeration throws ArgumentOutOfRangeException.
    void SetBorderStyle(BorderStyle value);
    System::Drawing::Color GetBackgroundColor() const { return BackgroundColor_; }
    void SetBackgroundColor(System::Drawing::Color value);
    System::Drawing::Color GetGridColor() const { return GridColor_; }
    void SetGridColor(System::Drawing::Color value);
    bool GetColumnHeadersVisible() const { return ColumnHeadersVisible_; }
    void SetColumnHeadersVisible(bool value);
    bool GetRowHeadersVisible() const { return RowHeadersVisible_; }
    void SetRowHeadersVisible(bool value);
    // Below 4 throws ArgumentOutOfRangeException.
    int GetColumnHeadersHeight() const { return ColumnHeadersHeight_; }
    void SetColumnHeadersHeight(int value);
    int GetRowHeadersWidth() const { return RowHeadersWidth_; }
    void SetRowHeadersWidth(int value);
    // The height of every row; below 2 throws ArgumentOutOfRangeException.
    int GetRowHeight() const { return RowHeight_; }
    void SetRowHeight(int value);
    // Which of its own bars the grid may show.
    ScrollBars GetScrollBars() const { return ScrollBars_; }
    void SetScrollBars(ScrollBars value);

    // ---- behaviour -------------------------------------------------------------------
    bool GetAllowUserToDeleteRows() const { return AllowUserToDeleteRows_; }
    void SetAllowUserToDeleteRows(bool value) { AllowUserToDeleteRows_ = value; }
    bool GetAllowUserToResizeColumns() const { return AllowUserToResizeColumns_; }
    void SetAllowUserToResizeColumns(bool value) { AllowUserToResizeColumns_ = value; }
    bool GetMultiSelect() const { return MultiSelect_; }
    void SetMultiSelect(bool value);
    DataGridViewSelectionMode GetSelectionMode() const { return SelectionMode_; }
    void SetSelectionMode(DataGridViewSelectionMode value);

    // ---- current cell and selection ----------------------------------------------------
    // Null when there is none.
    DataGridViewCell* GetCurrentCell() const;
    // Makes the cell current (null: none) without changing the selection
    // and scrolls it into view. A cell of another grid or a hidden cell
    // throws InvalidOperationException.
    void SetCurrentCell(DataGridViewCell* cell);
    // (column, row) of the current cell; (-1, -1) when there is none.
    System::Drawing::Point GetCurrentCellAddress() const { return {currentColumn_, currentRow_}; }
    DataGridViewRow* GetCurrentRow() const;
    // The selected rows and cells, in the order they were selected.
    std::vector<DataGridViewRow*> GetSelectedRows() const { return selectedRows_; }
    std::vector<DataGridViewCell*> GetSelectedCells() const;
    void ClearSelection();

    // ---- scrolling ---------------------------------------------------------------------
    // The first row in view; -1 when no row shows. Writing a row outside the
    // grid throws ArgumentOutOfRangeException, a hidden row
    // InvalidOperationException; a row past the start of the last page
    // scrolls to that start.
    int GetFirstDisplayedScrollingRowIndex() const { return firstRow_; }
    void SetFirstDisplayedScrollingRowIndex(int value);
    // Pixels scrolled horizontally; negative throws
    // ArgumentOutOfRangeException, more than the content allows is clamped.
    int GetHorizontalScrollingOffset() const { return hOffset_; }
    void SetHorizontalScrollingOffset(int value);
    // Rows in view from the first displayed one, the last partly shown row
    // counted when includePartialRow.
    int DisplayedRowCount(bool includePartialRow) const;

    // ---- geometry ----------------------------------------------------------------------
    // The area of the cells (client coordinates), between the headers and
    // the bars.
    System::Drawing::Rectangle GetDataArea() const;
    // The cell's rectangle (client coordinates, not clipped); empty when the
    // row or the column is hidden or out of view vertically.
    System::Drawing::Rectangle GetCellDisplayRectangle(int columnIndex, int rowIndex) const;
    struct HitTestInfo {
        enum class Kind { None, Cell, ColumnHeader, RowHeader, TopLeftHeader };
        Kind type = Kind::None;
        int columnIndex = -1;
        int rowIndex = -1;
    };
    HitTestInfo HitTest(int x, int y) const;

    HScrollBar& GetHorizontalScrollBar() const { return *hBar_; }
    VScrollBar& GetVerticalScrollBar() const { return *vBar_; }

    static constexpr int DefaultRowHeight = 22;
    static constexpr int DefaultColumnHeadersHeight = 23;
    static constexpr int DefaultRowHeadersWidth = 41;
    static constexpr System::Drawing::Size DefaultSize{240, 150};

    EventHandler BorderStyleChanged;
    Event<DataGridViewRowsAddedEventArgs> RowsAdded;
    Event<DataGridViewRowsRemovedEventArgs> RowsRemoved;
    Event<DataGridViewRowCancelEventArgs> UserDeletingRow;
    Event<DataGridViewRowEventArgs> UserDeletedRow;
    EventHandler CurrentCellChanged;
    EventHandler SelectionChanged;
    ScrollEventHandler Scroll;

protected:
    CreateParams GetCreateParams() const override;
    void OnPaint(PaintEventArgs& e) override;
    void OnClientSizeChanged(EventArgs& e) override;
    void OnFontChanged(EventArgs& e) override;
    void OnMouseDown(MouseEventArgs& e) override;
    void OnMouseMove(MouseEventArgs& e) override;
    void OnMouseUp(MouseEventArgs& e) override;
    void OnMouseWheel(MouseEventArgs& e) override;
    void OnKeyDown(KeyEventArgs& e) override;
    bool IsInputKey(Keys keyData) override;
    void OnGotFocus(EventArgs& e) override;
    void OnLostFocus(EventArgs& e) override;

    virtual void OnBorderStyleChanged(EventArgs& e);
    virtual void OnRowsAdded(DataGridViewRowsAddedEventArgs& e);
    virtual void OnRowsRemoved(DataGridViewRowsRemovedEventArgs& e);
    virtual void OnUserDeletingRow(DataGridViewRowCancelEventArgs& e);
    virtual void OnUserDeletedRow(DataGridViewRowEventArgs& e);
    virtual void OnCurrentCellChanged(EventArgs& e);
    virtual void OnSelectionChanged(EventArgs& e);
    virtual void OnScroll(ScrollEventArgs& e);

private:
    friend class DataGridViewCell;
    friend class DataGridViewRow;
    friend class DataGridViewRowCollection;
    friend class DataGridViewColumn;
    friend class DataGridViewColumnCollection;

    // ---- notifications from the collections and elements ------------------------------
    void RowsInserted(int index, int count);
    void RowsErased(int index, int count, bool removedCurrent);
    void RowVisibilityChanged(DataGridViewRow& row);
    void ColumnsChanged();
    void CellValueChanged(DataGridViewCell& cell);
    void SelectRow(DataGridViewRow& row, bool selected);
    void SelectCell(DataGridViewCell& cell, bool selected);

    // ---- layout -----------------------------------------------------------------------
    int ColumnHeaderBand() const { return ColumnHeadersVisible_ ? ColumnHeadersHeight_ : 0; }
    int RowHeaderBand() const { return RowHeadersVisible_ ? RowHeadersWidth_ : 0; }
    int TotalColumnWidth() const;
    int VisibleRowCount() const { return rows_.Visibility().VisibleCount(); }
    // Rows that fit whole in the data area (at least 1).
    int FullRowsInView() const;
    int LastFirstOrdinal() const;
    // Decides which bars show, places them, clamps the scroll position and
    // writes the bars' values.
    void UpdateLayout();
    // Scroll to a first visible row (by ordinal) or a horizontal offset,
    // clamped; Scroll is raised when the position changed and raiseScroll.
    void ScrollToOrdinal(int ordinal, bool raiseScroll, ScrollEventType type);
    void ScrollToOffset(int offset, bool raiseScroll, ScrollEventType type);
    // The column's left edge in content coordinates (before the offset).
    int ColumnLeft(int columnIndex) const;
    int NextVisibleColumn(int from, int step) const;
    int FirstVisibleColumn() const { return NextVisibleColumn(-1, 1); }
    int LastVisibleColumn() const { return NextVisibleColumn(GetColumnCount(), -1); }
    void EnsureVisible(int columnIndex, int rowIndex);
    void InvalidateRow(int rowIndex);
    // The column whose header's right edge lies under the point; -1 when
    // none does (or resizing is off).
    int ColumnDividerAt(int x, int y) const;

    // ---- current cell and selection ---------------------------------------------------
    void SetCurrent(int columnIndex, int rowIndex, bool scrollIntoView);
    // Makes (column, row) current and selects it alone (or adds it).
    void SelectAt(int columnIndex, int rowIndex, bool wholeRow, bool toggle);
    // Makes (column, row) current and selects the block from the anchor.
    void SelectRange(int columnIndex, int rowIndex, bool wholeRows);
    // SelectAt, or SelectRange with Shift held and MultiSelect on.
    void SelectFromInput(int columnIndex, int rowIndex, bool wholeRow, bool toggle, bool extend);
    void ClearSelectionCore();
    // Raises SelectionChanged once for the changes since the last one,
    // unless a batch of changes is under way.
    void FlushSelectionChanged();
    void DeleteSelectedRows();
    void MoveCurrent(int columnIndex, int rowIndex, bool extend = false);

    void OnOwnBarScroll(ScrollEventArgs& e, bool vertical);

    DataGridViewColumnCollection columns_;
    DataGridViewRowCollection rows_;
    HScrollBar* hBar_ = nullptr;
    VScrollBar* vBar_ = nullptr;
    // Released before the bars: an application may take a bar out of
    // Controls and keep it.
    System::ScopedConnection hBarHook_;
    System::ScopedConnection vBarHook_;

    BorderStyle BorderStyle_ = BorderStyle::FixedSingle;
    System::Drawing::Color BackgroundColor_;
    System::Drawing::Color GridColor_;
    bool ColumnHeadersVisible_ = true;
    bool RowHeadersVisible_ = true;
    int ColumnHeadersHeight_ = DefaultColumnHeadersHeight;
    int RowHeadersWidth_ = DefaultRowHeadersWidth;
    int RowHeight_ = DefaultRowHeight;
    ScrollBars ScrollBars_ = ScrollBars::Both;
    bool AllowUserToDeleteRows_ = true;
    bool AllowUserToResizeColumns_ = true;
    bool MultiSelect_ = true;
    DataGridViewSelectionMode SelectionMode_ = DataGridViewSelectionMode::RowHeaderSelect;

    int firstRow_ = -1;
    int hOffset_ = 0;
    int currentRow_ = -1;
    int currentColumn_ = -1;
    int wheelRemainder_ = 0;
    int resizingColumn_ = -1;
    int resizeGrip_ = 0;  // pointer x less the column's right edge
    bool sizeCursor_ = false;
    int anchorRow_ = -1;
    int anchorColumn_ = -1;
    bool layingOut_ = false;
    bool vNeeded_ = false;
    bool hNeeded_ = false;
    int selectionBatch_ = 0;
    bool selectionDirty_ = false;
    bool focused_ = false;
    std::vector<DataGridViewRow*> selectedRows_;
    // Cells by (row, column): a row keeps its cells in a vector that moves
    // when columns change.
    std::vector<std::pair<DataGridViewRow*, int>> selectedCells_;
};

}  // namespace System::Windows::Forms
