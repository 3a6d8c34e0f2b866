#pragma once
// Rows removed from a grid: the index the first one had and how many.
#include "platform/forms/Detail/RowRangeEventArgs.h"

namespace System::Windows::Forms {

class DataGridViewRowsRemovedEventArgs : public Detail::RowRangeEventArgs {
public:
    using RowRangeEventArgs::RowRangeEventArgs;
};

}  // namespace System::Windows::Forms
