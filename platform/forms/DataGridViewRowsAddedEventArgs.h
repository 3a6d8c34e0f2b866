#pragma once
// Rows added to a grid: the index of the first one and how many.
#include "platform/system/Event.h"

namespace System::Windows::Forms {

class DataGridViewRowsAddedEventArgs : public System::EventArgs {
public:
    DataGridViewRowsAddedEventArgs(int rowIndex, int rowCount) : rowIndex_(rowIndex), rowCount_(rowCount) {}
    int GetRowIndex() const { return rowIndex_; }
    int GetRowCount() const { return rowCount_; }

private:
    int rowIndex_;
    int rowCount_;
};

}  // namespace System::Windows::Forms
