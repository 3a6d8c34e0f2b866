#include "platform/forms/DataGridViewRowCollection.h"

#include "platform/forms/DataGridView.h"
#include "platform/system/Exception.h"

namespace System::Windows::Forms {

namespace {

[[noreturn]] void ThrowIndex(const char* name) {
    throw ArgumentOutOfRangeException(name, "Index was out of range. Must be non-negative and less than the size of "
                                            "the collection.");
}

bool HasState(DataGridViewElementStates filter, DataGridViewElementStates state) {
    return (filter & state) != DataGridViewElementStates::None;
}

}  // namespace

DataGridViewRow& DataGridViewRowCollection::operator[](int index) {
    if (index < 0 || index >= GetCount()) ThrowIndex("index");
    return *rows_[static_cast<std::size_t>(index)];
}

const DataGridViewRow& DataGridViewRowCollection::operator[](int index) const {
    if (index < 0 || index >= GetCount()) ThrowIndex("index");
    return *rows_[static_cast<std::size_t>(index)];
}

DataGridViewRow& DataGridViewRowCollection::AppendRow() {
    if (grid_.GetColumnCount() == 0)
        throw InvalidOperationException("No row can be added to a DataGridView control that does not have columns. "
                                        "Columns must be added first.");
    auto row = std::unique_ptr<DataGridViewRow>(new DataGridViewRow(&grid_, GetCount()));
    row->cells_.Resize(grid_.GetColumnCount());
    rows_.push_back(std::move(row));
    visible_.Append(true);
    return *rows_.back();
}

int DataGridViewRowCollection::Add() { return Add(1); }

int DataGridViewRowCollection::Add(int count) {
    if (count <= 0) throw ArgumentOutOfRangeException("count", "'count' must be greater than zero.");
    const int first = GetCount();
    rows_.reserve(rows_.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) AppendRow();
    grid_.RowsInserted(first, count);
    return GetCount() - 1;
}

int DataGridViewRowCollection::Add(const std::vector<System::Any>& values) {
    if (static_cast<int>(values.size()) > grid_.GetColumnCount() && grid_.GetColumnCount() > 0)
        throw ArgumentException("Row provided has more cells than the DataGridView control has columns.", "values");
    DataGridViewRow& row = AppendRow();
    for (std::size_t i = 0; i < values.size(); ++i) row.cells_.cells_[i].Value_ = values[i];
    grid_.RowsInserted(row.GetIndex(), 1);
    return row.GetIndex();
}

std::unique_ptr<DataGridViewRow> DataGridViewRowCollection::Detach(int index) {
    std::unique_ptr<DataGridViewRow> row = std::move(rows_[static_cast<std::size_t>(index)]);
    rows_.erase(rows_.begin() + index);
    visible_.Remove(index);
    for (int i = index; i < GetCount(); ++i) rows_[static_cast<std::size_t>(i)]->index_ = i;
    row->index_ = -1;
    row->grid_ = nullptr;
    return row;
}

void DataGridViewRowCollection::Remove(DataGridViewRow& row) {
    if (row.GetDataGridView() != &grid_) throw ArgumentException("Row does not belong to this DataGridView.", "row");
    RemoveAt(row.GetIndex());
}

void DataGridViewRowCollection::RemoveAt(int index) {
    if (index < 0 || index >= GetCount()) ThrowIndex("index");
    Take(index);
}

std::unique_ptr<DataGridViewRow> DataGridViewRowCollection::Take(int index) {
    const bool wasCurrent = grid_.GetCurrentCellAddress().Y == index;
    grid_.SelectRow(*rows_[static_cast<std::size_t>(index)], false);
    for (DataGridViewCell& cell : rows_[static_cast<std::size_t>(index)]->cells_.cells_)
        if (cell.selected_) grid_.SelectCell(cell, false);
    std::unique_ptr<DataGridViewRow> gone = Detach(index);
    grid_.RowsErased(index, 1, wasCurrent);
    return gone;
}

void DataGridViewRowCollection::Clear() {
    const int count = GetCount();
    if (count == 0) return;
    grid_.ClearSelectionCore();
    for (auto& row : rows_) {
        row->index_ = -1;
        row->grid_ = nullptr;
    }
    rows_.clear();
    visible_.Clear();
    grid_.RowsErased(0, count, true);
}

bool DataGridViewRowCollection::Matches(const DataGridViewRow& row, DataGridViewElementStates filter) const {
    if (HasState(filter, DataGridViewElementStates::Visible) && !row.GetVisible()) return false;
    if (HasState(filter, DataGridViewElementStates::Selected) && !row.GetSelected()) return false;
    return true;
}

int DataGridViewRowCollection::GetRowCount(DataGridViewElementStates includeFilter) const {
    if (includeFilter == DataGridViewElementStates::None) return GetCount();
    if (includeFilter == DataGridViewElementStates::Visible) return visible_.VisibleCount();
    int n = 0;
    for (const auto& row : rows_) n += Matches(*row, includeFilter) ? 1 : 0;
    return n;
}

int DataGridViewRowCollection::GetFirstRow(DataGridViewElementStates includeFilter) const {
    return GetNextRow(-1, includeFilter);
}

int DataGridViewRowCollection::GetLastRow(DataGridViewElementStates includeFilter) const {
    return GetPreviousRow(GetCount(), includeFilter);
}

int DataGridViewRowCollection::GetNextRow(int indexStart, DataGridViewElementStates includeFilter) const {
    if (indexStart < -1) ThrowIndex("indexStart");
    if (includeFilter == DataGridViewElementStates::None) return indexStart + 1 < GetCount() ? indexStart + 1 : -1;
    if (includeFilter == DataGridViewElementStates::Visible)
        return indexStart < 0 ? visible_.NthVisible(0) : visible_.NextVisible(indexStart);
    for (int i = indexStart + 1; i < GetCount(); ++i)
        if (Matches(*rows_[static_cast<std::size_t>(i)], includeFilter)) return i;
    return -1;
}

int DataGridViewRowCollection::GetPreviousRow(int indexStart, DataGridViewElementStates includeFilter) const {
    if (indexStart > GetCount()) ThrowIndex("indexStart");
    if (includeFilter == DataGridViewElementStates::None) return indexStart - 1;
    if (includeFilter == DataGridViewElementStates::Visible) return visible_.PreviousVisible(indexStart);
    for (int i = indexStart - 1; i >= 0; --i)
        if (Matches(*rows_[static_cast<std::size_t>(i)], includeFilter)) return i;
    return -1;
}

}  // namespace System::Windows::Forms
