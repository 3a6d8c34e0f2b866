#pragma once
// The process-wide table of window handles. Each handle names one
// IWindowTarget and carries the native state that other code reads and
// writes through the user32-style calls: window longs (style, extended style,
// id, user data), per scroll bar (SB_HORZ, SB_VERT, SB_CTL) its SCROLLINFO and
// enabled arrows, and the redraw flag that WM_SETREDRAW sets.
//
// Handles come from a 64-bit counter and are never reused in one process: a
// call on an unregistered handle finds nothing, fails the way the platform
// fails (0 / false) and never reaches freed memory.
//
// Threads: every call takes the table's mutex briefly, so lookups and
// PostMessage are safe from any thread. Targets are only ever called on the
// thread that registered the handle, and never while the mutex is held.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/native/NativeConstants.h"
#include "platform/native/NativeTypes.h"
#include "platform/native/ThreadQueue.h"
#include "platform/native/WindowTarget.h"

namespace System::Native {

class HandleTable {
public:
    static HandleTable& Instance();

    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;

    // Registers a target on the calling thread, whose queue
    // (IThreadQueue::Current) then delivers the messages posted to the handle. Returns a fresh non-zero handle.
    // Throws ArgumentNullException for a null target.
    IntPtr Register(IWindowTarget* target, std::int32_t style = 0, std::int32_t exStyle = 0);
    // Forgets the handle and its state; messages still queued for it are
    // dropped when they come up. Returns false for an unknown handle.
    bool Unregister(IntPtr hwnd);

    bool IsWindow(IntPtr hwnd) const;
    // The target behind a handle, or null. Use on the owning thread only.
    IWindowTarget* GetTarget(IntPtr hwnd) const;
    std::size_t Count() const;

    // ---- Window longs ------------------------------------------------------
    // GWL_STYLE, GWL_EXSTYLE, GWL_ID, GWL_USERDATA; 0 for an unknown handle or
    // index.
    std::int32_t GetWindowLong(IntPtr hwnd, int index) const;
    // Stores the value and returns the previous one (0 for an unknown handle
    // or index, which stores nothing). With notify, a changed value reaches
    // the target as OnNativeStateChanged(index).
    std::int32_t SetWindowLong(IntPtr hwnd, int index, std::int32_t value, bool notify = true);

    // ---- Scroll bars --------------------------------------------------------
    // Fills the fields that fMask selects (SIF_RANGE, SIF_PAGE, SIF_POS,
    // SIF_TRACKPOS). False, with info untouched, for an unknown handle, a bar
    // other than SB_HORZ/SB_VERT/SB_CTL, a cbSize that is neither 28 nor 24
    // bytes, or a mask that selects nothing to read.
    bool GetScrollInfo(IntPtr hwnd, int bar, SCROLLINFO& info) const;
    // Applies the fields that fMask selects and clamps as the platform does:
    // a range with nMin > nMax or a span of 2^31 or more becomes 0..0; the
    // page (unsigned) is at most nMax - nMin + 1; the position lies within
    // nMin .. nMax - max(nPage - 1, 0). The track position follows the
    // position. When SIF_RANGE or SIF_PAGE is given for SB_HORZ/SB_VERT, the
    // bar is shown (WS_HSCROLL/WS_VSCROLL set) while it has something to
    // scroll and hidden otherwise; with SIF_DISABLENOSCROLL it stays shown
    // and is disabled instead. Returns the new position (0 on failure).
    int SetScrollInfo(IntPtr hwnd, int bar, const SCROLLINFO& info, bool redraw, bool notify = true);
    // Publishes the thumb's position during a drag (SIF_TRACKPOS readers see
    // it), clamped into the range like a position. False on failure.
    bool SetScrollTrackPos(IntPtr hwnd, int bar, int trackPos, bool notify = true);
    // SB_HORZ / SB_VERT / SB_BOTH set or clear WS_HSCROLL / WS_VSCROLL;
    // SB_CTL sets or clears WS_VISIBLE of the scroll-bar window itself.
    bool ShowScrollBar(IntPtr hwnd, int bar, bool show, bool notify = true);
    // arrows is ESB_ENABLE_BOTH, ESB_DISABLE_LTUP, ESB_DISABLE_RTDN or
    // ESB_DISABLE_BOTH; SB_BOTH applies to both standard bars. Returns false
    // when nothing changed or the call fails, as the platform does.
    bool EnableScrollBar(IntPtr hwnd, int bar, int arrows, bool notify = true);
    // The ESB_ flags of the disabled arrows of a bar (0 when enabled or unknown).
    int GetScrollBarDisabledArrows(IntPtr hwnd, int bar) const;

    // ---- Redraw flag ---------------------------------------------------------
    // True unless WM_SETREDRAW with wParam 0 was sent last; false for an
    // unknown handle.
    bool IsRedrawEnabled(IntPtr hwnd) const;

    // ---- Messages ------------------------------------------------------------
    // Calls the target's WndProc and returns Message::Result; 0 for an unknown
    // handle. From another thread the call is marshalled to the owning
    // thread's queue and blocks until it ran there. WM_SETREDRAW also
    // updates the redraw flag before the target sees it.
    IntPtr SendMessage(IntPtr hwnd, int msg, IntPtr wParam, IntPtr lParam);
    // Queues the message on the owning thread's queue; false for an
    // unknown handle or when that queue is gone. A handle unregistered
    // before the loop delivers the message makes the message disappear.
    bool PostMessage(IntPtr hwnd, int msg, IntPtr wParam, IntPtr lParam);
    // Forwards to the target's OnNativeInvalidate (rect null: whole client).
    bool InvalidateRect(IntPtr hwnd, const RECT* rect, bool erase);

private:
    HandleTable() = default;

    struct BarState {
        std::int32_t min = 0;
        std::int32_t max = 0;
        std::uint32_t page = 0;
        std::int32_t pos = 0;
        std::int32_t trackPos = 0;
        int disabledArrows = ESB_ENABLE_BOTH;
    };
    struct Entry {
        IWindowTarget* target = nullptr;
        std::thread::id owner;
        std::weak_ptr<IThreadQueue> queue;
        std::int32_t style = 0;
        std::int32_t exStyle = 0;
        std::int32_t id = 0;
        std::int32_t userData = 0;
        BarState bars[3];
        bool redraw = true;
    };

    // Collected under the lock, delivered after it is released.
    struct Notice {
        int what;
    };
    void Deliver(IntPtr hwnd, const std::vector<Notice>& notices) const;
    IntPtr DeliverMessage(IntPtr hwnd, int msg, IntPtr wParam, IntPtr lParam);
    static std::int32_t* LongSlot(Entry& e, int index);

    mutable std::mutex mutex_;
    std::unordered_map<IntPtr, Entry> entries_;
    IntPtr next_ = 0x10000;
};

// Owns one registration and unregisters it on destruction (movable).
class HandleRegistration {
public:
    HandleRegistration() = default;
    explicit HandleRegistration(IWindowTarget* target, std::int32_t style = 0, std::int32_t exStyle = 0)
        : handle_(HandleTable::Instance().Register(target, style, exStyle)) {}
    HandleRegistration(HandleRegistration&& other) noexcept : handle_(other.handle_) { other.handle_ = 0; }
    HandleRegistration& operator=(HandleRegistration&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = other.handle_;
            other.handle_ = 0;
        }
        return *this;
    }
    ~HandleRegistration() { Reset(); }

    IntPtr Get() const { return handle_; }
    explicit operator bool() const { return handle_ != 0; }
    void Reset() {
        if (handle_ != 0) HandleTable::Instance().Unregister(handle_);
        handle_ = 0;
    }

private:
    IntPtr handle_ = 0;
};

}  // namespace System::Native
