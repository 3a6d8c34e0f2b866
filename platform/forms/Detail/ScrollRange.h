#pragma once
// The argument checks that scroll bars and scroll properties share.
#include <algorithm>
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
// bar's 32-bit track position when that agrees in its low 16 bits. A sender
// that computes SB_THUMBPOSITION + 65536 x position in the whole 64-bit
// wParam (a position that does not fit 16 bits) leaves bits above bit 31
// set: the whole position is then wParam >> 16. A 32-bit wParam that was
// sign-extended has all upper bits set and reads as before.
inline int ThumbPositionOf(System::IntPtr hwnd, int bar, System::IntPtr wParam) {
    const auto bits = static_cast<std::uint64_t>(wParam);
    const std::uint64_t upper = bits >> 32;
    if (upper != 0 && upper <= 0x7FFF) return static_cast<int>(bits >> 16);
    const int pos = System::Native::HIWORD(wParam);
    System::Native::SCROLLINFO si;
    si.fMask = System::Native::SIF_TRACKPOS;
    if (hwnd != 0 && System::Native::HandleTable::Instance().GetScrollInfo(hwnd, bar, si) &&
        (si.nTrackPos & 0xFFFF) == pos)
        return si.nTrackPos;
    return pos;
}

// Where the thumb of a native-looking bar lies on its track (between the
// arrow buttons): its length is the page's share of the range (at least 8
// pixels, or the bar's thickness when there is no page), its offset the
// position's share of what the page leaves. Length 0: no thumb (no track,
// nothing to scroll, or the bar is disabled).
struct ThumbSpan {
    int offset = 0;
    int length = 0;
};

inline ThumbSpan MeasureThumb(int trackLength, int thickness, int minimum, int maximum, std::int64_t page,
                              int position, bool enabled) {
    const std::int64_t range = static_cast<std::int64_t>(maximum) - minimum + 1;
    if (trackLength <= 0 || range <= 1 || !enabled || (page > 0 && page >= range)) return {};
    std::int64_t length = page > 0 ? trackLength * page / range : thickness;
    length = std::clamp<std::int64_t>(length, std::min(8, trackLength), trackLength);
    const std::int64_t span = range - std::max<std::int64_t>(page, 1);
    const std::int64_t pos = static_cast<std::int64_t>(position) - minimum;
    const std::int64_t offset =
        span > 0 ? (trackLength - length) * std::clamp<std::int64_t>(pos, 0, span) / span : 0;
    return {static_cast<int>(offset), static_cast<int>(length)};
}

}  // namespace System::Windows::Forms::Detail
