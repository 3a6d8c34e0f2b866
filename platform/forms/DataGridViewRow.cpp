#include "platform/forms/DataGridViewRow.h"

#include "platform/forms/DataGridView.h"

namespace System::Windows::Forms {

int DataGridViewRow::GetHeight() const { return grid_ ? grid_->GetRowHeight() : DataGridView::DefaultRowHeight; }

void DataGridViewRow::SetVisible(bool value) {
    if (value == Visible_) return;
    Visible_ = value;
    if (grid_) grid_->RowVisibilityChanged(*this);
}

void DataGridViewRow::SetSelected(bool value) {
    if (value == Selected_) return;
    if (grid_)
        grid_->SelectRow(*this, value);
    else
        Selected_ = value;
}

}  // namespace System::Windows::Forms
