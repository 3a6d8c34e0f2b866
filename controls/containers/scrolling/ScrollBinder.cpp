#include "controls/containers/scrolling/ScrollBinder.h"

#include <algorithm>

#include "controls/containers/scrolling/DesignModeHelper.h"
#include "controls/containers/scrolling/NativeScroll.h"
#include "foundation/Helpers/DroppedException.h"
#include "platform/forms/SystemInformation.h"

namespace Orva::Qiv::WinForms::Helpers {

using namespace System::Windows::Forms;

namespace {

// One property copied when it differs; whether it was.
template <class Set>
bool CopyIfDifferent(int value, int current, Set set) {
    if (current == value) return false;
    set(value);
    return true;
}

constexpr int kMinimumBarThickness = 18;

}  // namespace

ScrollBinder::~ScrollBinder() {
    ReleaseHooks();
    disposed_ = true;
}


void ScrollBinder::Bind(Control* host, Control* bar, ScrollOrientation orientation, bool fixedLocation) {
    if (!host || !bar) return;
    ValidateHost(*host);
    ScrollOrientation_ = orientation;
    host_ = host;
    scrollBar_ = bar;
    bindableBar_ = dynamic_cast<IBindableScrollBar*>(bar);
    isDesignMode_ = DesignModeHelper::IsInDesignMode(host);
    fixedLocation_ = fixedLocation;
    bound_ = true;
    OnBound();
    HookEvents(true);
    SyncScrollBar();
}

void ScrollBinder::Dispose() { Dispose(true); }

void ScrollBinder::Dispose(bool disposing) {
    if (disposed_) return;
    if (disposing) HookEvents(false);
    disposed_ = true;
}

void ScrollBinder::UpdateScrollBar() {
    if (!bound_) return;
    SyncScrollBar();
}

void ScrollBinder::ReleaseHooks() {
    hostHooks_.clear();
    barHook_.Disconnect();
}

void ScrollBinder::HookEvents(bool attach) {
    Control* host = Host();
    Control* bar = Bar();
    if (!attach) {
        // Unhooking also works once host or bar is gone: the connections
        // outlive neither side.
        ReleaseHooks();
        return;
    }
    if (!host || !bar) return;
    ReleaseHooks();
    if (HooksStandardHostEvents()) {
        hostHooks_.emplace_back(host->Resize.Connect([this] { OnHostResize(); }));
        hostHooks_.emplace_back(host->LocationChanged.Connect([this] { OnHostLocationChanged(); }));
        hostHooks_.emplace_back(host->MouseWheel.Connect([this](MouseEventArgs& e) { OnHostMouseWheel(e); }));
    }
    HookHostEvents(true);
    if (IBindableScrollBar* values = BindableBar())
        barHook_ = values->GetScrollEvent().Connect([this](ScrollEventArgs& e) { OnBarScroll(e); });
}

void ScrollBinder::SyncScrollBar() {
    if (syncing_ || !Host() || !Bar()) return;
    syncing_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{syncing_};
    EnsureSameParent();
    const bool visible = HasNativeBar(NativeScroll::GetVisibleScrollBars(Host()));
    PlaceBar(visible);
    if (!Host() || !Bar()) return;
    ReadHostRange();
    CopyIntoBar();
}

void ScrollBinder::CopyIntoBar() {
    IBindableScrollBar* b = BindableBar();
    if (!b || !Host()) return;
    IBindableScrollBar::BinderWrite writing(bindableBar_);
    bool wrote = CopyIfDifferent(SmallChange_, b->GetSmallChange(), [b](int v) { b->SetSmallChange(v); });
    wrote |= CopyIfDifferent(LargeChange_, b->GetLargeChange(), [b](int v) { b->SetLargeChange(v); });
    wrote |= CopyIfDifferent(Minimum_, b->GetMinimum(), [b](int v) { b->SetMinimum(v); });
    wrote |= CopyIfDifferent(Maximum_, b->GetMaximum(), [b](int v) { b->SetMaximum(v); });
    // A handler of the bar's events may have destroyed the bar or the host.
    if (wrote && (!BindableBar() || !Host())) return;
    // The host's position always lies inside the host's range; a bar whose
    // range refused the host's takes it its own way (SetBoundValue).
    const int value = GetValue();
    CopyIfDifferent(value, b->GetValue(), [b](int v) { b->SetBoundValue(v); });
}

void ScrollBinder::EnsureSameParent() {
    try {
        Control* host = Host();
        Control* bar = Bar();
        if (!host || !bar) return;
        Control* barParent = bar->GetParent();
        Control* hostParent = host->GetParent();
        if (!barParent || !hostParent || barParent == hostParent) return;
        hostParent->Controls().Add(bar);
    } catch (...) {
        // A bar that cannot move stays where it is.
        DroppedException::Report("ScrollBinder::EnsureSameParent");
    }
}

bool ScrollBinder::HasNativeBar(ScrollBars nativeBars) const {
    if (ScrollOrientation_ == ScrollOrientation::VerticalScroll)
        return nativeBars == ScrollBars::Vertical || nativeBars == ScrollBars::Both;
    return nativeBars == ScrollBars::Horizontal || nativeBars == ScrollBars::Both;
}

void ScrollBinder::PlaceBar(bool visible) {
    if (!Bar() || !Host()) return;
    if (ScrollOrientation_ == ScrollOrientation::VerticalScroll)
        PlaceVerticalBar(visible);
    else
        PlaceHorizontalBar(visible);
}

void ScrollBinder::PlaceHorizontalBar(bool visible) {
    Control* host = Host();
    Control* bar = Bar();
    if (!fixedLocation_ || !host || !bar || bar->GetParent() != host->GetParent()) return;
    LayBarAlongHost(host->GetLocation(), NativeScroll::GetVisibleScrollBars(host) == ScrollBars::Both, visible);
}

void ScrollBinder::PlaceVerticalBar(bool visible) {
    Control* host = Host();
    Control* bar = Bar();
    if (!fixedLocation_ || !host || !bar || bar->GetParent() != host->GetParent()) return;
    LayBarAlongHost(host->GetLocation(), false, visible);
}

void ScrollBinder::LayBarAlongHost(System::Drawing::Point origin, bool leaveCorner, bool visible) {
    Control* host = Host();
    Control* bar = Bar();
    if (!host || !bar) return;
    const bool bordered = HasBorderInset();
    const int inset = bordered ? 2 : 0;
    const int offset = bordered ? 1 : 0;
    if (ScrollOrientation_ == ScrollOrientation::VerticalScroll) {
        // The vertical bar always takes the host's full inner height.
        const int height = host->GetHeight() - inset;
        const int width = std::max(kMinimumBarThickness, SystemInformation::GetVerticalScrollBarWidth());
        bar->SetBounds(origin.X + host->GetWidth() - width - offset, origin.Y + offset, width, height);
    } else {
        int width = host->GetWidth() - inset;
        if (leaveCorner) width -= std::max(kMinimumBarThickness, SystemInformation::GetVerticalScrollBarWidth());
        const int height = std::max(kMinimumBarThickness, SystemInformation::GetHorizontalScrollBarHeight());
        bar->SetBounds(origin.X + offset, origin.Y + host->GetHeight() - height - offset, width, height);
    }
    bar->BringToFront();
    if (!isDesignMode_) bar->SetVisible(visible);
}

void ScrollBinder::OnHostResize() { SyncScrollBar(); }

void ScrollBinder::OnHostLocationChanged() { SyncScrollBar(); }

void ScrollBinder::OnHostMouseWheel(MouseEventArgs&) {
    if (ScrollOrientation_ == ScrollOrientation::VerticalScroll) {
        SyncScrollBar();
        return;
    }
    const ScrollBars bars = NativeScroll::GetVisibleScrollBars(Host());
    if (bars != ScrollBars::Vertical && bars != ScrollBars::Both) SyncScrollBar();
}

void ScrollBinder::OnBarScroll(ScrollEventArgs& e) {
    // While a binder writes into the bar, the bar's Scroll events are its
    // own writes coming back (or the bar clamping its value to a new
    // Maximum): they must not move the host.
    if (!Host()) return;
    if (IBindableScrollBar* bar = BindableBar(); bar && bar->IsBinderWriting()) return;
    SetValue(e.GetNewValue());
}

}  // namespace Orva::Qiv::WinForms::Helpers
