#pragma once
// The data of a grid event about one row (UserDeletedRow: the row has
// already left the grid and is destroyed when the event returns).
#include "platform/system/Event.h"

namespace System::Windows::Forms {

class DataGridViewRow;

class DataGridViewRowEventArgs : public System::EventArgs {
public:
    explicit DataGridViewRowEventArgs(DataGridViewRow* row) : row_(row) {}
    DataGridViewRow* GetRow() const { return row_; }

private:
    DataGridViewRow* row_;
};

}  // namespace System::Windows::Forms
