#pragma once
// The data of a list view's ColumnClick event: the index of the column.
#include "platform/system/Event.h"

namespace System::Windows::Forms {

class ColumnClickEventArgs : public System::EventArgs {
public:
    explicit ColumnClickEventArgs(int column) : column_(column) {}
    int GetColumn() const noexcept { return column_; }

private:
    int column_;
};

using ColumnClickEventHandler = System::Event<ColumnClickEventArgs>;

}  // namespace System::Windows::Forms
