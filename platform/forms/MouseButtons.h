/*
 * Gives each mouse button its own bit and supplies the bitwise operators that a scoped enum lacks.
 */
#pragma once
// The mouse buttons, as bits so that a value can name every button held.
namespace System::Windows::Forms {

enum class MouseButtons : int {
    None = 0,
    Left = 0x00100000,
    Right = 0x00200000,
    Middle = 0x00400000,
    XButton1 = 0x00800000,
    XButton2 = 0x01000000,
};

constexpr MouseButtons operator|(MouseButtons a, MouseButtons b) {
    return static_cast<MouseButtons>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr MouseButtons operator&(MouseButtons a, MouseButtons b) {
    return static_cast<MouseButtons>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr MouseButtons operator~(MouseButtons a) {
    // The mask holds the five button bits, so ~Left is the other four and nothing else.
    return static_cast<MouseButtons>(~static_cast<int>(a) & 0x01F00000);
}
// Requires all bits of flag, so asking for None is true for any value.
constexpr bool HasFlag(MouseButtons value, MouseButtons flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) == static_cast<int>(flag);
}

}  // namespace System::Windows::Forms
