// ContainerControl's part of keyboard navigation: Tab and Shift+Tab move the
// focus in tab order, and a directed selection goes to the first (or last)
// control inside.
#include "platform/forms/ContainerControl.h"
#include "platform/forms/FocusManager.h"

namespace System::Windows::Forms {

bool ContainerControl::ProcessDialogKey(Keys keyData) {
    if ((keyData & (Keys::Alt | Keys::Control)) == Keys::None && (keyData & Keys::KeyCode) == Keys::Tab &&
        ProcessTabKey(!HasFlag(keyData, Keys::Shift)))
        return true;
    return ScrollableControl::ProcessDialogKey(keyData);
}

bool ContainerControl::ProcessTabKey(bool forward) {
    // An inner container stops at its last control and lets its parent go
    // on; the top-level one wraps around.
    Control* focused = Detail::FocusManager::GetFocused();
    Control* start = focused && Contains(focused) ? focused : GetActiveControl();
    return SelectNextControl(start, forward, true, true, GetParent() == nullptr);
}

void ContainerControl::Select(bool directed, bool forward) {
    if (directed && SelectNextControl(nullptr, forward, true, true, false)) return;
    ScrollableControl::Select(directed, forward);
}

}  // namespace System::Windows::Forms
