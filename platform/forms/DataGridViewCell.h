#pragma once
// One cell of a grid row: a value shown as its text (Any::ToString), and a
// selected flag. Cells belong to their row; a cell knows its row and its
// column index. Writing Value repaints the cell.
#include <string>

#include "platform/system/Any.h"

namespace System::Windows::Forms {

class DataGridView;
class DataGridViewRow;

class DataGridViewCell {
public:
    const System::Any& GetValue() const { return Value_; }
    void SetValue(System::Any value);
    // The text the grid shows for the value.
    std::string GetFormattedValue() const { return Value_.ToString(); }

    int GetColumnIndex() const { return columnIndex_; }
    int GetRowIndex() const;
    DataGridViewRow* GetOwningRow() const { return row_; }
    DataGridView* GetDataGridView() const;

    bool GetSelected() const { return selected_; }
    // Adds the cell to the grid's selection or takes it out.
    void SetSelected(bool value);
    // Shown when both its row and its column are.
    bool GetVisible() const;

private:
    friend class DataGridView;
    friend class DataGridViewCellCollection;
    friend class DataGridViewRowCollection;
    DataGridViewCell(DataGridViewRow* row, int columnIndex) : row_(row), columnIndex_(columnIndex) {}

    System::Any Value_;
    DataGridViewRow* row_;
    int columnIndex_;
    bool selected_ = false;
};

}  // namespace System::Windows::Forms
