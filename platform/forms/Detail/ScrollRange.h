#pragma once
// The argument checks that scroll bars and scroll properties share.
#include <cstdint>
#include <string>

#include "platform/native/HandleTable.h"
#include "platform/native/NativeConstants.h"
#include "platform/system/Exception.h"

namespace System::Windows::Forms::Detail {

// Value must lie within minimum .. maximum.
inline void CheckScrollValue(int value, int minimum, int maximum) {
    if (value < minimum || value > maximum)
        throw System::ArgumentOutOfRangeException(
            "Value", "Value of '" + std::to_string(value) +
                         "' is not valid for 'Value'. 'Value' should be between 'minimum' and 'maximum'.");
}

// Minimum, SmallChange and LargeChange must not be negative.
inline void CheckNotNegative(int value, const char* name) {
    if (value < 0)
        throw System::ArgumentOutOfRangeException(
            name, "Value of '" + std::to_string(value) + "' is not valid for '" + name + "'. '" + name +
                      "' must be greater than or equal to 0.");
}

// A position moved by delta, kept inside minimum .. maximum without signed
// overflow.
inline int ClampScrollPosition(std::int64_t position, int minimum, int maximum) {
    if (maximum < minimum) maximum = minimum;
    if (position < minimum) return minimum;
    if (position > maximum) return maximum;
    return static_cast<int>(position);
}

// The thumb position of a WM_HSCROLL / WM_VSCROLL SB_THUMBPOSITION or
// SB_THUMBTRACK message: 16 bits in the high word of wParam, widened to the
// bar's 32-bit track position when that agrees in its low 16 bits.
inline int ThumbPositionOf(System::IntPtr hwnd, int bar, System::IntPtr wParam) {
    const int pos = System::Native::HIWORD(wParam);
    System::Native::SCROLLINFO si;
    si.fMask = System::Native::SIF_TRACKPOS;
    if (hwnd != 0 && System::Native::HandleTable::Instance().GetScrollInfo(hwnd, bar, si) &&
        (si.nTrackPos & 0xFFFF) == pos)
        return si.nTrackPos;
    return pos;
}

}  // namespace System::Windows::Forms::Detail
