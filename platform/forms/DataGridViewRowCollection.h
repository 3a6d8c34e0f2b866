#pragma once
// The rows of a grid, in display order. Each Add raises the grid's
// RowsAdded once, for all the rows it added; Remove, RemoveAt and Clear
// raise RowsRemoved. Which rows are visible is kept in a counting index, so
// the visible-row queries (GetRowCount(Visible), GetFirstRow, GetNextRow,
// GetPreviousRow, GetLastRow with Visible) cost O(log n); the other states
// are found by walking the rows.
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/forms/DataGridViewElementStates.h"
#include "platform/forms/DataGridViewRow.h"
#include "platform/forms/Detail/VisibilityIndex.h"
#include "platform/system/Any.h"

namespace System::Windows::Forms {

class DataGridView;

class DataGridViewRowCollection {
public:
    DataGridViewRowCollection(const DataGridViewRowCollection&) = delete;
    DataGridViewRowCollection& operator=(const DataGridViewRowCollection&) = delete;

    int GetCount() const { return static_cast<int>(rows_.size()); }
    // Outside 0 .. Count - 1 throws ArgumentOutOfRangeException.
    DataGridViewRow& operator[](int index);
    const DataGridViewRow& operator[](int index) const;

    // One row of empty cells; returns its index. The grid needs a column.
    int Add();
    // count rows (1 or more) of empty cells; returns the index of the last.
    int Add(int count);
    // One row with these values in the first cells.
    int Add(const std::vector<System::Any>& values);
    template <class First, class... Rest>
        requires(sizeof...(Rest) > 0 || (!std::is_integral_v<std::decay_t<First>> &&
                                         !std::is_same_v<std::decay_t<First>, std::vector<System::Any>>))
    int Add(First&& first, Rest&&... rest) {
        return Add(std::vector<System::Any>{System::Any(std::forward<First>(first)),
                                            System::Any(std::forward<Rest>(rest))...});
    }

    void Remove(DataGridViewRow& row);
    void RemoveAt(int index);
    void Clear();

    int GetRowCount(DataGridViewElementStates includeFilter) const;
    // -1 when no row matches.
    int GetFirstRow(DataGridViewElementStates includeFilter) const;
    int GetLastRow(DataGridViewElementStates includeFilter) const;
    int GetNextRow(int indexStart, DataGridViewElementStates includeFilter) const;
    int GetPreviousRow(int indexStart, DataGridViewElementStates includeFilter) const;

private:
    friend class DataGridView;
    friend class DataGridViewRow;
    explicit DataGridViewRowCollection(DataGridView& grid) : grid_(grid) {}
    DataGridViewRow& AppendRow();
    bool Matches(const DataGridViewRow& row, DataGridViewElementStates filter) const;
    const Detail::VisibilityIndex& Visibility() const { return visible_; }
    void SetRowVisible(int index, bool visible) { visible_.SetVisible(index, visible); }
    // Takes the row out and renumbers the rows after it; the caller owns it.
    std::unique_ptr<DataGridViewRow> Detach(int index);
    // RemoveAt's work: deselects, takes the row out and tells the grid.
    std::unique_ptr<DataGridViewRow> Take(int index);

    DataGridView& grid_;
    std::vector<std::unique_ptr<DataGridViewRow>> rows_;
    Detail::VisibilityIndex visible_;
};

}  // namespace System::Windows::Forms
