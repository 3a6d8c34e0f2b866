#include "controls/containers/scrolling/BindListViewScrollBar.h"

#include "controls/containers/scrolling/NativeScroll.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "platform/forms/ListView.h"
#include "platform/forms/VScrollBar.h"

namespace Orva::Qiv::WinForms::Helpers {

using namespace System::Windows::Forms;

BindListViewScrollBar::BindListViewScrollBar(ListView* listView, VScrollBar* vScrollBar, bool fixedLocation) {
    isDesignMode_ = true;
    Bind(listView, vScrollBar, ScrollOrientation::VerticalScroll, fixedLocation);
}

BindListViewScrollBar::BindListViewScrollBar(ListView* listView, Orva2VScrollBar* orva2VScrollBar,
                                             bool fixedLocation) {
    isDesignMode_ = true;
    Bind(listView, orva2VScrollBar, ScrollOrientation::VerticalScroll, fixedLocation);
}

BindListViewScrollBar::~BindListViewScrollBar() = default;

ListView* BindListViewScrollBar::ListHost() const { return static_cast<ListView*>(Host()); }

bool BindListViewScrollBar::IsDetails() const {
    ListView* list = ListHost();
    return list && list->GetView() == View::Details;
}

void BindListViewScrollBar::HookHostEvents(bool attach) {
    Control* host = Host();
    if (!attach || !host) return;
    KeepHostConnection(host->ControlAdded.Connect([this] { SyncScrollBar(); }));
    KeepHostConnection(host->ControlRemoved.Connect([this] { SyncScrollBar(); }));
}

void BindListViewScrollBar::SyncScrollBar() {
    // Moving the bar out of the list raises the list's ControlRemoved, which
    // comes back here.
    if (inSync_) return;
    inSync_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{inSync_};
    if (!IsDetails()) {
        EnsureSameParent();
        return;
    }
    ScrollBinder::SyncScrollBar();
}

void BindListViewScrollBar::ReadHostRange() {
    const NativeScroll::SCROLLINFO info = NativeScroll::GetScrollInfoFor(Host(), ScrollOrientation::VerticalScroll);
    SmallChange_ = 1;
    LargeChange_ = info.nPage;
    Minimum_ = info.nMin;
    Maximum_ = info.nMax;
}

int BindListViewScrollBar::GetValue() {
    return NativeScroll::GetScrollPosition(Host(), ScrollOrientation::VerticalScroll);
}

void BindListViewScrollBar::SetValue(int value) {
    if (!IsDetails()) return;
    ListView* list = ListHost();
    try {
        list->SetTopItem(list->GetItems()[value]);
    } catch (...) {
        // No item at that position: the list stays where it is.
    }
}

bool BindListViewScrollBar::HasBorderInset() const {
    ListView* list = ListHost();
    return list && list->GetBorderStyle() != BorderStyle::None;
}

}  // namespace Orva::Qiv::WinForms::Helpers
