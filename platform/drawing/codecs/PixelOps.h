#pragma once
// Conversions between straight (non-premultiplied) colour channels and the
// premultiplied 32-bit ARGB words of Cairo image surfaces (native endian,
// alpha in the top byte).
#include <cstdint>

namespace System::Drawing::Codecs {

// round(c * a / 255), exact for all 8-bit inputs.
inline std::uint32_t MulDiv255(std::uint32_t c, std::uint32_t a) {
    std::uint32_t t = c * a + 0x80;
    return ((t >> 8) + t) >> 8;
}

inline std::uint32_t PackPremultiplied(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    if (a == 255) return 0xFF000000u | (r << 16) | (g << 8) | b;
    if (a == 0) return 0;
    return (a << 24) | (MulDiv255(r, a) << 16) | (MulDiv255(g, a) << 8) | MulDiv255(b, a);
}

// round(c * 255 / a), clamped to 255 for malformed words with c > a.
inline std::uint32_t Unpremultiply(std::uint32_t c, std::uint32_t a) {
    std::uint32_t v = (c * 255 + a / 2) / a;
    return v > 255 ? 255 : v;
}

struct StraightArgb {
    std::uint8_t a, r, g, b;
};

inline StraightArgb UnpackPremultiplied(std::uint32_t p) {
    std::uint32_t a = p >> 24;
    if (a == 255) return {255, std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)};
    if (a == 0) return {0, 0, 0, 0};
    return {std::uint8_t(a), std::uint8_t(Unpremultiply((p >> 16) & 0xFF, a)),
            std::uint8_t(Unpremultiply((p >> 8) & 0xFF, a)), std::uint8_t(Unpremultiply(p & 0xFF, a))};
}

}  // namespace System::Drawing::Codecs
