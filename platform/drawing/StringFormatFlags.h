/*
 * Gives a scoped enum the bit operations it lacks by default, by casting to int and back. The
 * results may be combinations that have no enumerator of their own.
 */
#pragma once
// Layout options of a StringFormat; they combine with | and &.

namespace System::Drawing {

enum class StringFormatFlags : int {
    None = 0,
    DirectionRightToLeft = 0x0001,
    DirectionVertical = 0x0002,
    FitBlackBox = 0x0004,
    DisplayFormatControl = 0x0020,
    NoFontFallback = 0x0400,
    MeasureTrailingSpaces = 0x0800,
    NoWrap = 0x1000,
    LineLimit = 0x2000,
    NoClip = 0x4000,
};

constexpr StringFormatFlags operator|(StringFormatFlags a, StringFormatFlags b) {
    return static_cast<StringFormatFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr StringFormatFlags operator&(StringFormatFlags a, StringFormatFlags b) {
    return static_cast<StringFormatFlags>(static_cast<int>(a) & static_cast<int>(b));
}
// Also sets bits that no enumerator uses, so it serves as a mask: 0x5000 & ~NoWrap leaves 0x4000,
// NoClip.
constexpr StringFormatFlags operator~(StringFormatFlags a) {
    return static_cast<StringFormatFlags>(~static_cast<int>(a));
}
constexpr StringFormatFlags& operator|=(StringFormatFlags& a, StringFormatFlags b) { return a = a | b; }
constexpr StringFormatFlags& operator&=(StringFormatFlags& a, StringFormatFlags b) { return a = a & b; }
// Needs every bit of flag to be present; None therefore always tests true.
constexpr bool HasFlag(StringFormatFlags value, StringFormatFlags flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) == static_cast<int>(flag);
}

}  // namespace System::Drawing
