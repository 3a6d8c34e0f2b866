/*
 * Defines the anchor edges as bit flags, with operators that combine, intersect and invert them.
 */
#pragma once
// The edges of its parent that a control keeps its distance to.
namespace System::Windows::Forms {

enum class AnchorStyles { None = 0, Top = 1, Bottom = 2, Left = 4, Right = 8 };

constexpr AnchorStyles operator|(AnchorStyles a, AnchorStyles b) {
    return static_cast<AnchorStyles>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr AnchorStyles operator&(AnchorStyles a, AnchorStyles b) {
    return static_cast<AnchorStyles>(static_cast<int>(a) & static_cast<int>(b));
}
// The mask with 15 keeps only the four defined edges: ~Top is 14, that is Bottom, Left and Right.
constexpr AnchorStyles operator~(AnchorStyles a) { return static_cast<AnchorStyles>(~static_cast<int>(a) & 15); }
// True only when every bit of flag is set, so None is contained in any value.
constexpr bool HasFlag(AnchorStyles value, AnchorStyles flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) == static_cast<int>(flag);
}

}  // namespace System::Windows::Forms
