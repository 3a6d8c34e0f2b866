#include "platform/forms/DataGridViewCell.h"

#include "platform/forms/DataGridView.h"
#include "platform/forms/DataGridViewRow.h"

namespace System::Windows::Forms {

void DataGridViewCell::SetValue(System::Any value) {
    Value_ = std::move(value);
    if (DataGridView* grid = GetDataGridView()) grid->CellValueChanged(*this);
}

int DataGridViewCell::GetRowIndex() const { return row_ ? row_->GetIndex() : -1; }

DataGridView* DataGridViewCell::GetDataGridView() const { return row_ ? row_->GetDataGridView() : nullptr; }

void DataGridViewCell::SetSelected(bool value) {
    if (value == selected_) return;
    if (DataGridView* grid = GetDataGridView())
        grid->SelectCell(*this, value);
    else
        selected_ = value;
}

bool DataGridViewCell::GetVisible() const {
    DataGridView* grid = GetDataGridView();
    if (!grid || !row_->GetVisible()) return false;
    return columnIndex_ < grid->Columns().GetCount() && grid->Columns()[columnIndex_].GetVisible();
}

}  // namespace System::Windows::Forms
