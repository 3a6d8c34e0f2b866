/*
 * Keeps a scroll bar in step with a host control in both directions. Bind stores weak references
 * to the two, hooks their events and runs a first sync; host resizes, moves and wheel turns then
 * sync again. A sync gives the bar the host's parent, places it, reads the host's range and copies
 * it into the bar. Scrolling the bar goes the other way, through OnBarScroll to SetValue. Either
 * control may vanish at any time, so the steps fetch them anew through Host and Bar.
 */
#include "controls/containers/scrolling/ScrollBinder.h"

#include <algorithm>

#include "controls/containers/scrolling/DesignModeHelper.h"
#include "controls/containers/scrolling/NativeScroll.h"
#include "foundation/Helpers/DroppedException.h"
#include "platform/forms/SystemInformation.h"

namespace Orva::Qiv::WinForms::Helpers {

using namespace System::Windows::Forms;

namespace {

// One property copied when it differs.
template <class Get, class Set>
void CopyIfDifferent(int value, Get get, Set set) {
    // Skipping equal values spares the bar the events and redraws that a setter may cause.
    if (get() != value) set(value);
}

// A floor, not a fixed size: a system width of 17 gives 18, while 26 stays 26.
constexpr int kMinimumBarThickness = 18;

}  // namespace

ScrollBinder::~ScrollBinder() {
    // The hooked lambdas capture this, so they must be cut before the binder goes.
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

// Tests Bar first, so a bar that is disposed but not yet destroyed is not written to.
IBindableScrollBar* ScrollBinder::BindableBar() const { return Bar() ? bindableBar_.Get() : nullptr; }

void ScrollBinder::Bind(Control* host, Control* bar, ScrollOrientation orientation, bool fixedLocation) {
    if (!host || !bar) return;
    // Runs before any field is set, so an exception from it leaves the binder unbound.
    ValidateHost(*host);
    ScrollOrientation_ = orientation;
    host_ = host;
    scrollBar_ = bar;
    // Null for a bar without the interface: it is still placed and shown, but takes no values and
    // its scrolling is not heard.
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
    // Dropping the old connections first keeps a second attach from running the handlers twice per
    // event.
    ReleaseHooks();
    hostHooks_.emplace_back(host->Resize.Connect([this] { OnHostResize(); }));
    hostHooks_.emplace_back(host->LocationChanged.Connect([this] { OnHostLocationChanged(); }));
    hostHooks_.emplace_back(host->MouseWheel.Connect([this](MouseEventArgs& e) { OnHostMouseWheel(e); }));
    HookHostEvents(true);
    if (IBindableScrollBar* values = BindableBar())
        barHook_ = values->GetScrollEvent().Connect([this](ScrollEventArgs& e) { OnBarScroll(e); });
}

void ScrollBinder::SyncScrollBar() {
    // Placing the bar or writing to it can raise events that lead back here; the flag makes such a
    // nested call return at once. Reset clears it on every way out, exceptions included, or no
    // later sync would run.
    if (syncing_ || !Host() || !Bar()) return;
    syncing_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{syncing_};
    // Comes before PlaceBar, which does nothing unless bar and host share a parent.
    EnsureSameParent();
    const bool visible = HasNativeBar(NativeScroll::GetVisibleScrollBars(Host()));
    PlaceBar(visible);
    // Moving or showing the bar can run handlers that dispose of either control, so both are
    // looked up again.
    if (!Host() || !Bar()) return;
    ReadHostRange();
    CopyIntoBar();
}

void ScrollBinder::CopyIntoBar() {
    IBindableScrollBar* b = BindableBar();
    if (!b || !Host()) return;
    System::WeakRef<IBindableScrollBar> alive(b);
    IBindableScrollBar::BinderWrite writing(*b);
    CopyIfDifferent(SmallChange_, [b] { return b->GetSmallChange(); }, [b](int v) { b->SetSmallChange(v); });
    CopyIfDifferent(LargeChange_, [b] { return b->GetLargeChange(); }, [b](int v) { b->SetLargeChange(v); });
    // The range goes in before the value. With a bar at 0 to 100 and a host at 300 of 500, Maximum
    // must become 500 first, since a bar may ignore a value outside its range.
    CopyIfDifferent(Minimum_, [b] { return b->GetMinimum(); }, [b](int v) { b->SetMinimum(v); });
    CopyIfDifferent(Maximum_, [b] { return b->GetMaximum(); }, [b](int v) { b->SetMaximum(v); });
    if (!alive.Get() || !BindableBar() || !Host()) return;
    // The host's position always lies inside the host's range; a bar whose
    // range refused the host's takes it its own way (SetBoundValue).
    const int value = GetValue();
    // GetValue is answered for the host and may run other code, hence another look at the bar
    // before the write.
    if (!alive.Get() || !BindableBar()) return;
    if (b->GetValue() != value) b->SetBoundValue(value);
}

void ScrollBinder::EnsureSameParent() {
    try {
        Control* host = Host();
        Control* bar = Bar();
        if (!host || !bar) return;
        Control* barParent = bar->GetParent();
        Control* hostParent = host->GetParent();
        // Without a parent on either side there is nowhere to move the bar. Adding it to the
        // host's parent also takes it out of its old one.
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
    const int inset = HasBorderInset() ? 2 : 0;
    const int offset = HasBorderInset() ? 1 : 0;
    // With a border inset, a host at left 10 and 200 wide gives a bar at 11 that is 198 wide,
    // leaving one pixel free on each side.
    int width = host->GetWidth() - inset;
    // Leaves the corner to the vertical bar: with a system width of 17, the 198 above becomes 180.
    if (NativeScroll::GetVisibleScrollBars(host) == ScrollBars::Both)
        width -= std::max(kMinimumBarThickness, SystemInformation::GetVerticalScrollBarWidth());
    const int height = std::max(kMinimumBarThickness, SystemInformation::GetHorizontalScrollBarHeight());
    // A host at top 20 and 100 high, with an inset and an 18-pixel bar, puts the bar at 20 + 100 -
    // 18 - 1 = 101, so it ends one pixel above the host's bottom edge.
    bar->SetBounds(host->GetLeft() + offset, host->GetTop() + host->GetHeight() - height - offset, width, height);
    bar->BringToFront();
    // At design time the visibility is left alone, so the bar stays selectable even when the host
    // has nothing to scroll.
    if (!isDesignMode_) bar->SetVisible(visible);
}

void ScrollBinder::PlaceVerticalBar(bool visible) {
    Control* host = Host();
    Control* bar = Bar();
    if (!fixedLocation_ || !host || !bar || bar->GetParent() != host->GetParent()) return;
    const int inset = HasBorderInset() ? 2 : 0;
    const int offset = HasBorderInset() ? 1 : 0;
    // Unlike the horizontal bar's width, the height is not shortened when both bars show, so this
    // bar fills the corner.
    const int height = host->GetHeight() - inset;
    const int width = std::max(kMinimumBarThickness, SystemInformation::GetVerticalScrollBarWidth());
    bar->SetBounds(host->GetLeft() + host->GetWidth() - width - offset, host->GetTop() + offset, width, height);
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
    // When the host shows a vertical bar, the wheel normally scrolls that way, so the horizontal
    // bar is left as it is.
    if (bars != ScrollBars::Vertical && bars != ScrollBars::Both) SyncScrollBar();
}

void ScrollBinder::OnBarScroll(ScrollEventArgs& e) {
    // While a binder writes into the bar, the bar's Scroll events are its
    // own writes coming back (or the bar clamping its value to a new
    // Maximum): they must not move the host.
    if (!Host()) return;
    if (IBindableScrollBar* bar = BindableBar(); bar && bar->IsBinderWriting()) return;
    // Takes the position from the event, not from the bar, and passes it on to the host.
    SetValue(e.GetNewValue());
}

}  // namespace Orva::Qiv::WinForms::Helpers
