#pragma once
// Plain structures passed to and from the native window calls.
#include <cstdint>

namespace System::Native {

struct RECT {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    friend constexpr bool operator==(const RECT&, const RECT&) = default;
};

struct POINT {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend constexpr bool operator==(const POINT&, const POINT&) = default;
};

// Scroll-bar parameters, laid out as the platform's 28-byte structure.
// nPage is read as an unsigned 32-bit value by SetScrollInfo (a negative page
// is a huge page that the range then clamps).
struct SCROLLINFO {
    std::int32_t cbSize = sizeof(std::int32_t) * 7;
    std::uint32_t fMask = 0;
    std::int32_t nMin = 0;
    std::int32_t nMax = 0;
    std::int32_t nPage = 0;
    std::int32_t nPos = 0;
    std::int32_t nTrackPos = 0;
};
static_assert(sizeof(SCROLLINFO) == 28, "SCROLLINFO keeps the platform's 28-byte layout");

// The size of the structure without nTrackPos, which the platform also accepts.
inline constexpr std::int32_t SCROLLINFO_V1_SIZE = 24;

}  // namespace System::Native
