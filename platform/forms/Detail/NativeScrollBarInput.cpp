/*
 * Turns the mouse on a control's native scroll bars into scroll messages. Press finds the part
 * under the pointer, records it in one tracking state per thread and either begins a thumb drag or
 * sends a command and starts the repeat timer. Move, Release and the timer's tick work from that
 * state and measure the bar afresh when they need its layout, because the control's answer may
 * have moved the thumb. Sending a message can destroy the control, so it is looked up again
 * through the weak reference before further use.
 */
#include "platform/forms/Detail/NativeScrollBarInput.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/forms/Control.h"
#include "platform/forms/SystemInformation.h"
#include "platform/forms/Timer.h"
#include "platform/native/HandleTable.h"
#include "platform/native/NativeConstants.h"
#include "platform/native/User32.h"
#include "platform/system/WeakRef.h"

namespace System::Windows::Forms::Detail {

namespace N = System::Native;
using System::Drawing::Point;
using System::Drawing::Rectangle;

// Maps thumb travel to positions, rounding to the nearest. With nMin 0, nMax 99 and nPage 10 the
// last position is 90; if the thumb has 60 pixels of room, offset 1 gives (90 + 30) / 60 = 2. The
// product is taken in 64 bits so that a large range does not overflow.
int NativeBarLayout::PositionAt(int offset) const {
    const int room = TrackLength() - thumb.length;
    const std::int64_t last =
        static_cast<std::int64_t>(info.nMax) - std::max<std::int64_t>(static_cast<std::int64_t>(info.nPage) - 1, 0);
    const std::int64_t span = std::max<std::int64_t>(0, last - info.nMin);
    // A thumb that fills the track cannot travel; leaving here also avoids dividing by zero.
    if (room <= 0) return info.nMin;
    offset = std::clamp(offset, 0, room);
    return static_cast<int>(info.nMin + (span * offset + room / 2) / room);
}

NativeBarLayout MeasureNativeBar(IntPtr handle, int bar, Rectangle bounds) {
    NativeBarLayout l;
    l.bounds = bounds;
    l.vertical = bar == N::SB_VERT;
    l.info.fMask = N::SIF_ALL;
    // Without a handle or readable scroll state the layout is built from a default SCROLLINFO.
    if (handle == 0 || !N::HandleTable::Instance().GetScrollInfo(handle, bar, l.info)) l.info = N::SCROLLINFO{};
    l.length = l.vertical ? bounds.Height : bounds.Width;
    l.thickness = l.vertical ? bounds.Width : bounds.Height;
    const int arrow = l.vertical ? SystemInformation::GetVerticalScrollBarArrowHeight()
                                 : SystemInformation::GetHorizontalScrollBarArrowWidth();
    // On a bar 20 pixels long, 17-pixel arrows shrink to 10 each and the track length is 0.
    l.arrow = std::max(0, std::min(arrow, l.length / 2));
    // One disabled arrow alone does not make the bar count as disabled.
    const bool disabled =
        handle != 0 && N::HandleTable::Instance().GetScrollBarDisabledArrows(handle, bar) == N::ESB_DISABLE_BOTH;
    l.thumb = MeasureThumb(l.TrackLength(), l.thickness, l.info.nMin, l.info.nMax,
                           static_cast<std::uint32_t>(l.info.nPage), l.info.nPos, !disabled);
    return l;
}

namespace {

// None also marks that no press is tracked. On a horizontal bar LineUp and PageUp are the parts
// towards the left.
enum class Zone { None, LineUp, LineDown, PageUp, PageDown, Thumb };

struct Tracking {
    System::WeakRef<Control> control;
    int bar = N::SB_VERT;
    Zone zone = Zone::None;
    // Move keeps this current, so the repeat can test the pointer without a new mouse event.
    Point window;      // the pointer, window coordinates of the control
    int grip = 0;      // where in the thumb it was taken
    int trackPos = 0;  // the dragged thumb's position
    std::unique_ptr<Timer> repeat;
};

// Being per thread, the state is found by the timer's tick only on the thread that took the press.
Tracking& State() {
    thread_local Tracking t;
    return t;
}

// The weak reference may still yield a control that is disposed or has lost its handle; neither
// can be sent messages.
Control* Live(const Tracking& t) {
    Control* c = t.control.Get();
    return c && !c->IsDisposed() && c->IsHandleCreated() ? c : nullptr;
}

NativeBarLayout LayoutOf(Control& c, int bar) {
    return MeasureNativeBar(c.GetHandle(), bar, c.GetScrollBarRectangle(bar));
}

// Each part includes its first pixel and excludes its end: at length 100 with 17-pixel arrows,
// 0..16 is LineUp and 83..99 LineDown. Without a thumb the track takes no press, but the arrows
// still do.
Zone ZoneAt(const NativeBarLayout& l, Point window) {
    if (!l.bounds.Contains(window)) return Zone::None;
    const int at = l.Along(window);
    if (at < l.arrow) return Zone::LineUp;
    if (at >= l.length - l.arrow) return Zone::LineDown;
    if (l.thumb.length == 0) return Zone::None;
    if (at < l.ThumbStart()) return Zone::PageUp;
    if (at >= l.ThumbStart() + l.thumb.length) return Zone::PageDown;
    return Zone::Thumb;
}

// The message carries only the low 16 bits of the position, so 70000 arrives as 4464; thumb moves
// therefore store the full track position first. An lParam of 0 marks the control's own bar.
void Send(Control& c, int bar, int command, int position = 0) {
    const int msg = bar == N::SB_VERT ? N::WM_VSCROLL : N::WM_HSCROLL;
    N::SendMessage(c.GetHandle(), msg, N::MAKEWPARAM(command, position & 0xFFFF), 0);
}

int CommandOf(Zone z) {
    switch (z) {
        case Zone::LineUp: return N::SB_LINEUP;
        case Zone::LineDown: return N::SB_LINEDOWN;
        case Zone::PageUp: return N::SB_PAGEUP;
        case Zone::PageDown: return N::SB_PAGEDOWN;
        default: return -1;
    }
}

// Client coordinates start inside the non-client edge, so with an edge of 2 the client point (-2,
// -2) is the window point (0, 0).
Point WindowPoint(const Control& c, Point screen) {
    const Point client = c.PointToClient(screen);
    const Padding nc = c.GetNonClientEdge();
    return Point(client.X + nc.Left, client.Y + nc.Top);
}

void StopRepeat(Tracking& t) {
    // A timer destroyed by its own Tick handler never ticks again.
    t.repeat.reset();
}

// Leaves bar, grip and trackPos as they were; Press sets them again before they matter.
void EndTracking(Tracking& t) {
    StopRepeat(t);
    t.control = nullptr;
    t.zone = Zone::None;
}

// A repeat fires again only while the pointer still holds the press's part
// of the bar: the same arrow, or the track on the same side of the thumb.
void RepeatTick() {
    Tracking& t = State();
    Control* c = Live(t);
    if (!c) {
        EndTracking(t);
        return;
    }
    // The first tick shortens the initial delay to the repeat rate: for a double-click time of 500
    // ms, from 400 to 50.
    if (t.repeat && t.repeat->GetInterval() != std::max(1, SystemInformation::GetDoubleClickTime() / 10))
        t.repeat->SetInterval(std::max(1, SystemInformation::GetDoubleClickTime() / 10));
    // The timer keeps running, so the repeat resumes when the pointer returns. Paging pauses by
    // itself once the thumb reaches the pointer.
    if (ZoneAt(LayoutOf(*c, t.bar), t.window) != t.zone) return;
    Send(*c, t.bar, CommandOf(t.zone));
}

}  // namespace

// True means that the press was taken, even if the control did not survive its first command. A
// refused press leaves the current tracking untouched.
bool NativeScrollBarInput::Press(Control& control, int bar, Point window) {
    Tracking& t = State();
    if (bar != N::SB_VERT && bar != N::SB_HORZ) return false;
    if (!control.GetEnabled() || !control.IsHandleCreated()) return false;
    // A disabled bar (shown only because of SIF_DISABLENOSCROLL) takes no clicks.
    if (N::HandleTable::Instance().GetScrollBarDisabledArrows(control.GetHandle(), bar) == N::ESB_DISABLE_BOTH)
        return false;
    const NativeBarLayout l = LayoutOf(control, bar);
    const Zone zone = ZoneAt(l, window);
    if (zone == Zone::None) return false;
    EndTracking(t);
    t.control = &control;
    t.bar = bar;
    t.zone = zone;
    t.window = window;
    if (zone == Zone::Thumb) {
        // Keeping the grip constant stops the thumb from jumping to the pointer on the first move.
        t.grip = l.Along(window) - l.ThumbStart();
        t.trackPos = l.info.nPos;
        return true;
    }
    Send(control, bar, CommandOf(zone));
    // The command's handler may have destroyed the control or ended the tracking; starting the
    // timer then would leave it running without a press.
    if (!Live(t)) {
        EndTracking(t);
        return true;
    }
    t.repeat = std::make_unique<Timer>();
    t.repeat->SetInterval(std::max(1, SystemInformation::GetDoubleClickTime() * 4 / 5));
    t.repeat->Tick.Connect([] { RepeatTick(); });
    t.repeat->Start();
    return true;
}

// Also clears the state, timer included, when the control has gone.
bool NativeScrollBarInput::IsTracking() {
    Tracking& t = State();
    if (t.zone == Zone::None) return false;
    if (!Live(t)) {
        EndTracking(t);
        return false;
    }
    return true;
}

void NativeScrollBarInput::Move(Point screen) {
    Tracking& t = State();
    Control* c = Live(t);
    if (!c) {
        EndTracking(t);
        return;
    }
    t.window = WindowPoint(*c, screen);
    if (t.zone != Zone::Thumb) return;
    const NativeBarLayout l = LayoutOf(*c, t.bar);
    if (l.thumb.length == 0) return;
    // Pointer minus grip is the thumb's start on the bar; taking off the arrow makes it an offset
    // on the track. Pointer 87, grip 10 and arrow 17 give 60.
    const int position = l.PositionAt(l.Along(t.window) - t.grip - l.arrow);
    if (position == t.trackPos) return;
    t.trackPos = position;
    // Stored before the message goes out, so the full position is in place when the handler runs.
    N::HandleTable::Instance().SetScrollTrackPos(c->GetHandle(), t.bar, position, false);
    Send(*c, t.bar, N::SB_THUMBTRACK, position);
}

void NativeScrollBarInput::Release() {
    Tracking& t = State();
    Control* c = Live(t);
    const Zone zone = t.zone;
    const int bar = t.bar;
    const int trackPos = t.trackPos;
    System::WeakRef<Control> ref(c);
    // The tracking ends before anything is sent, so handlers already see no press and the timer
    // cannot tick during them. The values needed below were copied first.
    EndTracking(t);
    if (!c) return;
    if (zone == Zone::Thumb) {
        N::HandleTable::Instance().SetScrollTrackPos(c->GetHandle(), bar, trackPos, false);
        Send(*c, bar, N::SB_THUMBPOSITION, trackPos);
        // The handler of SB_THUMBPOSITION may have destroyed the control.
        c = ref.Get();
        if (!c || c->IsDisposed()) return;
    }
    Send(*c, bar, N::SB_ENDSCROLL);
}

}  // namespace System::Windows::Forms::Detail
