#include "controls/containers/scrolling/BindListBoxScrollBar.h"

#include "controls/containers/scrolling/Orva2HScrollBar.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Timer.h"
#include "platform/forms/VScrollBar.h"

namespace Orva::Qiv::WinForms::Helpers {

using namespace System::Windows::Forms;

BindListBoxScrollBar::BindListBoxScrollBar(ListBox* listBox, HScrollBar* hScrollBar, bool fixedLocation) {
    isDesignMode_ = true;
    Bind(listBox, hScrollBar, ScrollOrientation::HorizontalScroll, fixedLocation);
    StartPolling();
}

BindListBoxScrollBar::BindListBoxScrollBar(ListBox* listBox, VScrollBar* vScrollBar, bool fixedLocation) {
    isDesignMode_ = true;
    Bind(listBox, vScrollBar, ScrollOrientation::VerticalScroll, fixedLocation);
    StartPolling();
}

BindListBoxScrollBar::BindListBoxScrollBar(ListBox* listBox, Orva2HScrollBar* orva2HScrollBar, bool fixedLocation) {
    isDesignMode_ = true;
    Bind(listBox, orva2HScrollBar, ScrollOrientation::HorizontalScroll, fixedLocation);
    StartPolling();
}

BindListBoxScrollBar::BindListBoxScrollBar(ListBox* listBox, Orva2VScrollBar* orva2VScrollBar, bool fixedLocation) {
    isDesignMode_ = true;
    Bind(listBox, orva2VScrollBar, ScrollOrientation::VerticalScroll, fixedLocation);
    StartPolling();
}

BindListBoxScrollBar::~BindListBoxScrollBar() = default;

ListBox* BindListBoxScrollBar::ListHost() const { return static_cast<ListBox*>(Host()); }

void BindListBoxScrollBar::OnBound() {
    // A horizontal bar needs the list's horizontal range.
    ListBox* list = ListHost();
    if (list && ScrollOrientation_ == ScrollOrientation::HorizontalScroll && !list->GetHorizontalScrollbar())
        list->SetHorizontalScrollbar(true);
}

bool BindListBoxScrollBar::HasBorderInset() const {
    ListBox* list = ListHost();
    return list && list->GetBorderStyle() != BorderStyle::None;
}

void BindListBoxScrollBar::StartPolling() {
    // After the first synchronisation, and only for a bound binder.
    if (!IsBound()) return;
    refreshTimer_ = std::make_unique<Timer>();
    refreshTimer_->SetInterval(RefreshInterval);
    refreshTimer_->Tick.Connect([this] { OnTimerTick(); });
    refreshTimer_->Start();
}

bool BindListBoxScrollBar::IsPolling() const { return refreshTimer_ && refreshTimer_->GetEnabled(); }

void BindListBoxScrollBar::OnTimerTick() {
    ListBox* list = ListHost();
    if (!list || !Bar()) {
        // The list box or the bar is gone: there is nothing to follow any more.
        refreshTimer_->Stop();
        return;
    }
    const int count = list->GetItems().Count();
    if (count == lastItemCount_) return;
    lastItemCount_ = count;
    SyncScrollBar();
}

void BindListBoxScrollBar::Dispose(bool disposing) {
    if (!IsDisposed() && disposing && refreshTimer_) {
        refreshTimer_->Dispose();
        refreshTimer_.reset();
    }
    NativeScrollBinder::Dispose(disposing);
}

}  // namespace Orva::Qiv::WinForms::Helpers
