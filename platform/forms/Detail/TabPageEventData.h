#pragma once
// What the tab control's selection events report, shared by the plain and
// the cancellable arguments.
#include "platform/forms/TabControlAction.h"

namespace System::Windows::Forms {

class TabPage;

namespace Detail {
// What both kinds of arguments report.
class TabPageEventData {
public:
    TabPageEventData(TabPage* tabPage, int tabPageIndex, TabControlAction action)
        : tabPage_(tabPage), tabPageIndex_(tabPageIndex), action_(action) {}

    TabPage* GetTabPage() const noexcept { return tabPage_; }
    int GetTabPageIndex() const noexcept { return tabPageIndex_; }
    TabControlAction GetAction() const noexcept { return action_; }

private:
    TabPage* tabPage_;
    int tabPageIndex_;
    TabControlAction action_;
};
}  // namespace Detail

}  // namespace System::Windows::Forms
