#pragma once
// The data of a list view's ItemSelectionChanged event: the item, its index
// and whether it is now selected.
#include "platform/system/Event.h"

namespace System::Windows::Forms {

class ListViewItem;

class ListViewItemSelectionChangedEventArgs : public System::EventArgs {
public:
    ListViewItemSelectionChangedEventArgs(ListViewItem* item, int itemIndex, bool isSelected)
        : item_(item), itemIndex_(itemIndex), isSelected_(isSelected) {}
    ListViewItem* GetItem() const noexcept { return item_; }
    int GetItemIndex() const noexcept { return itemIndex_; }
    bool GetIsSelected() const noexcept { return isSelected_; }

private:
    ListViewItem* item_;
    int itemIndex_;
    bool isSelected_;
};

using ListViewItemSelectionChangedEventHandler = System::Event<ListViewItemSelectionChangedEventArgs>;

}  // namespace System::Windows::Forms
