/*
 * Defines the parts of a bounds rectangle as bit flags that can be combined, intersected and
 * tested.
 */
#pragma once
// BoundsSpecified: which parts of the bounds a SetBounds call gives.
namespace System::Windows::Forms {

// Location is X | Y (1 + 2), Size is Width | Height (4 + 8), and All is both.
enum class BoundsSpecified { None = 0, X = 1, Y = 2, Location = 3, Width = 4, Height = 8, Size = 12, All = 15 };

constexpr BoundsSpecified operator|(BoundsSpecified a, BoundsSpecified b) {
    return static_cast<BoundsSpecified>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr BoundsSpecified operator&(BoundsSpecified a, BoundsSpecified b) {
    return static_cast<BoundsSpecified>(static_cast<int>(a) & static_cast<int>(b));
}
// Needs every bit of flag: X alone does not satisfy Location.
constexpr bool HasFlag(BoundsSpecified value, BoundsSpecified flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) == static_cast<int>(flag);
}

}  // namespace System::Windows::Forms
