/*
 * Reads and writes one part of a bar's state at a time, position or range, by passing the handle
 * table a SCROLLINFO whose fMask names that part.
 */
#include "platform/native/User32.h"

#include <climits>

namespace System::Native {

int User32::GetScrollPos(IntPtr hwnd, int bar) {
    SCROLLINFO si;
    si.fMask = SIF_POS;
    return HandleTable::Instance().GetScrollInfo(hwnd, bar, si) ? si.nPos : 0;
}

int User32::SetScrollPos(IntPtr hwnd, int bar, int pos, bool redraw) {
    SCROLLINFO si;
    si.fMask = SIF_POS;
    // The read comes first because the old position is the return value; a result of 0 can
    // therefore mean failure or a real position.
    if (!HandleTable::Instance().GetScrollInfo(hwnd, bar, si)) return 0;
    const int previous = si.nPos;
    si.nPos = pos;
    HandleTable::Instance().SetScrollInfo(hwnd, bar, si, redraw);
    return previous;
}

bool User32::GetScrollRange(IntPtr hwnd, int bar, int* minPos, int* maxPos) {
    SCROLLINFO si;
    si.fMask = SIF_RANGE;
    const bool ok = HandleTable::Instance().GetScrollInfo(hwnd, bar, si);
    if (minPos) *minPos = ok ? si.nMin : 0;
    if (maxPos) *maxPos = ok ? si.nMax : 0;
    return ok;
}

bool User32::SetScrollRange(IntPtr hwnd, int bar, int minPos, int maxPos, bool redraw) {
    // Widened before subtracting: -1 to INT_MAX spans 2147483648, which would overflow an int.
    if (static_cast<long long>(maxPos) - minPos > INT_MAX) return false;
    // SetScrollInfo's result is not used to tell success, so handle and bar are checked
    // beforehand.
    if (!HandleTable::Instance().IsWindow(hwnd) || (bar != SB_HORZ && bar != SB_VERT && bar != SB_CTL)) return false;
    SCROLLINFO si;
    si.fMask = SIF_RANGE;
    si.nMin = minPos;
    si.nMax = maxPos;
    HandleTable::Instance().SetScrollInfo(hwnd, bar, si, redraw);
    return true;
}

}  // namespace System::Native
