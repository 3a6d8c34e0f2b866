/*
 * Gives font styles as single-bit flags in a scoped enum and supplies the constexpr operators such
 * an enum lacks, so callers combine styles without casting to int.
 */
#pragma once
// Style bits of a font; they combine with | and &.

namespace System::Drawing {

enum class FontStyle : int {
    Regular = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4,
    Strikeout = 8,
};

constexpr FontStyle operator|(FontStyle a, FontStyle b) {
    return static_cast<FontStyle>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr FontStyle operator&(FontStyle a, FontStyle b) {
    return static_cast<FontStyle>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr FontStyle operator^(FontStyle a, FontStyle b) {
    return static_cast<FontStyle>(static_cast<int>(a) ^ static_cast<int>(b));
}
// Masked to the four defined bits: ~Bold is 14, not -2.
constexpr FontStyle operator~(FontStyle a) { return static_cast<FontStyle>(~static_cast<int>(a) & 0xF); }
constexpr FontStyle& operator|=(FontStyle& a, FontStyle b) { return a = a | b; }
constexpr FontStyle& operator&=(FontStyle& a, FontStyle b) { return a = a & b; }
// Needs every bit of flag: Bold alone fails Bold | Italic, while Regular (0) passes for any value.
constexpr bool HasFlag(FontStyle value, FontStyle flag) { return (value & flag) == flag; }

}  // namespace System::Drawing
