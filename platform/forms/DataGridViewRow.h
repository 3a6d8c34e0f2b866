#pragma once
// One row of a grid: its cells, whether it shows, whether it is selected.
// Rows are made by the grid's row collection and belong to it; all rows
// share the grid's row height. Hiding a row takes it out of the selection
// and, when it holds the current cell, moves the current cell to the
// nearest shown row.
#include "platform/forms/DataGridViewCellCollection.h"

namespace System::Windows::Forms {

class DataGridView;

class DataGridViewRow {
public:
    DataGridViewRow(const DataGridViewRow&) = delete;
    DataGridViewRow& operator=(const DataGridViewRow&) = delete;

    DataGridViewCellCollection& Cells() { return cells_; }
    const DataGridViewCellCollection& Cells() const { return cells_; }
    // The row's place in the grid; -1 once it has left the grid.
    int GetIndex() const { return index_; }
    DataGridView* GetDataGridView() const { return grid_; }
    int GetHeight() const;

    bool GetVisible() const { return Visible_; }
    void SetVisible(bool value);
    bool GetSelected() const { return Selected_; }
    // Adds the row to the grid's selection or takes it out.
    void SetSelected(bool value);

private:
    friend class DataGridView;
    friend class DataGridViewRowCollection;
    friend class DataGridViewColumnCollection;
    DataGridViewRow(DataGridView* grid, int index) : cells_(*this), grid_(grid), index_(index) {}

    DataGridViewCellCollection cells_;
    DataGridView* grid_;
    int index_;
    bool Visible_ = true;
    bool Selected_ = false;
};

}  // namespace System::Windows::Forms
