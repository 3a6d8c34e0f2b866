/*
 * Implements a grid control that paints its own headers and cells and scrolls with two bars of its
 * own. Mouse and keyboard input becomes a target cell, passes through SelectFromInput to SelectAt
 * or SelectRange, and from there to SetCurrent and EnsureVisible. The scroll position is the row
 * index firstRow_ plus the pixel offset hOffset_; the rows' visibility index translates between
 * row indices and ordinals, which count visible rows. Changes to rows, columns or sizes run
 * UpdateLayout, which decides on the bars and clamps the position. selectionBatch_ and
 * selectionDirty_ merge several selection changes into one event.
 */
#include "platform/forms/DataGridView.h"

#include <algorithm>
#include <cstdint>

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/KnownColor.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/TextFormatFlags.h"
#include "platform/drawing/TextRenderer.h"
#include "platform/forms/Cursor.h"
#include "platform/forms/Detail/BorderStyleBits.h"
#include "platform/forms/Detail/EnumArgument.h"
#include "platform/forms/Detail/NavigationKeys.h"
#include "platform/forms/Detail/StoreAndInvalidate.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/SystemInformation.h"
#include "platform/forms/VScrollBar.h"
#include "platform/system/Exception.h"

namespace System::Windows::Forms {

using System::Drawing::Color;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;

namespace {

// Shared by headers and cells. NoPrefix makes an ampersand in the data show as it is instead of
// underlining the next letter.
constexpr TextFormatFlags kCellTextFlags = TextFormatFlags::Left | TextFormatFlags::VerticalCenter |
                                           TextFormatFlags::SingleLine | TextFormatFlags::EndEllipsis |
                                           TextFormatFlags::NoPrefix;
// Pixels left free on both sides of the text; the drawing code takes off one more on the right for
// the grid line.
constexpr int kCellTextPadding = 2;
constexpr int kHorizontalSmallChange = 8;
constexpr int kWheelDelta = 120;
// Pixels on each side of a column's right edge that still grab it for resizing, see
// ColumnDividerAt.
constexpr int kDividerGrip = 4;

// The grid's own bars take no focus: a click on them leaves the focus (and
// the current cell's look) with the grid.
template <class Bar>
class GridBar : public Bar {
public:
    // A bar starts hidden and disabled, and UpdateLayout turns it on once the content overflows.
    // The this-> is needed because the base class is a template parameter, so its members are not
    // found by plain name.
    GridBar() {
        this->SetStyle(ControlStyles::Selectable, false);
        this->SetTabStop(false);
        this->SetVisible(false);
        this->SetEnabled(false);
    }
};

}  // namespace

ORVA_REGISTER_TYPE(DataGridView) {
    System::ComponentModel::RegisterEnum<DataGridViewSelectionMode>(
        {{DataGridViewSelectionMode::CellSelect, "CellSelect"},
         {DataGridViewSelectionMode::FullRowSelect, "FullRowSelect"},
         {DataGridViewSelectionMode::RowHeaderSelect, "RowHeaderSelect"}});
    t.Property("BorderStyle", &DataGridView::GetBorderStyle, &DataGridView::SetBorderStyle)
        .Category("Appearance")
        .DefaultValue(BorderStyle::FixedSingle);
    // The constructor assigns the same known colour, and likewise for GridColor. Change both
    // places together, or a fresh grid no longer matches its declared default.
    t.Property("BackgroundColor", &DataGridView::GetBackgroundColor, &DataGridView::SetBackgroundColor)
        .Category("Appearance")
        .DefaultValue(Color::FromKnownColor(System::Drawing::KnownColor::AppWorkspace));
    t.Property("GridColor", &DataGridView::GetGridColor, &DataGridView::SetGridColor)
        .Category("Appearance")
        .DefaultValue(Color::FromKnownColor(System::Drawing::KnownColor::ControlDark));
    t.Property("ColumnHeadersVisible", &DataGridView::GetColumnHeadersVisible,
               &DataGridView::SetColumnHeadersVisible)
        .Category("Appearance")
        .DefaultValue(true);
    t.Property("RowHeadersVisible", &DataGridView::GetRowHeadersVisible, &DataGridView::SetRowHeadersVisible)
        .Category("Appearance")
        .DefaultValue(true);
    t.Property("ColumnHeadersHeight", &DataGridView::GetColumnHeadersHeight, &DataGridView::SetColumnHeadersHeight)
        .Category("Appearance")
        .DefaultValue(DataGridView::DefaultColumnHeadersHeight);
    t.Property("RowHeadersWidth", &DataGridView::GetRowHeadersWidth, &DataGridView::SetRowHeadersWidth)
        .Category("Layout")
        .DefaultValue(DataGridView::DefaultRowHeadersWidth);
    t.Property("ScrollBars", &DataGridView::GetScrollBars, &DataGridView::SetScrollBars)
        .Category("Layout")
        .DefaultValue(ScrollBars::Both);
    t.Property("AllowUserToDeleteRows", &DataGridView::GetAllowUserToDeleteRows,
               &DataGridView::SetAllowUserToDeleteRows)
        .Category("Behavior")
        .DefaultValue(true);
    t.Property("AllowUserToResizeColumns", &DataGridView::GetAllowUserToResizeColumns,
               &DataGridView::SetAllowUserToResizeColumns)
        .Category("Behavior")
        .DefaultValue(true);
    t.Property("MultiSelect", &DataGridView::GetMultiSelect, &DataGridView::SetMultiSelect)
        .Category("Behavior")
        .DefaultValue(true);
    t.Property("SelectionMode", &DataGridView::GetSelectionMode, &DataGridView::SetSelectionMode)
        .Category("Behavior")
        .DefaultValue(DataGridViewSelectionMode::RowHeaderSelect);
    // Registered with a getter only. Like the two scroll positions below it, this is run-time
    // state, so it is hidden from the property browser and from designer serialization.
    t.Property("RowCount", &DataGridView::GetRowCount)
        .Browsable(false)
        .DesignerSerializationVisibility(System::ComponentModel::DesignerSerializationVisibility::Hidden);
    t.Property("FirstDisplayedScrollingRowIndex", &DataGridView::GetFirstDisplayedScrollingRowIndex,
               &DataGridView::SetFirstDisplayedScrollingRowIndex)
        .Browsable(false)
        .DesignerSerializationVisibility(System::ComponentModel::DesignerSerializationVisibility::Hidden);
    t.Property("HorizontalScrollingOffset", &DataGridView::GetHorizontalScrollingOffset,
               &DataGridView::SetHorizontalScrollingOffset)
        .Browsable(false)
        .DesignerSerializationVisibility(System::ComponentModel::DesignerSerializationVisibility::Hidden);
    t.Event("BorderStyleChanged", "Property Changed")
        .Event("RowsAdded", "Action")
        .Event("RowsRemoved", "Action")
        .Event("UserDeletingRow", "Action")
        .Event("UserDeletedRow", "Action")
        .Event("CurrentCellChanged", "Action")
        .Event("SelectionChanged", "Action")
        .Event("Scroll", "Action");
}

// The order of steps matters: UpdateLayout uses both bars without testing the pointers, so it
// comes after they have been created and hooked up.
DataGridView::DataGridView() : columns_(*this), rows_(*this) {
    SetStyle(ControlStyles::UserPaint | ControlStyles::AllPaintingInWmPaint | ControlStyles::OptimizedDoubleBuffer |
                 ControlStyles::ResizeRedraw | ControlStyles::Selectable,
             true);
    BackgroundColor_ = Color::FromKnownColor(System::Drawing::KnownColor::AppWorkspace);
    GridColor_ = Color::FromKnownColor(System::Drawing::KnownColor::ControlDark);
    InitializeDefaultSize(DefaultSize);
    // The child collection takes over ownership of the bar; hBar_ just keeps what Add returns for
    // later use.
    hBar_ = Controls().Add(std::make_unique<GridBar<HScrollBar>>());
    vBar_ = Controls().Add(std::make_unique<GridBar<VScrollBar>>());
    hBarHook_ = hBar_->Scroll.Connect([this](ScrollEventArgs& e) { OnOwnBarScroll(e, false); });
    vBarHook_ = vBar_->Scroll.Connect([this](ScrollEventArgs& e) { OnOwnBarScroll(e, true); });
    UpdateLayout();
}

DataGridView::~DataGridView() = default;

// ---- properties ----------------------------------------------------------------------

void DataGridView::SetBorderStyle(BorderStyle value) {
    Detail::CheckEnumArgument(value, BorderStyle::None, BorderStyle::Fixed3D, "value", "BorderStyle");
    if (value == BorderStyle_) return;
    BorderStyle_ = value;
    // The border is part of the window styles built in GetCreateParams and takes room from the
    // client area. So the styles are refreshed first, the layout then measures the client area,
    // and the event comes last, when handlers see the finished state.
    UpdateStyles();
    UpdateLayout();
    Invalidate();
    EventArgs e;
    OnBorderStyleChanged(e);
}

void DataGridView::SetBackgroundColor(Color value) { Detail::StoreAndInvalidate(this, BackgroundColor_, value); }

void DataGridView::SetGridColor(Color value) { Detail::StoreAndInvalidate(this, GridColor_, value); }

void DataGridView::SetColumnHeadersVisible(bool value) {
    if (value == ColumnHeadersVisible_) return;
    ColumnHeadersVisible_ = value;
    // Showing or hiding a header band moves the data area, which changes how many rows fit and may
    // bring in or drop a scroll bar. A repaint alone would leave the bars with old ranges.
    UpdateLayout();
    Invalidate();
}

void DataGridView::SetRowHeadersVisible(bool value) {
    if (value == RowHeadersVisible_) return;
    RowHeadersVisible_ = value;
    UpdateLayout();
    Invalidate();
}

void DataGridView::SetColumnHeadersHeight(int value) {
    // The range test comes before any change, so a refused value such as 3 leaves the grid as it
    // was; 4 is the smallest height taken.
    if (value < 4) throw ArgumentOutOfRangeException("ColumnHeadersHeight", "Value of '" + std::to_string(value) +
                                                         "' is not valid for 'ColumnHeadersHeight'.");
    if (value == ColumnHeadersHeight_) return;
    ColumnHeadersHeight_ = value;
    UpdateLayout();
    Invalidate();
}

void DataGridView::SetRowHeadersWidth(int value) {
    if (value < 4) throw ArgumentOutOfRangeException("RowHeadersWidth", "Value of '" + std::to_string(value) +
                                                         "' is not valid for 'RowHeadersWidth'.");
    if (value == RowHeadersWidth_) return;
    RowHeadersWidth_ = value;
    UpdateLayout();
    Invalidate();
}

void DataGridView::SetRowHeight(int value) {
    // The lower bound also keeps RowHeight_ from being zero, which FullRowsInView, HitTest and the
    // other row calculations divide by.
    if (value < 2)
        throw ArgumentOutOfRangeException("Height", "Value of '" + std::to_string(value) + "' is not valid for 'Height'.");
    if (value == RowHeight_) return;
    RowHeight_ = value;
    UpdateLayout();
    Invalidate();
}

void DataGridView::SetScrollBars(ScrollBars value) {
    Detail::CheckEnumArgument(value, ScrollBars::None, ScrollBars::Both, "value", "ScrollBars");
    if (value == ScrollBars_) return;
    ScrollBars_ = value;
    UpdateLayout();
    Invalidate();
}

// Turning multiple selection off reduces the selection to the current cell, or to its row in
// FullRowSelect mode. Without a current cell the selection ends up empty, and then it is the last
// call that reports the change, since SelectAt did not run.
void DataGridView::SetMultiSelect(bool value) {
    if (value == MultiSelect_) return;
    MultiSelect_ = value;
    if (!value) {
        ClearSelectionCore();
        if (currentRow_ >= 0) SelectAt(currentColumn_, currentRow_, SelectionMode_ == DataGridViewSelectionMode::FullRowSelect, false);
        FlushSelectionChanged();
    }
}

void DataGridView::SetSelectionMode(DataGridViewSelectionMode value) {
    if (value != DataGridViewSelectionMode::CellSelect && value != DataGridViewSelectionMode::FullRowSelect &&
        value != DataGridViewSelectionMode::RowHeaderSelect)
        throw ArgumentOutOfRangeException("value", "The value of argument 'value' (" +
                                                       std::to_string(static_cast<int>(value)) +
                                                       ") is invalid for Enum type 'DataGridViewSelectionMode'.");
    if (value == SelectionMode_) return;
    SelectionMode_ = value;
    // The selection is rebuilt from the current cell, so selected rows do not linger in CellSelect
    // mode nor single cells in FullRowSelect mode.
    ClearSelectionCore();
    if (currentRow_ >= 0) SelectAt(currentColumn_, currentRow_, value == DataGridViewSelectionMode::FullRowSelect, false);
    FlushSelectionChanged();
}

// ---- current cell and selection -------------------------------------------------------

DataGridViewCell* DataGridView::GetCurrentCell() const {
    // Both indices are -1 when there is no current cell. Otherwise they must be in range, which
    // RowsErased and ColumnsChanged see to when the grid shrinks. The const_cast is there because
    // this const getter hands out a cell that can be changed.
    if (currentRow_ < 0 || currentColumn_ < 0) return nullptr;
    return &const_cast<DataGridViewRowCollection&>(rows_)[currentRow_].Cells()[currentColumn_];
}

DataGridViewRow* DataGridView::GetCurrentRow() const {
    return currentRow_ < 0 ? nullptr : &const_cast<DataGridViewRowCollection&>(rows_)[currentRow_];
}

// Moves the current cell and leaves the selection alone. Null means no current cell. A cell of
// another grid or an invisible one throws before anything changes.
void DataGridView::SetCurrentCell(DataGridViewCell* cell) {
    if (!cell) {
        SetCurrent(-1, -1, false);
        return;
    }
    if (cell->GetDataGridView() != this)
        throw InvalidOperationException("The cell does not belong to this DataGridView control.");
    if (!cell->GetVisible()) throw InvalidOperationException("Current cell cannot be set to an invisible cell.");
    SetCurrent(cell->GetColumnIndex(), cell->GetRowIndex(), true);
}

// Reports a cell once even if both it and its row are selected. With three columns, row 2
// selected, and cells (row 2, column 1) and (row 5, column 0) selected as well, the result has 3 +
// 1 = 4 entries, not 5. Cells in hidden columns of a selected row are included.
std::vector<DataGridViewCell*> DataGridView::GetSelectedCells() const {
    std::vector<DataGridViewCell*> cells;
    for (DataGridViewRow* row : selectedRows_)
        for (int c = 0; c < row->Cells().GetCount(); ++c) cells.push_back(&row->Cells()[c]);
    for (const auto& [row, column] : selectedCells_)
        if (!row->GetSelected()) cells.push_back(&row->Cells()[column]);
    return cells;
}

void DataGridView::ClearSelection() {
    ClearSelectionCore();
    FlushSelectionChanged();
}

// Resets the flags directly instead of through SelectRow and SelectCell, which would erase entries
// from the lists being walked here. It only marks the selection as changed; the caller has to
// follow with FlushSelectionChanged.
void DataGridView::ClearSelectionCore() {
    for (DataGridViewRow* row : selectedRows_) {
        row->Selected_ = false;
        InvalidateRow(row->GetIndex());
        selectionDirty_ = true;
    }
    for (auto& [row, column] : selectedCells_) {
        row->Cells()[column].selected_ = false;
        InvalidateRow(row->GetIndex());
        selectionDirty_ = true;
    }
    selectedRows_.clear();
    selectedCells_.clear();
}

void DataGridView::SelectRow(DataGridViewRow& row, bool selected) {
    // Keeps the row's flag and selectedRows_ in step. This early return prevents duplicate entries
    // and means that the std::find below has an entry to find when a row is deselected.
    if (row.Selected_ == selected) return;
    // Without MultiSelect a newly selected row replaces everything selected before, single cells
    // as well as rows.
    if (selected && !MultiSelect_) {
        ++selectionBatch_;
        ClearSelectionCore();
        --selectionBatch_;
    }
    row.Selected_ = selected;
    if (selected)
        selectedRows_.push_back(&row);
    else
        selectedRows_.erase(std::find(selectedRows_.begin(), selectedRows_.end(), &row));
    InvalidateRow(row.GetIndex());
    selectionDirty_ = true;
    // Within a batch the event is left to the outermost caller, which flushes once its counter is
    // back at zero.
    if (selectionBatch_ == 0) FlushSelectionChanged();
}

void DataGridView::SelectCell(DataGridViewCell& cell, bool selected) {
    if (cell.selected_ == selected) return;
    if (selected && !MultiSelect_) {
        ++selectionBatch_;
        ClearSelectionCore();
        --selectionBatch_;
    }
    cell.selected_ = selected;
    // The entry holds the row's pointer rather than its index, because the index shifts when rows
    // above are inserted or removed. The column is a plain index.
    const std::pair<DataGridViewRow*, int> key{cell.GetOwningRow(), cell.GetColumnIndex()};
    if (selected)
        selectedCells_.push_back(key);
    else
        selectedCells_.erase(std::find(selectedCells_.begin(), selectedCells_.end(), key));
    InvalidateRow(cell.GetRowIndex());
    selectionDirty_ = true;
    if (selectionBatch_ == 0) FlushSelectionChanged();
}

void DataGridView::FlushSelectionChanged() {
    // Does nothing inside a batch or when nothing changed, so callers may call it freely at the
    // end of their work.
    if (!selectionDirty_ || selectionBatch_ > 0) return;
    // Cleared before the event goes out: a handler that changes the selection sets the flag again
    // and gets an event of its own. Clearing it afterwards would wipe out that change.
    selectionDirty_ = false;
    EventArgs e;
    OnSelectionChanged(e);
}

void DataGridView::SetCurrent(int columnIndex, int rowIndex, bool scrollIntoView) {
    // One negative index makes both -1, so that "no current cell" has a single form. Non-negative
    // indices have to be valid already; they are not checked here.
    if (columnIndex < 0 || rowIndex < 0) columnIndex = rowIndex = -1;
    if (columnIndex == currentColumn_ && rowIndex == currentRow_) {
        // Even when the cell does not change it is scrolled back into view, for example when the
        // user scrolled away and then pressed an arrow key at the edge of the grid.
        if (scrollIntoView && rowIndex >= 0) EnsureVisible(columnIndex, rowIndex);
        return;
    }
    // The old and the new row are both repainted, since the triangle in the row header and the
    // focus frame move from one to the other. InvalidateRow ignores -1.
    InvalidateRow(currentRow_);
    currentColumn_ = columnIndex;
    currentRow_ = rowIndex;
    InvalidateRow(currentRow_);
    // Scrolling happens before the event, so a CurrentCellChanged handler sees the new cell in its
    // final position.
    if (scrollIntoView && rowIndex >= 0) EnsureVisible(columnIndex, rowIndex);
    EventArgs e;
    OnCurrentCellChanged(e);
}

// Makes one cell current, makes it the anchor for later Shift selections, and selects it or its
// row. The batch turns clearing and selecting into one SelectionChanged event.
void DataGridView::SelectAt(int columnIndex, int rowIndex, bool wholeRow, bool toggle) {
    if (columnIndex < 0 || rowIndex < 0) return;
    ++selectionBatch_;
    try {
        // With toggle the other selected items stay and just this one flips; otherwise it becomes
        // the whole selection.
        if (!toggle) ClearSelectionCore();
        anchorColumn_ = columnIndex;
        anchorRow_ = rowIndex;
        SetCurrent(columnIndex, rowIndex, true);
        DataGridViewRow& row = rows_[rowIndex];
        if (wholeRow)
            SelectRow(row, toggle ? !row.GetSelected() : true);
        else {
            DataGridViewCell& cell = row.Cells()[columnIndex];
            SelectCell(cell, toggle ? !cell.GetSelected() : true);
        }
    } catch (...) {
        // Handlers run by SetCurrent may throw. If the counter stayed raised,
        // FlushSelectionChanged would return early from then on and SelectionChanged would stop
        // arriving.
        --selectionBatch_;
        throw;
    }
    --selectionBatch_;
    FlushSelectionChanged();
}

// Selects the block between the anchor and the given cell. The anchor does not move, so repeated
// Shift steps grow or shrink the same block: with the anchor at row 2, a step to row 5 selects
// rows 2 to 5, and a later step to row 3 leaves rows 2 and 3. The anchor must be valid, which
// SelectFromInput checks.
void DataGridView::SelectRange(int columnIndex, int rowIndex, bool wholeRows) {
    if (columnIndex < 0 || rowIndex < 0) return;
    ++selectionBatch_;
    try {
        ClearSelectionCore();
        SetCurrent(columnIndex, rowIndex, true);
        // The target may lie on either side of the anchor, so the bounds are sorted first: anchor
        // column 3 and target column 1 give columns 1 to 3.
        const int firstColumn = std::min(anchorColumn_, columnIndex);
        const int lastColumn = std::max(anchorColumn_, columnIndex);
        const int lastRow = std::max(anchorRow_, rowIndex);
        for (int r = rows_.GetNextRow(std::min(anchorRow_, rowIndex) - 1, DataGridViewElementStates::Visible);
             r >= 0 && r <= lastRow; r = rows_.GetNextRow(r, DataGridViewElementStates::Visible)) {
            DataGridViewRow& row = rows_[r];
            if (wholeRows) {
                SelectRow(row, true);
                continue;
            }
            // Hidden columns inside the block are passed over, just as the row loop passes over
            // hidden rows.
            for (int c = firstColumn; c <= lastColumn; ++c)
                if (columns_[c].GetVisible()) SelectCell(row.Cells()[c], true);
        }
    } catch (...) {
        --selectionBatch_;
        throw;
    }
    --selectionBatch_;
    FlushSelectionChanged();
}

void DataGridView::SelectFromInput(int columnIndex, int rowIndex, bool wholeRow, bool toggle, bool extend) {
    // The anchor may be -1 or may lie outside the grid after columns or rows have gone; Shift then
    // acts like a plain selection. If Shift and Ctrl are both held, extending wins and toggle is
    // ignored.
    if (extend && MultiSelect_ && anchorRow_ >= 0 && anchorRow_ < GetRowCount() && anchorColumn_ >= 0 &&
        anchorColumn_ < GetColumnCount())
        SelectRange(columnIndex, rowIndex, wholeRow);
    else
        SelectAt(columnIndex, rowIndex, wholeRow, toggle);
}

void DataGridView::MoveCurrent(int columnIndex, int rowIndex, bool extend) {
    // Whole rows are chosen only in FullRowSelect mode. In RowHeaderSelect mode this selects the
    // single cell.
    SelectFromInput(columnIndex, rowIndex, SelectionMode_ == DataGridViewSelectionMode::FullRowSelect, false, extend);
}

void DataGridView::DeleteSelectedRows() {
    // Only rows selected as a whole are deleted; selected single cells do not count.
    if (!AllowUserToDeleteRows_ || selectedRows_.empty()) return;
    // Works on a copy, because taking rows out and the handlers called below change selectedRows_
    // during the loop.
    const std::vector<DataGridViewRow*> rows = selectedRows_;
    bool deleted = false;
    for (DataGridViewRow* row : rows) {
        // A handler may have removed (and so deselected) a row of the list.
        if (std::find(selectedRows_.begin(), selectedRows_.end(), row) == selectedRows_.end()) continue;
        DataGridViewRowCancelEventArgs deleting(row);
        OnUserDeletingRow(deleting);
        if (deleting.GetCancel()) continue;
        // Tested a second time because the UserDeletingRow handler may itself have removed or
        // deselected this row.
        if (std::find(selectedRows_.begin(), selectedRows_.end(), row) == selectedRows_.end()) continue;
        // Ownership passes to this local pointer, which keeps the row alive until the
        // UserDeletedRow handlers have returned.
        std::unique_ptr<DataGridViewRow> gone = rows_.Take(row->GetIndex());
        deleted = true;
        DataGridViewRowEventArgs e(gone.get());
        OnUserDeletedRow(e);
    }
    // When the deletion leaves nothing selected, the cell that is current now gets selected, so
    // the user does not end up without a selection.
    if (deleted && currentRow_ >= 0 && selectedRows_.empty() && selectedCells_.empty())
        MoveCurrent(currentColumn_, currentRow_);
}

// ---- notifications from the collections ---------------------------------------------------

void DataGridView::RowsInserted(int index, int count) {
    // The layout comes first: it gives firstRow_ a value when the grid had no visible rows before,
    // and EnsureVisible scrolls vertically only if firstRow_ is set.
    UpdateLayout();
    if (currentRow_ < 0) {
        const int column = FirstVisibleColumn();
        // GetNextRow looks past the index it is given, so index - 1 lets the first inserted row be
        // found itself. If it is hidden, the next visible row becomes the current one.
        const int row = rows_.GetNextRow(index - 1, DataGridViewElementStates::Visible);
        if (column >= 0 && row >= 0) MoveCurrent(column, row);
    }
    Invalidate();
    DataGridViewRowsAddedEventArgs e(index, count);
    OnRowsAdded(e);
}

void DataGridView::RowsErased(int index, int count, bool removedCurrent) {
    // The rows are already gone at this point, so the row that followed the gap now sits at index.
    const int remaining = rows_.GetCount();
    auto nearestVisible = [&] {
        // Prefers the row that moved into the gap or a visible one after it, then the nearest one
        // before, and gives -1 if no row is visible. Removing rows 8 and 9 of ten leaves eight, so
        // the search goes back from 8 and finds row 7 if it is visible.
        int r = index < remaining ? rows_.GetNextRow(index - 1, DataGridViewElementStates::Visible) : -1;
        if (r < 0) r = rows_.GetPreviousRow(std::min(index, remaining), DataGridViewElementStates::Visible);
        return r;
    };
    // Keeps the same row on top when rows above it go: with firstRow_ at 10, removing three rows
    // from index 4 makes it 7. If the top row itself was removed, as with firstRow_ at 5, the
    // nearest visible row takes over.
    if (firstRow_ >= index + count)
        firstRow_ -= count;
    else if (firstRow_ >= index)
        firstRow_ = nearestVisible();
    if (removedCurrent) {
        const int row = nearestVisible();
        SetCurrent(row >= 0 ? currentColumn_ : -1, row, false);
    } else if (currentRow_ >= index + count) {
        // The current row is still the same one and merely has a new number, so the field is set
        // directly and no CurrentCellChanged event is raised.
        currentRow_ -= count;
    }
    // Row indices moved: a later Shift selection starts at the current cell.
    anchorRow_ = currentRow_;
    anchorColumn_ = currentColumn_;
    UpdateLayout();
    Invalidate();
    DataGridViewRowsRemovedEventArgs e(index, count);
    OnRowsRemoved(e);
}

void DataGridView::RowVisibilityChanged(DataGridViewRow& row) {
    const int index = row.GetIndex();
    // The visibility index is updated first, because the searches and the layout below read it.
    rows_.SetRowVisible(index, row.GetVisible());
    if (!row.GetVisible()) {
        // A hidden row may be neither selected nor current. The batch holds back SelectionChanged
        // until the new layout is in place, and the flush at the end raises it at most once.
        ++selectionBatch_;
        SelectRow(row, false);
        for (int c = 0; c < row.Cells().GetCount(); ++c) SelectCell(row.Cells()[c], false);
        --selectionBatch_;
        if (currentRow_ == index) {
            // Moves to the next visible row, or to the previous one if the hidden row was the
            // last. With no visible row left, there is no current cell.
            int next = rows_.GetNextRow(index, DataGridViewElementStates::Visible);
            if (next < 0) next = rows_.GetPreviousRow(index, DataGridViewElementStates::Visible);
            SetCurrent(next >= 0 ? currentColumn_ : -1, next, false);
        }
    }
    UpdateLayout();
    Invalidate();
    FlushSelectionChanged();
}

void DataGridView::ColumnsChanged() {
    if (currentColumn_ >= GetColumnCount() || (currentColumn_ >= 0 && !columns_[currentColumn_].GetVisible())) {
        // The search begins at the old position: if column 1 has just been hidden, it starts from
        // 0 and first tries column 1, then column 2. If column 4 was current and three columns
        // remain, it starts from 2, finds nothing, and the last visible column is taken.
        int column = NextVisibleColumn(std::min(currentColumn_, GetColumnCount()) - 1, 1);
        if (column < 0) column = LastVisibleColumn();
        SetCurrent(column, column >= 0 ? currentRow_ : -1, false);
    }
    anchorRow_ = currentRow_;
    anchorColumn_ = currentColumn_;
    UpdateLayout();
    Invalidate();
}

// Repaints the whole row of the cell, and does nothing if that row is scrolled out of view.
void DataGridView::CellValueChanged(DataGridViewCell& cell) { InvalidateRow(cell.GetRowIndex()); }

// ---- layout ------------------------------------------------------------------------------

int DataGridView::TotalColumnWidth() const {
    int width = 0;
    for (int c = 0; c < GetColumnCount(); ++c)
        if (columns_[c].GetVisible()) width += columns_[c].GetWidth();
    return width;
}

// The part of the client area left over by the header bands and the needed bars. A client width of
// 300 with a 40 pixel row header and a 17 pixel bar gives x = 40 and width 243. It reads vNeeded_
// and hNeeded_, so those must be current. Sizes stop at zero in a very small window.
Rectangle DataGridView::GetDataArea() const {
    const Size client = GetClientSize();
    const int x = std::min(RowHeaderBand(), client.Width);
    const int y = std::min(ColumnHeaderBand(), client.Height);
    const int right = client.Width - (vNeeded_ ? SystemInformation::GetVerticalScrollBarWidth() : 0);
    const int bottom = client.Height - (hNeeded_ ? SystemInformation::GetHorizontalScrollBarHeight() : 0);
    return {x, y, std::max(0, right - x), std::max(0, bottom - y)};
}

// At least 1, even when the area is lower than one row, so that scrolling and the bar's page size
// still move by something. A height of 105 with 22 pixel rows gives 4.
int DataGridView::FullRowsInView() const { return std::max(1, GetDataArea().Height / RowHeight_); }

// The largest ordinal that may stand on top, with the last row just filling the bottom: 100
// visible rows with 4 in view give 96. If all rows fit, it is 0.
int DataGridView::LastFirstOrdinal() const { return std::max(0, VisibleRowCount() - FullRowsInView()); }

// Unlike FullRowsInView this can return 0. A height of 105 with 22 pixel rows holds 4 whole rows
// and leaves 17 pixels, so with includePartialRow the answer is 5, provided that many rows remain
// below the top one.
int DataGridView::DisplayedRowCount(bool includePartialRow) const {
    if (firstRow_ < 0) return 0;
    const int remaining = VisibleRowCount() - rows_.Visibility().VisibleBefore(firstRow_);
    const int height = GetDataArea().Height;
    int n = std::min(remaining, height / RowHeight_);
    if (includePartialRow && n < remaining && height % RowHeight_ != 0) ++n;
    return n;
}

void DataGridView::UpdateLayout() {
    // Placing the bars and setting their values can call back into the grid. The flag stops a
    // nested layout, and OnOwnBarScroll and the scroll methods test it as well.
    if (layingOut_) return;
    layingOut_ = true;
    // Clears the flag on every way out, exceptions included; a flag left set would block all later
    // layouts.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{layingOut_};

    const Size client = GetClientSize();
    const int vw = SystemInformation::GetVerticalScrollBarWidth();
    const int hh = SystemInformation::GetHorizontalScrollBarHeight();
    const int totalWidth = TotalColumnWidth();
    // Computed in 64 bits, since rows times height can exceed an int: 100,000,000 rows of 22
    // pixels make 2,200,000,000.
    const std::int64_t totalHeight = static_cast<std::int64_t>(VisibleRowCount()) * RowHeight_;
    const int availableWidth = client.Width - RowHeaderBand();
    const int availableHeight = client.Height - ColumnHeaderBand();
    const bool allowV = ScrollBars_ == ScrollBars::Vertical || ScrollBars_ == ScrollBars::Both;
    const bool allowH = ScrollBars_ == ScrollBars::Horizontal || ScrollBars_ == ScrollBars::Both;
    bool needV = false;
    bool needH = false;
    // One bar taking room can bring in the other.
    for (int pass = 0; pass < 2; ++pass) {
        // Take 200 by 100 available pixels, columns 195 wide, rows 110 high and 17 pixel bars. The
        // first pass finds only the vertical bar needed. The second has 183 pixels of width left,
        // so the horizontal bar is needed too. A bar found necessary in the first pass stays so,
        // as the room can only shrink; two passes are enough.
        const int dataWidth = std::max(0, availableWidth - (needV ? vw : 0));
        const int dataHeight = std::max(0, availableHeight - (needH ? hh : 0));
        needV = allowV && totalHeight > dataHeight;
        needH = allowH && totalWidth > dataWidth;
    }
    // Stored before the scroll calls below, because GetDataArea and the limits derived from it
    // read these two fields.
    vNeeded_ = needV;
    hNeeded_ = needH;

    // Keep the position inside what the new layout can show.
    const int ordinal = firstRow_ >= 0 ? rows_.Visibility().VisibleBefore(firstRow_) : 0;
    // The clamping inside these two calls pulls the position back when the view has grown or the
    // content has shrunk. With false no Scroll event is raised, as the user did not scroll.
    ScrollToOrdinal(ordinal, false, ScrollEventType::EndScroll);
    ScrollToOffset(hOffset_, false, ScrollEventType::EndScroll);

    const Rectangle data = GetDataArea();
    vBar_->SetBounds(client.Width - vw, 0, vw, std::max(0, client.Height - (needH ? hh : 0)));
    hBar_->SetBounds(0, client.Height - hh, std::max(0, client.Width - (needV ? vw : 0)), hh);

    const int visibleRows = VisibleRowCount();
    vBar_->SetMinimum(0);
    // The vertical bar counts visible rows, not pixels. The highest value a user can drag to is
    // the maximum minus the large change plus one: for 100 rows with 4 in view that is 99 - 4 + 1
    // = 96, the same as LastFirstOrdinal.
    vBar_->SetMaximum(std::max(0, visibleRows - 1));
    vBar_->SetLargeChange(FullRowsInView());
    vBar_->SetSmallChange(1);
    // Set after the range, so that the value lies within the new minimum and maximum.
    vBar_->SetValue(firstRow_ >= 0 ? rows_.Visibility().VisibleBefore(firstRow_) : 0);
    hBar_->SetMinimum(0);
    hBar_->SetMaximum(std::max(0, totalWidth - 1));
    hBar_->SetLargeChange(std::max(1, data.Width));
    hBar_->SetSmallChange(kHorizontalSmallChange);
    // The cap matters when no column has any width: the maximum is then 0.
    hBar_->SetValue(std::min(hOffset_, hBar_->GetMaximum()));

    vBar_->SetEnabled(needV);
    hBar_->SetEnabled(needH);
    vBar_->SetVisible(needV);
    hBar_->SetVisible(needH);
}

// Puts the visible row with the given ordinal on top. Out-of-range ordinals are clamped, so
// callers can pass the result of plain arithmetic. Without any visible row, firstRow_ becomes -1,
// which the other methods take as "nothing displayed".
void DataGridView::ScrollToOrdinal(int ordinal, bool raiseScroll, ScrollEventType type) {
    const int visibleRows = VisibleRowCount();
    if (visibleRows == 0) {
        firstRow_ = -1;
        return;
    }
    const int oldOrdinal = firstRow_ >= 0 ? rows_.Visibility().VisibleBefore(firstRow_) : 0;
    ordinal = std::clamp(ordinal, 0, LastFirstOrdinal());
    const int row = rows_.Visibility().NthVisible(ordinal);
    if (row == firstRow_) return;
    firstRow_ = row;
    Invalidate();
    // During a layout the bar still has its old range, and UpdateLayout sets the value itself
    // afterwards. The test against the maximum avoids giving the bar a value beyond its range.
    if (!layingOut_ && vBar_->GetMaximum() >= ordinal) vBar_->SetValue(ordinal);
    if (raiseScroll) {
        // The event reports ordinals among the visible rows, not row indices; the two differ as
        // soon as a row is hidden.
        ScrollEventArgs e(type, oldOrdinal, ordinal, ScrollOrientation::VerticalScroll);
        OnScroll(e);
    }
}

void DataGridView::ScrollToOffset(int offset, bool raiseScroll, ScrollEventType type) {
    // The furthest scroll puts the right edge of the last column at the right edge of the view:
    // 500 pixels of columns in a view of 243 can move by 257. If everything fits, the limit is 0.
    const int most = std::max(0, TotalColumnWidth() - GetDataArea().Width);
    offset = std::clamp(offset, 0, most);
    if (offset == hOffset_) return;
    const int old = hOffset_;
    hOffset_ = offset;
    Invalidate();
    if (!layingOut_ && hBar_->GetMaximum() >= offset) hBar_->SetValue(offset);
    if (raiseScroll) {
        ScrollEventArgs e(type, old, offset, ScrollOrientation::HorizontalScroll);
        OnScroll(e);
    }
}

void DataGridView::SetFirstDisplayedScrollingRowIndex(int value) {
    if (value < 0 || value >= GetRowCount())
        throw ArgumentOutOfRangeException("value", "Value of '" + std::to_string(value) +
                                                       "' is not valid for 'FirstDisplayedScrollingRowIndex'.");
    // A hidden row has no place among the visible ones, so it is refused rather than replaced by a
    // neighbour.
    if (!rows_[value].GetVisible())
        throw InvalidOperationException("FirstDisplayedScrollingRowIndex cannot be set to a row that is not visible.");
    // Near the end the clamp may leave an earlier row on top: with 100 visible rows and 4 in view,
    // asking for row 98 shows row 96 first.
    ScrollToOrdinal(rows_.Visibility().VisibleBefore(value), true, ScrollEventType::ThumbPosition);
}

void DataGridView::SetHorizontalScrollingOffset(int value) {
    // Only negative values throw; one that is too large is clamped by ScrollToOffset.
    if (value < 0)
        throw ArgumentOutOfRangeException("HorizontalScrollingOffset", "Value of '" + std::to_string(value) +
                                                                           "' is not valid for "
                                                                           "'HorizontalScrollingOffset'.");
    ScrollToOffset(value, true, ScrollEventType::ThumbPosition);
}

// Measured from the left edge of the first column, without scrolling. Callers add the data area's
// X and subtract hOffset_ to get a client coordinate.
int DataGridView::ColumnLeft(int columnIndex) const {
    int x = 0;
    for (int c = 0; c < columnIndex; ++c)
        if (columns_[c].GetVisible()) x += columns_[c].GetWidth();
    return x;
}

// The search starts beside from, not at it, so -1 with step 1 finds the first visible column.
// Callers here pass a step of 1 or -1. The result is -1 when that direction has no visible column.
int DataGridView::NextVisibleColumn(int from, int step) const {
    for (int c = from + step; c >= 0 && c < GetColumnCount(); c += step)
        if (columns_[c].GetVisible()) return c;
    return -1;
}

void DataGridView::EnsureVisible(int columnIndex, int rowIndex) {
    if (firstRow_ >= 0 && rows_[rowIndex].GetVisible()) {
        const int ordinal = rows_.Visibility().VisibleBefore(rowIndex);
        const int first = rows_.Visibility().VisibleBefore(firstRow_);
        const int full = FullRowsInView();
        // Scrolls no further than needed. With ordinal 10 on top and 4 rows in view, ordinals 10
        // to 13 show; going to 15 puts 15 - 4 + 1 = 12 on top, so the target becomes the last
        // whole row.
        if (ordinal < first)
            ScrollToOrdinal(ordinal, true, ScrollEventType::SmallDecrement);
        else if (ordinal >= first + full)
            ScrollToOrdinal(ordinal - full + 1, true, ScrollEventType::SmallIncrement);
    }
    if (columnIndex >= 0 && columns_[columnIndex].GetVisible()) {
        const int left = ColumnLeft(columnIndex);
        const int right = left + columns_[columnIndex].GetWidth();
        const int width = GetDataArea().Width;
        // A column cut off on the right moves until its right edge fits: an edge at 360 in a view
        // of 243 gives offset 117. For a column wider than the view, from 300 to 700, the smaller
        // of 300 and 457 is taken, so its left edge shows.
        if (left < hOffset_)
            ScrollToOffset(left, true, ScrollEventType::SmallDecrement);
        else if (right > hOffset_ + width)
            ScrollToOffset(std::min(left, right - width), true, ScrollEventType::SmallIncrement);
    }
}

// Returns an empty rectangle for a bad index, a hidden row or column, or a row outside the view.
// Horizontally nothing is cut off, so the result can reach past the data area on either side.
Rectangle DataGridView::GetCellDisplayRectangle(int columnIndex, int rowIndex) const {
    if (rowIndex < 0 || rowIndex >= GetRowCount() || columnIndex < 0 || columnIndex >= GetColumnCount()) return {};
    if (firstRow_ < 0 || !rows_[rowIndex].GetVisible() || !columns_[columnIndex].GetVisible()) return {};
    const Rectangle data = GetDataArea();
    const int offset = rows_.Visibility().VisibleBefore(rowIndex) - rows_.Visibility().VisibleBefore(firstRow_);
    // Lets the partly visible bottom row through. When the height is an exact multiple, such as 88
    // with 22 pixel rows, offset 4 passes here too, and the test of y against the bottom edge
    // rejects it.
    if (offset < 0 || offset > data.Height / RowHeight_) return {};
    const int y = data.Y + offset * RowHeight_;
    if (y >= data.GetBottom()) return {};
    return {data.X - hOffset_ + ColumnLeft(columnIndex), y, columns_[columnIndex].GetWidth(), RowHeight_};
}

void DataGridView::InvalidateRow(int rowIndex) {
    // Callers need not check anything: -1, hidden rows and rows out of view are ignored.
    if (rowIndex < 0 || rowIndex >= GetRowCount() || firstRow_ < 0 || !rows_[rowIndex].GetVisible()) return;
    const Rectangle data = GetDataArea();
    const int offset = rows_.Visibility().VisibleBefore(rowIndex) - rows_.Visibility().VisibleBefore(firstRow_);
    if (offset < 0 || offset > data.Height / RowHeight_) return;
    // Starts at x = 0 rather than at the data area, so the row header with its current-row
    // triangle is repainted too.
    Invalidate(Rectangle(0, data.Y + offset * RowHeight_, data.GetRight(), RowHeight_));
}

DataGridView::HitTestInfo DataGridView::HitTest(int x, int y) const {
    HitTestInfo info;
    const Rectangle data = GetDataArea();
    // Points on the scroll bars, in the corner between them or outside the client area give the
    // default result.
    if (x < 0 || y < 0 || x >= data.GetRight() || y >= data.GetBottom()) return info;
    if (y < data.Y && x < data.X) {
        info.type = HitTestInfo::Kind::TopLeftHeader;
        return info;
    }
    // The column is looked up before the row, since column headers and cells both need it. To the
    // right of the last column the default result is returned, even at the height of a row.
    if (x >= data.X) {
        int left = data.X - hOffset_;
        for (int c = 0; c < GetColumnCount(); ++c) {
            if (!columns_[c].GetVisible()) continue;
            if (x >= left && x < left + columns_[c].GetWidth()) {
                info.columnIndex = c;
                break;
            }
            left += columns_[c].GetWidth();
        }
        if (info.columnIndex < 0) return info;
    }
    if (y < data.Y) {
        info.type = HitTestInfo::Kind::ColumnHeader;
        return info;
    }
    if (firstRow_ < 0) return {};
    // Counts whole rows below the top one: 50 pixels into the data area with 22 pixel rows is 50 /
    // 22 = 2 rows down. Below the last row NthVisible gives a negative index, which ends in the
    // default result.
    const int ordinal = rows_.Visibility().VisibleBefore(firstRow_) + (y - data.Y) / RowHeight_;
    info.rowIndex = rows_.Visibility().NthVisible(ordinal);
    if (info.rowIndex < 0) return {};
    info.type = x < data.X ? HitTestInfo::Kind::RowHeader : HitTestInfo::Kind::Cell;
    return info;
}

// ---- painting ------------------------------------------------------------------------------

CreateParams DataGridView::GetCreateParams() const {
    CreateParams cp = Control::GetCreateParams();
    // Applied on top of the base class's parameters, so the border bits are added to styles
    // already chosen there.
    Detail::ApplyBorderStyle(cp, BorderStyle_);
    return cp;
}

void DataGridView::OnPaint(PaintEventArgs& e) {
    using System::Drawing::KnownColor;
    System::Drawing::Graphics& g = e.GetGraphics();
    const Rectangle clip = e.GetClipRectangle();
    const Size client = GetClientSize();
    const Rectangle data = GetDataArea();
    const System::Drawing::Font font = GetFont();

    System::Drawing::SolidBrush background(BackgroundColor_);
    System::Drawing::SolidBrush header(Color::FromKnownColor(KnownColor::Control));
    System::Drawing::SolidBrush window(Color::FromKnownColor(KnownColor::Window));
    System::Drawing::SolidBrush highlight(Color::FromKnownColor(KnownColor::Highlight));
    System::Drawing::SolidBrush text(Color::FromKnownColor(KnownColor::ControlText));
    System::Drawing::Pen grid(GridColor_);
    System::Drawing::Pen headerLine(Color::FromKnownColor(KnownColor::ControlDark));
    const Color textColor = Color::FromKnownColor(KnownColor::ControlText);
    const Color highlightText = Color::FromKnownColor(KnownColor::HighlightText);

    // The background goes down first over the whole clip, and remains visible wherever no header
    // or cell is drawn on top.
    g.FillRectangle(background, clip);

    // The visible columns that reach the data area: [left, width, index].
    struct Span {
        int left;
        int width;
        int index;
    };
    std::vector<Span> spans;
    {
        // A partly scrolled column starts left of the data area: with the area at 40 and hOffset_
        // at 30, a first column of 100 pixels runs from 10 to 110 and is kept, as 110 lies beyond
        // 40. The clips set later cut off the hidden part.
        int left = data.X - hOffset_;
        for (int c = 0; c < GetColumnCount(); ++c) {
            if (!columns_[c].GetVisible()) continue;
            const int w = columns_[c].GetWidth();
            if (left + w > data.X && left < data.GetRight()) spans.push_back({left, w, c});
            left += w;
            if (left >= data.GetRight()) break;
        }
    }

    const auto state = g.Save();
    // Column headers.
    if (ColumnHeaderBand() > 0 && clip.Y < data.Y) {
        if (RowHeaderBand() > 0) {
            const Rectangle corner(0, 0, data.X, data.Y);
            g.FillRectangle(header, corner);
            g.DrawLine(headerLine, corner.GetRight() - 1, 0, corner.GetRight() - 1, corner.GetBottom() - 1);
            g.DrawLine(headerLine, 0, corner.GetBottom() - 1, corner.GetRight() - 1, corner.GetBottom() - 1);
        }
        // Without this clip a partly scrolled column would paint its header over the corner on the
        // left.
        g.SetClip(Rectangle(data.X, 0, data.Width, data.Y));
        for (const Span& s : spans) {
            const Rectangle cell(s.left, 0, s.width, data.Y);
            g.FillRectangle(header, cell);
            g.DrawLine(headerLine, cell.GetRight() - 1, 0, cell.GetRight() - 1, cell.GetBottom() - 1);
            g.DrawLine(headerLine, cell.X, cell.GetBottom() - 1, cell.GetRight() - 1, cell.GetBottom() - 1);
            TextRenderer::DrawText(g, columns_[s.index].GetHeaderText(), font,
                                   Rectangle(cell.X + kCellTextPadding, 0, cell.Width - 2 * kCellTextPadding - 1,
                                             cell.Height - 1),
                                   textColor, kCellTextFlags);
        }
        g.Restore(state);
    }

    // Rows in view: from the first displayed row, one visible row after the
    // other, only while they reach the clip.
    const Detail::VisibilityIndex& visibility = rows_.Visibility();
    int row = firstRow_;
    for (int y = data.Y; row >= 0 && y < data.GetBottom() && y < clip.GetBottom();
         y += RowHeight_, row = visibility.NextVisible(row)) {
        // Rows above the clip are still stepped through, because the loop finds each row from the
        // one before; only their drawing is skipped.
        if (y + RowHeight_ <= clip.Y) continue;
        const DataGridViewRow& r = rows_[row];
        if (RowHeaderBand() > 0) {
            const Rectangle rh(0, y, data.X, RowHeight_);
            // Keeps the header of a partly visible bottom row from running below the data area.
            g.SetClip(Rectangle(0, data.Y, data.X, data.Height));
            g.FillRectangle(header, rh);
            g.DrawLine(headerLine, rh.GetRight() - 1, rh.Y, rh.GetRight() - 1, rh.GetBottom() - 1);
            g.DrawLine(headerLine, 0, rh.GetBottom() - 1, rh.GetRight() - 1, rh.GetBottom() - 1);
            if (row == currentRow_) {
                // The current row's marker: a small triangle pointing right.
                const int cx = rh.X + rh.Width / 2 - 2;
                const int cy = rh.Y + rh.Height / 2;
                g.FillPolygon(text, std::vector<Point>{{cx, cy - 4}, {cx + 4, cy}, {cx, cy + 4}});
            }
            g.Restore(state);
        }
        g.SetClip(Rectangle(data.X, data.Y, data.Width, data.Height));
        for (const Span& s : spans) {
            const Rectangle cell(s.left, y, s.width, RowHeight_);
            const DataGridViewCell& c = r.Cells()[s.index];
            // Row and cell have separate flags, and either one is enough to highlight the cell.
            const bool selected = r.GetSelected() || c.GetSelected();
            g.FillRectangle(selected ? highlight : window, cell);
            g.DrawLine(grid, cell.GetRight() - 1, cell.Y, cell.GetRight() - 1, cell.GetBottom() - 1);
            g.DrawLine(grid, cell.X, cell.GetBottom() - 1, cell.GetRight() - 1, cell.GetBottom() - 1);
            const std::string value = c.GetFormattedValue();
            if (!value.empty())
                TextRenderer::DrawText(g, value, font,
                                       Rectangle(cell.X + kCellTextPadding, cell.Y,
                                                 cell.Width - 2 * kCellTextPadding - 1, cell.Height - 1),
                                       selected ? highlightText : textColor, kCellTextFlags);
            // The frame shows only while the grid has the focus. It leaves one pixel free inside
            // the cell and the grid line: a cell 60 wide at x = 100 has its line at 159, and the
            // frame runs from 101 to 157.
            if (focused_ && row == currentRow_ && s.index == currentColumn_) {
                System::Drawing::Pen focus(selected ? highlightText : textColor);
                focus.SetDashStyle(System::Drawing::Drawing2D::DashStyle::Dot);
                g.DrawRectangle(focus, cell.X + 1, cell.Y + 1, cell.Width - 4, cell.Height - 4);
            }
        }
        g.Restore(state);
    }

    // The corner between the two bars.
    if (vNeeded_ && hNeeded_)
        g.FillRectangle(header, Rectangle(data.GetRight(), data.GetBottom(), client.Width - data.GetRight(),
                                          client.Height - data.GetBottom()));
    // Called last, so that Paint handlers draw on top of the finished grid.
    Control::OnPaint(e);
}

// ---- input ---------------------------------------------------------------------------------

void DataGridView::OnClientSizeChanged(EventArgs& e) {
    // The layout is done before the base class tells its handlers, so they find bars and positions
    // that fit the new size.
    UpdateLayout();
    Control::OnClientSizeChanged(e);
}

void DataGridView::OnFontChanged(EventArgs& e) {
    // Row and header sizes do not depend on the font here, so a repaint is enough and the layout
    // stays.
    Invalidate();
    Control::OnFontChanged(e);
}

// Finds the column whose right edge lies near x, within the column header band only, and returns
// -1 if there is none or resizing is switched off.
int DataGridView::ColumnDividerAt(int x, int y) const {
    if (!AllowUserToResizeColumns_ || ColumnHeaderBand() == 0) return -1;
    const Rectangle data = GetDataArea();
    if (y < 0 || y >= data.Y || x < data.X || x >= data.GetRight()) return -1;
    int right = data.X - hOffset_;
    for (int c = 0; c < GetColumnCount(); ++c) {
        if (!columns_[c].GetVisible()) continue;
        right += columns_[c].GetWidth();
        // An edge at 140 is grabbed from 136 to 143. When two edges are that close together, the
        // column further left wins.
        if (x >= right - kDividerGrip && x < right + kDividerGrip) return c;
        // Edges only move to the right from here, so none of the later ones can match any more.
        if (right > x + kDividerGrip) break;
    }
    return -1;
}

void DataGridView::OnMouseMove(MouseEventArgs& e) {
    // Checked against the column count on each move, because columns may be removed while the
    // button is held down.
    if (resizingColumn_ >= 0 && resizingColumn_ < GetColumnCount()) {
        DataGridViewColumn& column = columns_[resizingColumn_];
        const int left = ColumnLeft(resizingColumn_) + GetDataArea().X - hOffset_;
        // resizeGrip_ is the distance between the press and the edge, and taking it off keeps the
        // column from jumping. With the column's left at 40 and its edge at 140, a press at 142
        // gives a grip of 2; moving to 162 makes the width 162 - 2 - 40 = 120. The minimum width
        // is the lower limit.
        column.SetWidth(std::max(column.GetMinimumWidth(), e.GetX() - resizeGrip_ - left));
    } else {
        const bool overDivider = ColumnDividerAt(e.GetX(), e.GetY()) >= 0;
        // The cursor is set only when the state flips, not on each movement; null takes back the
        // one set here.
        if (overDivider != sizeCursor_) {
            sizeCursor_ = overDivider;
            SetCursor(overDivider ? Cursors::GetSizeWE() : nullptr);
        }
    }
    Control::OnMouseMove(e);
}

void DataGridView::OnMouseUp(MouseEventArgs& e) {
    // Ends a column resize wherever the button is released.
    if (e.GetButton() == MouseButtons::Left) resizingColumn_ = -1;
    Control::OnMouseUp(e);
}

void DataGridView::OnMouseDown(MouseEventArgs& e) {
    Control::OnMouseDown(e);
    if (e.GetButton() != MouseButtons::Left) return;
    if (CanFocus() && !GetFocused()) Focus();
    // Tested before the hit test, so a press on a divider starts a resize and leaves the selection
    // unchanged.
    if (const int divider = ColumnDividerAt(e.GetX(), e.GetY()); divider >= 0) {
        resizingColumn_ = divider;
        resizeGrip_ = e.GetX() - (ColumnLeft(divider) + columns_[divider].GetWidth() + GetDataArea().X - hOffset_);
        return;
    }
    const HitTestInfo hit = HitTest(e.GetX(), e.GetY());
    const Keys modifiers = GetModifierKeys();
    // Without MultiSelect, Ctrl has no effect and the click selects normally. The same condition
    // for Shift is checked in SelectFromInput.
    const bool toggle = MultiSelect_ && HasFlag(modifiers, Keys::Control);
    const bool extend = HasFlag(modifiers, Keys::Shift);
    switch (hit.type) {
        case HitTestInfo::Kind::Cell:
            SelectFromInput(hit.columnIndex, hit.rowIndex,
                            SelectionMode_ == DataGridViewSelectionMode::FullRowSelect, toggle, extend);
            break;
        case HitTestInfo::Kind::RowHeader: {
            // A row header has no column, so the current column is kept, or the first visible one
            // is used. If there is none, the index is -1 and the selection methods return without
            // doing anything.
            const int column = currentColumn_ >= 0 ? currentColumn_ : FirstVisibleColumn();
            SelectFromInput(column, hit.rowIndex, SelectionMode_ != DataGridViewSelectionMode::CellSelect, toggle,
                            extend);
            break;
        }
        default: break;
    }
}

void DataGridView::OnMouseWheel(MouseEventArgs& e) {
    auto* handled = dynamic_cast<HandledMouseEventArgs*>(&e);
    // An event that a handler has already dealt with, or a grid whose rows all fit, moves nothing
    // and leaves the handled mark as it was.
    if (!(handled && handled->GetHandled()) && e.GetDelta() != 0 && vNeeded_ && firstRow_ >= 0) {
        const int lines = SystemInformation::GetMouseWheelScrollLines();
        // A setting of zero or less scrolls by one view of rows per notch.
        const int perNotch = lines > 0 ? lines : FullRowsInView();
        // Small deltas add up instead of being lost. At 3 lines per notch, a delta of 30 adds 90,
        // which is less than 120 and moves nothing; the next 30 makes 180, which moves one row and
        // keeps 60. A positive delta scrolls towards the first row.
        wheelRemainder_ += e.GetDelta() * perNotch;
        const int rows = wheelRemainder_ / kWheelDelta;
        wheelRemainder_ -= rows * kWheelDelta;
        if (rows != 0)
            ScrollToOrdinal(rows_.Visibility().VisibleBefore(firstRow_) - rows, true,
                            rows > 0 ? ScrollEventType::SmallDecrement : ScrollEventType::SmallIncrement);
        if (handled) handled->SetHandled(true);
    }
    Control::OnMouseWheel(e);
}

// Claims the navigation keys and Delete for the grid, so that they arrive in OnKeyDown instead of
// serving to move between controls. Combinations with Alt are left to the base class.
bool DataGridView::IsInputKey(Keys keyData) {
    const bool navigation = Detail::IsNavigationKey(keyData) || (keyData & Keys::KeyCode) == Keys::Delete;
    if (navigation && !HasFlag(keyData, Keys::Alt)) return true;
    return Control::IsInputKey(keyData);
}

void DataGridView::OnKeyDown(KeyEventArgs& e) {
    Control::OnKeyDown(e);
    // The base call above lets KeyDown handlers go first; a key they mark as handled does nothing
    // here.
    if (e.GetHandled()) return;
    const Keys key = e.GetKeyCode();
    if (key == Keys::Delete) {
        DeleteSelectedRows();
        e.SetHandled(true);
        return;
    }
    const int firstRow = rows_.GetFirstRow(DataGridViewElementStates::Visible);
    const int lastRow = rows_.GetLastRow(DataGridViewElementStates::Visible);
    const int firstColumn = FirstVisibleColumn();
    const int lastColumn = LastVisibleColumn();
    // With no visible row or column there is nowhere to go, and the key stays unhandled.
    if (firstRow < 0 || firstColumn < 0) return;
    const bool ctrl = e.GetControl();
    int column = currentColumn_;
    int row = currentRow_;
    // Without a current cell the key acts as if the first visible cell were current, so Down goes
    // to the second visible row.
    if (row < 0) {
        column = firstColumn;
        row = firstRow;
    }
    const Detail::VisibilityIndex& visibility = rows_.Visibility();
    const int ordinal = visibility.VisibleBefore(row);
    // Counts whole rows only, so that a partly visible one is not skipped by a page step, and
    // moves by at least one row.
    const int page = std::max(1, DisplayedRowCount(false));
    switch (key) {
        // At the top there is no previous visible row, and the max keeps the position on firstRow.
        case Keys::Up: row = ctrl ? firstRow : std::max(firstRow, visibility.PreviousVisible(row)); break;
        case Keys::Down: {
            const int next = visibility.NextVisible(row);
            row = ctrl ? lastRow : (next >= 0 ? next : row);
            break;
        }
        case Keys::Left: {
            const int prev = NextVisibleColumn(column, -1);
            column = ctrl ? firstColumn : (prev >= 0 ? prev : column);
            break;
        }
        case Keys::Right: {
            const int next = NextVisibleColumn(column, 1);
            column = ctrl ? lastColumn : (next >= 0 ? next : column);
            break;
        }
        // Both page keys work on ordinals and stop at the ends: from ordinal 2 with a page of 4,
        // PageUp goes to 0 rather than -2.
        case Keys::PageUp: row = visibility.NthVisible(std::max(0, ordinal - page)); break;
        case Keys::PageDown: row = visibility.NthVisible(std::min(VisibleRowCount() - 1, ordinal + page)); break;
        case Keys::Home:
            column = firstColumn;
            if (ctrl) row = firstRow;
            break;
        case Keys::End:
            column = lastColumn;
            if (ctrl) row = lastRow;
            break;
        // Other keys return without being marked as handled.
        default: return;
    }
    // With Shift, a block from the anchor: whole rows while the selection
    // is made of rows.
    const bool extend = e.GetShift();
    // In RowHeaderSelect mode MoveCurrent would select cells, so rows chosen through their headers
    // are extended here as whole rows.
    if (extend && !selectedRows_.empty() && SelectionMode_ != DataGridViewSelectionMode::CellSelect)
        SelectFromInput(column, row, true, false, true);
    else
        MoveCurrent(column, row, extend);
    // Also set when the position could not change at an edge of the grid.
    e.SetHandled(true);
}

void DataGridView::OnGotFocus(EventArgs& e) {
    focused_ = true;
    // The focus frame is drawn in the current cell alone, so repainting that one row is enough,
    // here and when the focus is lost.
    InvalidateRow(currentRow_);
    Control::OnGotFocus(e);
}

void DataGridView::OnLostFocus(EventArgs& e) {
    focused_ = false;
    InvalidateRow(currentRow_);
    Control::OnLostFocus(e);
}

void DataGridView::OnOwnBarScroll(ScrollEventArgs& e, bool vertical) {
    // Changes made while UpdateLayout sets up the bars are not user scrolling. Otherwise the bar's
    // value is an ordinal for the vertical bar and a pixel offset for the horizontal one.
    if (layingOut_) return;
    if (vertical)
        ScrollToOrdinal(e.GetNewValue(), true, e.GetType());
    else
        ScrollToOffset(e.GetNewValue(), true, e.GetType());
}

// ---- event raisers -----------------------------------------------------------------------

void DataGridView::OnBorderStyleChanged(EventArgs& e) { RaiseEvent(BorderStyleChanged, e); }
void DataGridView::OnRowsAdded(DataGridViewRowsAddedEventArgs& e) { RaiseEvent(RowsAdded, e); }
void DataGridView::OnRowsRemoved(DataGridViewRowsRemovedEventArgs& e) { RaiseEvent(RowsRemoved, e); }
// DeleteSelectedRows reads the cancel flag as soon as this returns, so a handler has to decide
// before it returns.
void DataGridView::OnUserDeletingRow(DataGridViewRowCancelEventArgs& e) { RaiseEvent(UserDeletingRow, e); }
void DataGridView::OnUserDeletedRow(DataGridViewRowEventArgs& e) { RaiseEvent(UserDeletedRow, e); }
void DataGridView::OnCurrentCellChanged(EventArgs& e) { RaiseEvent(CurrentCellChanged, e); }
void DataGridView::OnSelectionChanged(EventArgs& e) { RaiseEvent(SelectionChanged, e); }
// Serves both directions; the orientation in the argument tells whether its values are row
// ordinals or pixels.
void DataGridView::OnScroll(ScrollEventArgs& e) { RaiseEvent(Scroll, e); }

}  // namespace System::Windows::Forms
