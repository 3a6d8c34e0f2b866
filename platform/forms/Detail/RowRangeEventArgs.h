#pragma once
// The data of a grid event about a run of rows: the index of the first row
// and how many. The added and removed rows events each derive their own
// type from it so that their handlers stay apart.
#include "platform/system/Event.h"

namespace System::Windows::Forms::Detail {

class RowRangeEventArgs : public System::EventArgs {
public:
    RowRangeEventArgs(int rowIndex, int rowCount) : rowIndex_(rowIndex), rowCount_(rowCount) {}
    int GetRowIndex() const { return rowIndex_; }
    int GetRowCount() const { return rowCount_; }

private:
    int rowIndex_;
    int rowCount_;
};

}  // namespace System::Windows::Forms::Detail
