/*
 * Keeps the name, number and default ARGB value of each colour in X-macro lists and expands the
 * joined list three times: into the enumerators, into a switch from colour to ARGB and into a
 * switch from colour to name. One edit to a list therefore changes all three together. The system
 * colours form two blocks, one on each side of the web colours. The range limits and block edges
 * in Detail are written by hand and have to follow the lists. The lookups are constexpr and keep
 * no state.
 */
#pragma once
// The known colours: system colours and the named web colours, with the
// platform's enum values and default ARGB values.
#include <cstdint>

namespace System::Drawing {

// X(name, value, argb) for every known colour, in enum order.
#define ORVA_SYSTEM_COLORS_1(X)                      \
    X(ActiveBorder, 1, 0xFFB4B4B4u)                  \
    X(ActiveCaption, 2, 0xFF99B4D1u)                 \
    X(ActiveCaptionText, 3, 0xFF000000u)             \
    X(AppWorkspace, 4, 0xFFABABABu)                  \
    X(Control, 5, 0xFFF0F0F0u)                       \
    X(ControlDark, 6, 0xFFA0A0A0u)                   \
    X(ControlDarkDark, 7, 0xFF696969u)               \
    X(ControlLight, 8, 0xFFE3E3E3u)                  \
    X(ControlLightLight, 9, 0xFFFFFFFFu)             \
    X(ControlText, 10, 0xFF000000u)                  \
    X(Desktop, 11, 0xFF000000u)                      \
    X(GrayText, 12, 0xFF6D6D6Du)                     \
    X(Highlight, 13, 0xFF0078D7u)                    \
    X(HighlightText, 14, 0xFFFFFFFFu)                \
    X(HotTrack, 15, 0xFF0066CCu)                     \
    X(InactiveBorder, 16, 0xFFF4F7FCu)               \
    X(InactiveCaption, 17, 0xFFBFCDDBu)              \
    X(InactiveCaptionText, 18, 0xFF000000u)          \
    X(Info, 19, 0xFFFFFFE1u)                         \
    X(InfoText, 20, 0xFF000000u)                     \
    X(Menu, 21, 0xFFF0F0F0u)                         \
    X(MenuText, 22, 0xFF000000u)                     \
    X(ScrollBar, 23, 0xFFC8C8C8u)                    \
    X(Window, 24, 0xFFFFFFFFu)                       \
    X(WindowFrame, 25, 0xFF646464u)                  \
    X(WindowText, 26, 0xFF000000u)

// Transparent is the only entry with alpha 0: white with no opacity. ARGB values may repeat (Aqua
// and Cyan are both 0xFF00FFFF, Fuchsia and Magenta both 0xFFFF00FF), so a colour can't be traced
// back to one name from its ARGB alone. The numbers must not repeat, since the switches below use
// them as case labels. Keep // comments out of the list: lines are joined at the backslashes
// before comments are removed, so one would swallow the entries after it.
#define ORVA_WEB_COLORS(X)                                                                                  \
    X(Transparent, 27, 0x00FFFFFFu) X(AliceBlue, 28, 0xFFF0F8FFu) X(AntiqueWhite, 29, 0xFFFAEBD7u)          \
    X(Aqua, 30, 0xFF00FFFFu) X(Aquamarine, 31, 0xFF7FFFD4u) X(Azure, 32, 0xFFF0FFFFu)                       \
    X(Beige, 33, 0xFFF5F5DCu) X(Bisque, 34, 0xFFFFE4C4u) X(Black, 35, 0xFF000000u)                          \
    X(BlanchedAlmond, 36, 0xFFFFEBCDu) X(Blue, 37, 0xFF0000FFu) X(BlueViolet, 38, 0xFF8A2BE2u)              \
    X(Brown, 39, 0xFFA52A2Au) X(BurlyWood, 40, 0xFFDEB887u) X(CadetBlue, 41, 0xFF5F9EA0u)                   \
    X(Chartreuse, 42, 0xFF7FFF00u) X(Chocolate, 43, 0xFFD2691Eu) X(Coral, 44, 0xFFFF7F50u)                  \
    X(CornflowerBlue, 45, 0xFF6495EDu) X(Cornsilk, 46, 0xFFFFF8DCu) X(Crimson, 47, 0xFFDC143Cu)             \
    X(Cyan, 48, 0xFF00FFFFu) X(DarkBlue, 49, 0xFF00008Bu) X(DarkCyan, 50, 0xFF008B8Bu)                      \
    X(DarkGoldenrod, 51, 0xFFB8860Bu) X(DarkGray, 52, 0xFFA9A9A9u) X(DarkGreen, 53, 0xFF006400u)            \
    X(DarkKhaki, 54, 0xFFBDB76Bu) X(DarkMagenta, 55, 0xFF8B008Bu) X(DarkOliveGreen, 56, 0xFF556B2Fu)        \
    X(DarkOrange, 57, 0xFFFF8C00u) X(DarkOrchid, 58, 0xFF9932CCu) X(DarkRed, 59, 0xFF8B0000u)               \
    X(DarkSalmon, 60, 0xFFE9967Au) X(DarkSeaGreen, 61, 0xFF8FBC8Bu) X(DarkSlateBlue, 62, 0xFF483D8Bu)       \
    X(DarkSlateGray, 63, 0xFF2F4F4Fu) X(DarkTurquoise, 64, 0xFF00CED1u) X(DarkViolet, 65, 0xFF9400D3u)      \
    X(DeepPink, 66, 0xFFFF1493u) X(DeepSkyBlue, 67, 0xFF00BFFFu) X(DimGray, 68, 0xFF696969u)                \
    X(DodgerBlue, 69, 0xFF1E90FFu) X(Firebrick, 70, 0xFFB22222u) X(FloralWhite, 71, 0xFFFFFAF0u)            \
    X(ForestGreen, 72, 0xFF228B22u) X(Fuchsia, 73, 0xFFFF00FFu) X(Gainsboro, 74, 0xFFDCDCDCu)               \
    X(GhostWhite, 75, 0xFFF8F8FFu) X(Gold, 76, 0xFFFFD700u) X(Goldenrod, 77, 0xFFDAA520u)                   \
    X(Gray, 78, 0xFF808080u) X(Green, 79, 0xFF008000u) X(GreenYellow, 80, 0xFFADFF2Fu)                      \
    X(Honeydew, 81, 0xFFF0FFF0u) X(HotPink, 82, 0xFFFF69B4u) X(IndianRed, 83, 0xFFCD5C5Cu)                  \
    X(Indigo, 84, 0xFF4B0082u) X(Ivory, 85, 0xFFFFFFF0u) X(Khaki, 86, 0xFFF0E68Cu)                          \
    X(Lavender, 87, 0xFFE6E6FAu) X(LavenderBlush, 88, 0xFFFFF0F5u) X(LawnGreen, 89, 0xFF7CFC00u)            \
    X(LemonChiffon, 90, 0xFFFFFACDu) X(LightBlue, 91, 0xFFADD8E6u) X(LightCoral, 92, 0xFFF08080u)           \
    X(LightCyan, 93, 0xFFE0FFFFu) X(LightGoldenrodYellow, 94, 0xFFFAFAD2u) X(LightGray, 95, 0xFFD3D3D3u)    \
    X(LightGreen, 96, 0xFF90EE90u) X(LightPink, 97, 0xFFFFB6C1u) X(LightSalmon, 98, 0xFFFFA07Au)            \
    X(LightSeaGreen, 99, 0xFF20B2AAu) X(LightSkyBlue, 100, 0xFF87CEFAu) X(LightSlateGray, 101, 0xFF778899u) \
    X(LightSteelBlue, 102, 0xFFB0C4DEu) X(LightYellow, 103, 0xFFFFFFE0u) X(Lime, 104, 0xFF00FF00u)          \
    X(LimeGreen, 105, 0xFF32CD32u) X(Linen, 106, 0xFFFAF0E6u) X(Magenta, 107, 0xFFFF00FFu)                  \
    X(Maroon, 108, 0xFF800000u) X(MediumAquamarine, 109, 0xFF66CDAAu) X(MediumBlue, 110, 0xFF0000CDu)       \
    X(MediumOrchid, 111, 0xFFBA55D3u) X(MediumPurple, 112, 0xFF9370DBu) X(MediumSeaGreen, 113, 0xFF3CB371u) \
    X(MediumSlateBlue, 114, 0xFF7B68EEu) X(MediumSpringGreen, 115, 0xFF00FA9Au)                             \
    X(MediumTurquoise, 116, 0xFF48D1CCu) X(MediumVioletRed, 117, 0xFFC71585u)                               \
    X(MidnightBlue, 118, 0xFF191970u) X(MintCream, 119, 0xFFF5FFFAu) X(MistyRose, 120, 0xFFFFE4E1u)         \
    X(Moccasin, 121, 0xFFFFE4B5u) X(NavajoWhite, 122, 0xFFFFDEADu) X(Navy, 123, 0xFF000080u)                \
    X(OldLace, 124, 0xFFFDF5E6u) X(Olive, 125, 0xFF808000u) X(OliveDrab, 126, 0xFF6B8E23u)                  \
    X(Orange, 127, 0xFFFFA500u) X(OrangeRed, 128, 0xFFFF4500u) X(Orchid, 129, 0xFFDA70D6u)                  \
    X(PaleGoldenrod, 130, 0xFFEEE8AAu) X(PaleGreen, 131, 0xFF98FB98u) X(PaleTurquoise, 132, 0xFFAFEEEEu)    \
    X(PaleVioletRed, 133, 0xFFDB7093u) X(PapayaWhip, 134, 0xFFFFEFD5u) X(PeachPuff, 135, 0xFFFFDAB9u)       \
    X(Peru, 136, 0xFFCD853Fu) X(Pink, 137, 0xFFFFC0CBu) X(Plum, 138, 0xFFDDA0DDu)                           \
    X(PowderBlue, 139, 0xFFB0E0E6u) X(Purple, 140, 0xFF800080u) X(Red, 141, 0xFFFF0000u)                    \
    X(RosyBrown, 142, 0xFFBC8F8Fu) X(RoyalBlue, 143, 0xFF4169E1u) X(SaddleBrown, 144, 0xFF8B4513u)          \
    X(Salmon, 145, 0xFFFA8072u) X(SandyBrown, 146, 0xFFF4A460u) X(SeaGreen, 147, 0xFF2E8B57u)               \
    X(SeaShell, 148, 0xFFFFF5EEu) X(Sienna, 149, 0xFFA0522Du) X(Silver, 150, 0xFFC0C0C0u)                   \
    X(SkyBlue, 151, 0xFF87CEEBu) X(SlateBlue, 152, 0xFF6A5ACDu) X(SlateGray, 153, 0xFF708090u)              \
    X(Snow, 154, 0xFFFFFAFAu) X(SpringGreen, 155, 0xFF00FF7Fu) X(SteelBlue, 156, 0xFF4682B4u)               \
    X(Tan, 157, 0xFFD2B48Cu) X(Teal, 158, 0xFF008080u) X(Thistle, 159, 0xFFD8BFD8u)                         \
    X(Tomato, 160, 0xFFFF6347u) X(Turquoise, 161, 0xFF40E0D0u) X(Violet, 162, 0xFFEE82EEu)                  \
    X(Wheat, 163, 0xFFF5DEB3u) X(White, 164, 0xFFFFFFFFu) X(WhiteSmoke, 165, 0xFFF5F5F5u)                   \
    X(Yellow, 166, 0xFFFFFF00u) X(YellowGreen, 167, 0xFF9ACD32u)

// Numbering goes on from YellowGreen at 167, which is why the system colours aren't one contiguous
// range. An entry added at the end also needs a new KnownColorLast and a new upper edge in
// IsSystemKnownColor.
#define ORVA_SYSTEM_COLORS_2(X)                     \
    X(ButtonFace, 168, 0xFFF0F0F0u)                 \
    X(ButtonHighlight, 169, 0xFFFFFFFFu)            \
    X(ButtonShadow, 170, 0xFFA0A0A0u)               \
    X(GradientActiveCaption, 171, 0xFFB9D1EAu)      \
    X(GradientInactiveCaption, 172, 0xFFD7E4F2u)    \
    X(MenuBar, 173, 0xFFF0F0F0u)                    \
    X(MenuHighlight, 174, 0xFF3399FFu)

// X is the bare name of a three-argument macro; it expands only once a list puts parentheses after
// it. The lists are joined in ascending order, giving 1 to 174 without a gap. These macros stay
// defined after the header and ignore the namespace, so including code sees them as well.
#define ORVA_KNOWN_COLORS(X) ORVA_SYSTEM_COLORS_1(X) ORVA_WEB_COLORS(X) ORVA_SYSTEM_COLORS_2(X)

// Values come from the lists, not from position, so reordering entries doesn't renumber them. No
// enumerator is 0, so a value-initialized KnownColor{} matches no colour.
enum class KnownColor : int {
// Drops argb: X(Control, 5, 0xFFF0F0F0u) becomes "Control = 5,". The comma left after the last
// entry is legal in an enum.
#define ORVA_KC_ENUM(name, value, argb) name = value,
    ORVA_KNOWN_COLORS(ORVA_KC_ENUM)
#undef ORVA_KC_ENUM
};

namespace Detail {
// Both limits are inclusive, and each integer between them has an entry, so casting an int from
// this range gives a listed colour.
inline constexpr int KnownColorFirst = 1;
// Equals MenuHighlight, the last entry of ORVA_SYSTEM_COLORS_2. Nothing checks this at compile
// time.
inline constexpr int KnownColorLast = 174;

// Returns the constant from the list, so system colours come out with their defaults whatever
// theme the desktop uses. Two entries with the same number would give duplicate case labels and
// stop the build.
constexpr std::uint32_t KnownColorArgb(KnownColor kc) {
    switch (kc) {
// The number isn't needed here, as the label goes through the enumerator: Red becomes "case
// KnownColor::Red: return 0xFFFF0000u;".
#define ORVA_KC_CASE(name, value, argb) case KnownColor::name: return argb;
        ORVA_KNOWN_COLORS(ORVA_KC_CASE)
#undef ORVA_KC_CASE
    }
    // Reached for a number without an entry. No listed colour has ARGB 0 (Transparent is
    // 0x00FFFFFF), so 0 can't be mistaken for one.
    return 0;
}

// The result points to a string literal, which lives as long as the program and must not be freed.
// It is null for an unlisted number, so test it before building a std::string from it.
constexpr const char* KnownColorName(KnownColor kc) {
    switch (kc) {
// #name yields the identifier exactly as spelled in the list, so renaming an entry also changes
// the text returned for it.
#define ORVA_KC_CASE(name, value, argb) case KnownColor::name: return #name;
        ORVA_KNOWN_COLORS(ORVA_KC_CASE)
#undef ORVA_KC_CASE
    }
    return nullptr;
}

// Tests the two system blocks by number: 26 (WindowText) and 168 (ButtonFace) are in, 27
// (Transparent) and 167 (YellowGreen) are out.
constexpr bool IsSystemKnownColor(KnownColor kc) {
    int v = static_cast<int>(kc);
    return (v >= 1 && v <= 26) || (v >= 168 && v <= 174);
}
}  // namespace Detail

}  // namespace System::Drawing
