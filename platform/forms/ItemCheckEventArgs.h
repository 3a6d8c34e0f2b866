#pragma once
// The data of a checked list's ItemCheck event, raised before an item's
// check state changes: the item, its current state and the new one, which
// a handler may change.
#include "platform/forms/CheckState.h"
#include "platform/system/Event.h"

namespace System::Windows::Forms {

class ItemCheckEventArgs : public System::EventArgs {
public:
    ItemCheckEventArgs(int index, CheckState newCheckValue, CheckState currentValue)
        : index_(index), newValue_(newCheckValue), currentValue_(currentValue) {}
    int GetIndex() const { return index_; }
    CheckState GetNewValue() const { return newValue_; }
    void SetNewValue(CheckState value) { newValue_ = value; }
    CheckState GetCurrentValue() const { return currentValue_; }

private:
    int index_;
    CheckState newValue_;
    CheckState currentValue_;
};

using ItemCheckEventHandler = System::Event<ItemCheckEventArgs>;

}  // namespace System::Windows::Forms
