#pragma once
// The data of the tab control's Selected and Deselected events: the page,
// its index and the step of the change.
#include "platform/forms/Detail/TabPageEventData.h"
#include "platform/system/Event.h"

namespace System::Windows::Forms {

class TabControlEventArgs : public System::EventArgs, public Detail::TabPageEventData {
public:
    TabControlEventArgs(TabPage* tabPage, int tabPageIndex, TabControlAction action)
        : TabPageEventData(tabPage, tabPageIndex, action) {}
};

using TabControlEventHandler = System::Event<TabControlEventArgs>;

}  // namespace System::Windows::Forms
