#include "platform/forms/DataGridViewColumn.h"

#include "platform/forms/DataGridView.h"
#include "platform/system/Exception.h"

namespace System::Windows::Forms {

void DataGridViewColumn::SetHeaderText(std::string value) {
    HeaderText_ = std::move(value);
    if (grid_) grid_->Invalidate();
}

void DataGridViewColumn::SetWidth(int value) {
    if (value < MinimumWidth_)
        throw ArgumentOutOfRangeException("Width", "Value of '" + std::to_string(value) +
                                                       "' is not valid for 'Width'. 'Width' must be greater than or "
                                                       "equal to " + std::to_string(MinimumWidth_) + ".");
    if (value == Width_) return;
    Width_ = value;
    if (grid_) grid_->ColumnsChanged();
}

void DataGridViewColumn::SetVisible(bool value) {
    if (value == Visible_) return;
    Visible_ = value;
    if (grid_) grid_->ColumnsChanged();
}

}  // namespace System::Windows::Forms
