#pragma once
// The data of the tab control's Selecting and Deselecting events: setting
// Cancel keeps the current page.
#include "platform/componentmodel/CancelEventArgs.h"
#include "platform/forms/Detail/TabPageEventData.h"
#include "platform/system/Event.h"

namespace System::Windows::Forms {

class TabControlCancelEventArgs : public System::ComponentModel::CancelEventArgs, public Detail::TabPageEventData {
public:
    TabControlCancelEventArgs(TabPage* tabPage, int tabPageIndex, bool cancel, TabControlAction action)
        : CancelEventArgs(cancel), TabPageEventData(tabPage, tabPageIndex, action) {}
};

using TabControlCancelEventHandler = System::Event<TabControlCancelEventArgs>;

}  // namespace System::Windows::Forms
