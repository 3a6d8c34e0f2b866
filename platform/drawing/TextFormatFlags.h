/*
 * Bit flags for text drawing and measuring, with operators that cast to the 32-bit underlying type
 * and back. Several names stand for zero and describe what happens when no competing bit is set.
 * Code that reads the flags must therefore test for the nonzero alternatives.
 */
#pragma once
// Options of TextRenderer's text drawing and measuring; they combine with | and &.
#include <cstdint>

namespace System::Windows::Forms {

enum class TextFormatFlags : std::int32_t {
    Default = 0,
    // Left and Top cannot be detected with HasFlag, which is true for zero whatever the value.
    // Left means that neither HorizontalCenter nor Right is set, and Top that neither
    // VerticalCenter nor Bottom is.
    Left = 0,
    Top = 0,
    GlyphOverhangPadding = 0,
    HorizontalCenter = 0x00000001,
    Right = 0x00000002,
    VerticalCenter = 0x00000004,
    Bottom = 0x00000008,
    WordBreak = 0x00000010,
    SingleLine = 0x00000020,
    ExpandTabs = 0x00000040,
    NoClipping = 0x00000100,
    ExternalLeading = 0x00000200,
    NoPrefix = 0x00000800,
    Internal = 0x00001000,
    TextBoxControl = 0x00002000,
    PathEllipsis = 0x00004000,
    EndEllipsis = 0x00008000,
    ModifyString = 0x00010000,
    RightToLeft = 0x00020000,
    WordEllipsis = 0x00040000,
    NoFullWidthCharacterBreak = 0x00080000,
    HidePrefix = 0x00100000,
    PrefixOnly = 0x00200000,
    PreserveGraphicsClipping = 0x01000000,
    PreserveGraphicsTranslateTransform = 0x02000000,
    NoPadding = 0x10000000,
    LeftAndRightPadding = 0x20000000,
};

constexpr TextFormatFlags operator|(TextFormatFlags a, TextFormatFlags b) {
    return static_cast<TextFormatFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr TextFormatFlags operator&(TextFormatFlags a, TextFormatFlags b) {
    return static_cast<TextFormatFlags>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// Meant for clearing bits: flags & ~Right keeps everything in flags except 0x00000002.
constexpr TextFormatFlags operator~(TextFormatFlags a) {
    return static_cast<TextFormatFlags>(~static_cast<std::int32_t>(a));
}
constexpr TextFormatFlags& operator|=(TextFormatFlags& a, TextFormatFlags b) { return a = a | b; }
constexpr TextFormatFlags& operator&=(TextFormatFlags& a, TextFormatFlags b) { return a = a & b; }
// True when every bit of flag is set (a zero flag is always set).
constexpr bool HasFlag(TextFormatFlags value, TextFormatFlags flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) == static_cast<std::int32_t>(flag);
}

}  // namespace System::Windows::Forms
