#include "controls/containers/scrolling/ScrollBinder.h"

#include <algorithm>

#include "controls/containers/scrolling/DesignModeHelper.h"
#include "controls/containers/scrolling/NativeScroll.h"
#include "controls/containers/scrolling/Orva2HScrollBar.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/SystemInformation.h"
#include "platform/forms/VScrollBar.h"

namespace Orva::Qiv::WinForms::Helpers {

using namespace System::Windows::Forms;

namespace {

// The bar's value members, by its kind: one of the library's bars (the
// vertical one derives from the horizontal one) or the platform's.
struct BarValues {
    Orva2HScrollBar* orva = nullptr;
    ScrollBar* platform = nullptr;

    explicit BarValues(Control* bar) {
        if (auto* v = dynamic_cast<Orva2VScrollBar*>(bar))
            orva = v;
        else if (auto* pv = dynamic_cast<VScrollBar*>(bar))
            platform = pv;
        else if (auto* h = dynamic_cast<Orva2HScrollBar*>(bar))
            orva = h;
        else if (auto* ph = dynamic_cast<HScrollBar*>(bar))
            platform = ph;
    }
    ScrollEventHandler* ScrollEvent() const {
        if (orva) return &orva->Scroll;
        if (platform) return &platform->Scroll;
        return nullptr;
    }
};

// One property copied when it differs.
template <class Get, class Set>
void CopyIfDifferent(int value, Get get, Set set) {
    if (get() != value) set(value);
}

constexpr int kMinimumBarThickness = 18;

}  // namespace

ScrollBinder::~ScrollBinder() {
    ReleaseHooks();
    disposed_ = true;
}

Control* ScrollBinder::Host() const {
    Control* c = host_.Get();
    return c && !c->IsDisposed() ? c : nullptr;
}

Control* ScrollBinder::Bar() const {
    Control* c = scrollBar_.Get();
    return c && !c->IsDisposed() ? c : nullptr;
}

void ScrollBinder::Bind(Control* host, Control* bar, ScrollOrientation orientation, bool fixedLocation) {
    if (!host || !bar) return;
    ValidateHost(*host);
    ScrollOrientation_ = orientation;
    host_ = host;
    scrollBar_ = bar;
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
    if (ScrollEventHandler* scroll = BarValues(bar).ScrollEvent())
        barHook_ = scroll->Connect([this](ScrollEventArgs& e) { OnBarScroll(e); });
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
    Control* bar = Bar();
    if (!bar || !Host()) return;
    BarValues b(bar);
    System::WeakRef<Control> alive(bar);
    if (b.orva) {
        Orva2HScrollBar* o = b.orva;
        CopyIfDifferent(SmallChange_, [o] { return o->GetSmallChange(); }, [o](int v) { o->SetSmallChange(v); });
        CopyIfDifferent(LargeChange_, [o] { return o->GetLargeChange(); }, [o](int v) { o->SetLargeChange(v); });
        CopyIfDifferent(Minimum_, [o] { return o->GetMinimum(); }, [o](int v) { o->SetMinimum(v); });
        CopyIfDifferent(Maximum_, [o] { return o->GetMaximum(); }, [o](int v) { o->SetMaximum(v); });
        if (!alive.Get() || !Host()) return;
        CopyIfDifferent(GetValue(), [o] { return o->GetValue(); }, [o](int v) { o->SetValue(v); });
    } else if (b.platform) {
        ScrollBar* p = b.platform;
        CopyIfDifferent(SmallChange_, [p] { return p->GetSmallChange(); }, [p](int v) { p->SetSmallChange(v); });
        CopyIfDifferent(LargeChange_, [p] { return p->GetLargeChange(); }, [p](int v) { p->SetLargeChange(v); });
        CopyIfDifferent(Minimum_, [p] { return p->GetMinimum(); }, [p](int v) { p->SetMinimum(v); });
        CopyIfDifferent(Maximum_, [p] { return p->GetMaximum(); }, [p](int v) { p->SetMaximum(v); });
        if (!alive.Get() || !Host()) return;
        // The platform bar throws for a position outside its range; the
        // host's position always lies inside the host's range.
        const int value = std::clamp(GetValue(), p->GetMinimum(), p->GetMaximum());
        CopyIfDifferent(value, [p] { return p->GetValue(); }, [p](int v) { p->SetValue(v); });
    }
}

bool ScrollBinder::ReadBarValues(int& maximum, int& minimum, int& largeChange, int& smallChange, int& value) const {
    BarValues b(Bar());
    if (b.orva) {
        maximum = b.orva->GetMaximum();
        minimum = b.orva->GetMinimum();
        largeChange = b.orva->GetLargeChange();
        smallChange = b.orva->GetSmallChange();
        value = b.orva->GetValue();
        return true;
    }
    if (b.platform) {
        maximum = b.platform->GetMaximum();
        minimum = b.platform->GetMinimum();
        largeChange = b.platform->GetLargeChange();
        smallChange = b.platform->GetSmallChange();
        value = b.platform->GetValue();
        return true;
    }
    return false;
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
    const int inset = HasBorderInset() ? 2 : 0;
    const int offset = HasBorderInset() ? 1 : 0;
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
    // While the binder writes into the bar, the bar's Scroll events are its
    // own writes coming back (or the bar clamping its value to a new
    // Maximum): they must not move the host.
    if (!Host() || syncing_) return;
    SetValue(e.GetNewValue());
}

}  // namespace Orva::Qiv::WinForms::Helpers
