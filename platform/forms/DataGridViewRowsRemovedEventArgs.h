#pragma once
// Rows removed from a grid: the index the first one had and how many.
#include "platform/system/Event.h"

namespace System::Windows::Forms {

class DataGridViewRowsRemovedEventArgs : public System::EventArgs {
public:
    DataGridViewRowsRemovedEventArgs(int rowIndex, int rowCount) : rowIndex_(rowIndex), rowCount_(rowCount) {}
    int GetRowIndex() const { return rowIndex_; }
    int GetRowCount() const { return rowCount_; }

private:
    int rowIndex_;
    int rowCount_;
};

}  // namespace System::Windows::Forms
