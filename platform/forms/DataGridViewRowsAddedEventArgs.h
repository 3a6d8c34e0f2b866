#pragma once
// Rows added to a grid: the index of the first one and how many.
#include "platform/forms/Detail/RowRangeEventArgs.h"

namespace System::Windows::Forms {

class DataGridViewRowsAddedEventArgs : public Detail::RowRangeEventArgs {
public:
    using RowRangeEventArgs::RowRangeEventArgs;
};

}  // namespace System::Windows::Forms
