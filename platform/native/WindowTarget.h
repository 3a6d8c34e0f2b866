#pragma once
// What the handle table dispatches to: the window behind a handle (a Control
// implements it). All calls arrive on the user-interface thread that
// registered the handle, never with a lock of the table held, so a target may
// call back into the native functions freely.
#include "platform/native/Message.h"
#include "platform/native/NativeTypes.h"

namespace System::Native {

// The `what` codes of IWindowTarget::OnNativeStateChanged.
namespace NativeStateChange {
// A window long changed through SetWindowLong (or a style bit through
// ShowScrollBar or SetScrollInfo): the code is the GWL_ index itself
// (GWL_STYLE, GWL_EXSTYLE, GWL_ID, GWL_USERDATA).
// A bar's SCROLLINFO changed: ScrollInfoBase + bar (SB_HORZ, SB_VERT, SB_CTL).
inline constexpr int ScrollInfoBase = 0x100;
// A bar's enabled arrows changed (EnableScrollBar): ScrollEnableBase + bar.
inline constexpr int ScrollEnableBase = 0x200;
// Ored into a scroll code when the caller passed redraw = false: the state
// changed but the bar need not be repainted now.
inline constexpr int NoRedraw = 0x10000;

constexpr int ScrollInfo(int bar) { return ScrollInfoBase + bar; }
constexpr int ScrollEnable(int bar) { return ScrollEnableBase + bar; }
}  // namespace NativeStateChange

class IWindowTarget {
public:
    virtual ~IWindowTarget() = default;
    // Synchronous message dispatch (SendMessage, and posted messages when the
    // loop delivers them). The target may set m.Result.
    virtual void WndProc(System::Windows::Forms::Message& m) = 0;
    // The native state kept for this handle changed from outside the target's
    // own quiet updates; `what` is one of the NativeStateChange codes.
    virtual void OnNativeStateChanged(int what) {}
    // InvalidateRect: rect is null for the whole client area; the pointer is
    // valid only during the call.
    virtual void OnNativeInvalidate(const RECT* rect, bool erase) {}
};

}  // namespace System::Native
