#pragma once
// Raised before the user deletes a row; setting Cancel keeps it.
#include "platform/system/Event.h"

namespace System::Windows::Forms {

class DataGridViewRow;

class DataGridViewRowCancelEventArgs : public System::ComponentModel::CancelEventArgs {
public:
    explicit DataGridViewRowCancelEventArgs(DataGridViewRow* row) : row_(row) {}
    DataGridViewRow* GetRow() const { return row_; }

private:
    DataGridViewRow* row_;
};

}  // namespace System::Windows::Forms
