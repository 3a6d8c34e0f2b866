#pragma once
// The frame that every scroll binder shares: a separate scroll bar stands in
// for one of a host control's own scroll bars. The binder copies the host's
// range, page, step and position into the bar, lays the bar over the host's
// bar along the host's edge (with fixedLocation), shows it exactly while the
// host shows its own bar of that direction, and scrolls the host when the
// user moves the bar. A binder per host kind derives from it and says how
// the host's state is read and written and which further host events count.
//
// The bar is an Orva2HScrollBar / Orva2VScrollBar or the platform's
// HScrollBar / VScrollBar: both families implement IBindableScrollBar, and
// the binder reads and writes the bar only through it (Minimum, Maximum,
// SmallChange, LargeChange, Value and Scroll), plus the members every control
// has for placement. Values are written into the bar only when they differ,
// under the interface's write guard, and the bar's Scroll events raised while
// a binder writes do not scroll the host.
//
// Lifetime: host and bar are held weakly and never disposed. Destroying (or
// disposing) either first leaves a binder that does nothing. Dispose
// unhooks the events and leaves the bar as it is; a later UpdateScrollBar
// still synchronises. The destructor unhooks as well.
#include <cstdint>
#include <vector>

#include "controls/containers/scrolling/IScroll.h"
#include "platform/forms/Control.h"
#include "platform/forms/IBindableScrollBar.h"
#include "platform/forms/ScrollBars.h"
#include "platform/forms/ScrollEventArgs.h"
#include "platform/forms/ScrollOrientation.h"
#include "platform/system/Event.h"
#include "platform/system/Object.h"
#include "platform/system/WeakRef.h"

namespace Orva::Qiv::WinForms::Helpers {

class ScrollBinder : public System::Object, public IScroll {
public:
    ~ScrollBinder() override;
    ScrollBinder(const ScrollBinder&) = delete;
    ScrollBinder& operator=(const ScrollBinder&) = delete;

    void Dispose() override;
    void UpdateScrollBar() override;

    System::Windows::Forms::ScrollOrientation GetScrollOrientation() const { return ScrollOrientation_; }
    bool IsDisposed() const { return disposed_; }
    bool IsBound() const { return bound_; }

protected:
    ScrollBinder() = default;

    // Stores host, bar, orientation, design mode and fixedLocation, runs the
    // binder's own steps, hooks the events and synchronises. A null host or
    // bar leaves the binder unbound.
    void Bind(System::Windows::Forms::Control* host, System::Windows::Forms::Control* bar,
              System::Windows::Forms::ScrollOrientation orientation, bool fixedLocation);
    virtual void Dispose(bool disposing);

    // ---- what a host kind supplies ---------------------------------------------
    // Before anything is stored; may throw to refuse the host.
    virtual void ValidateHost(System::Windows::Forms::Control& host) {}
    // After the state is stored, before the events are hooked.
    virtual void OnBound() {}
    // Hooks (attach) or unhooks the host events beyond Resize,
    // LocationChanged and MouseWheel.
    virtual void HookHostEvents(bool attach) {}
    // Reads Minimum, Maximum, SmallChange and LargeChange from the host.
    virtual void ReadHostRange() = 0;
    // The host's position, and scrolling the host to a position.
    virtual int GetValue() = 0;
    virtual void SetValue(int value) = 0;
    // Whether the bar is inset by the host's border (2 pixels shorter,
    // 1 pixel in from the edge).
    virtual bool HasBorderInset() const { return false; }

    // ---- the frame's steps, for binders to reuse or replace ----------------------
    void HookEvents(bool attach);
    virtual void SyncScrollBar();
    void EnsureSameParent();
    bool HasNativeBar(System::Windows::Forms::ScrollBars nativeBars) const;
    void PlaceBar(bool visible);
    virtual void PlaceHorizontalBar(bool visible);
    virtual void PlaceVerticalBar(bool visible);
    // Copies SmallChange, LargeChange, Minimum, Maximum and then the host's
    // position into the bar, each only when it differs.
    void CopyIntoBar();

    virtual void OnHostResize();
    virtual void OnHostLocationChanged();
    virtual void OnHostMouseWheel(System::Windows::Forms::MouseEventArgs& e);
    virtual void OnBarScroll(System::Windows::Forms::ScrollEventArgs& e);

    // Null once the host or the bar is destroyed or disposed.
    System::Windows::Forms::Control* Host() const;
    System::Windows::Forms::Control* Bar() const;
    // The bar's binder face (null when Bar() is); a binder that writes into
    // the bar itself does so under an IBindableScrollBar::BinderWrite.
    System::Windows::Forms::IBindableScrollBar* BindableBar() const;
    // Keeps a host event connection until HookEvents(false).
    void KeepHostConnection(System::Connection c) { hostHooks_.emplace_back(c); }

    System::Windows::Forms::ScrollOrientation ScrollOrientation_ =
        System::Windows::Forms::ScrollOrientation::HorizontalScroll;
    bool fixedLocation_ = false;
    bool isDesignMode_ = true;
    int Maximum_ = 0;
    int Minimum_ = 0;
    int SmallChange_ = 0;
    int LargeChange_ = 0;

private:
    void ReleaseHooks();

    System::WeakRef<System::Windows::Forms::Control> host_;
    System::WeakRef<System::Windows::Forms::Control> scrollBar_;
    System::WeakRef<System::Windows::Forms::IBindableScrollBar> bindableBar_;
    bool bound_ = false;
    bool disposed_ = false;
    bool syncing_ = false;
    std::vector<System::ScopedConnection> hostHooks_;
    System::ScopedConnection barHook_;
};

}  // namespace Orva::Qiv::WinForms::Helpers
