#pragma once
// The user32-style window calls over the handle table, as static members of
// User32 and as the same-named free functions of System::Native. Every call on
// an unknown (never registered or destroyed) handle fails as on the platform:
// it returns 0 or false and changes nothing.
#include <cstdint>

#include "platform/native/HandleTable.h"

namespace System::Native {

struct User32 {
    static bool PostMessage(IntPtr hwnd, int msg, IntPtr wParam, IntPtr lParam) {
        return HandleTable::Instance().PostMessage(hwnd, msg, wParam, lParam);
    }
    static IntPtr SendMessage(IntPtr hwnd, int msg, IntPtr wParam, IntPtr lParam) {
        return HandleTable::Instance().SendMessage(hwnd, msg, wParam, lParam);
    }
    static bool IsWindow(IntPtr hwnd) { return HandleTable::Instance().IsWindow(hwnd); }

    static std::int32_t GetWindowLong(IntPtr hwnd, int index) {
        return HandleTable::Instance().GetWindowLong(hwnd, index);
    }
    // Returns the previous value; the target hears of a change.
    static std::int32_t SetWindowLong(IntPtr hwnd, int index, std::int32_t value) {
        return HandleTable::Instance().SetWindowLong(hwnd, index, value);
    }

    static bool GetScrollInfo(IntPtr hwnd, int bar, SCROLLINFO& info) {
        return HandleTable::Instance().GetScrollInfo(hwnd, bar, info);
    }
    static int SetScrollInfo(IntPtr hwnd, int bar, const SCROLLINFO& info, bool redraw) {
        return HandleTable::Instance().SetScrollInfo(hwnd, bar, info, redraw);
    }
    // The position, or 0 on failure.
    static int GetScrollPos(IntPtr hwnd, int bar);
    // Sets the (clamped) position and returns the previous one; 0 on failure.
    static int SetScrollPos(IntPtr hwnd, int bar, int pos, bool redraw);
    static bool GetScrollRange(IntPtr hwnd, int bar, int* minPos, int* maxPos);
    // Fails (false, nothing changed) when maxPos - minPos exceeds INT32_MAX.
    static bool SetScrollRange(IntPtr hwnd, int bar, int minPos, int maxPos, bool redraw);
    static bool ShowScrollBar(IntPtr hwnd, int bar, bool show) {
        return HandleTable::Instance().ShowScrollBar(hwnd, bar, show);
    }
    static bool EnableScrollBar(IntPtr hwnd, int bar, int arrows) {
        return HandleTable::Instance().EnableScrollBar(hwnd, bar, arrows);
    }
    static bool InvalidateRect(IntPtr hwnd, const RECT* rect, bool erase) {
        return HandleTable::Instance().InvalidateRect(hwnd, rect, erase);
    }
};

inline bool PostMessage(IntPtr hwnd, int msg, IntPtr wParam, IntPtr lParam) {
    return User32::PostMessage(hwnd, msg, wParam, lParam);
}
inline IntPtr SendMessage(IntPtr hwnd, int msg, IntPtr wParam, IntPtr lParam) {
    return User32::SendMessage(hwnd, msg, wParam, lParam);
}
inline bool IsWindow(IntPtr hwnd) { return User32::IsWindow(hwnd); }
inline std::int32_t GetWindowLong(IntPtr hwnd, int index) { return User32::GetWindowLong(hwnd, index); }
inline std::int32_t SetWindowLong(IntPtr hwnd, int index, std::int32_t value) {
    return User32::SetWindowLong(hwnd, index, value);
}
inline bool GetScrollInfo(IntPtr hwnd, int bar, SCROLLINFO& info) { return User32::GetScrollInfo(hwnd, bar, info); }
inline int SetScrollInfo(IntPtr hwnd, int bar, const SCROLLINFO& info, bool redraw) {
    return User32::SetScrollInfo(hwnd, bar, info, redraw);
}
inline int GetScrollPos(IntPtr hwnd, int bar) { return User32::GetScrollPos(hwnd, bar); }
inline int SetScrollPos(IntPtr hwnd, int bar, int pos, bool redraw) {
    return User32::SetScrollPos(hwnd, bar, pos, redraw);
}
inline bool GetScrollRange(IntPtr hwnd, int bar, int* minPos, int* maxPos) {
    return User32::GetScrollRange(hwnd, bar, minPos, maxPos);
}
inline bool SetScrollRange(IntPtr hwnd, int bar, int minPos, int maxPos, bool redraw) {
    return User32::SetScrollRange(hwnd, bar, minPos, maxPos, redraw);
}
inline bool ShowScrollBar(IntPtr hwnd, int bar, bool show) { return User32::ShowScrollBar(hwnd, bar, show); }
inline bool EnableScrollBar(IntPtr hwnd, int bar, int arrows) { return User32::EnableScrollBar(hwnd, bar, arrows); }
inline bool InvalidateRect(IntPtr hwnd, const RECT* rect, bool erase) {
    return User32::InvalidateRect(hwnd, rect, erase);
}

}  // namespace System::Native
