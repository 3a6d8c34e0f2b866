/*
 * Defines a control's behaviour bits as single-bit flags, with two operators to combine and test
 * them, so several styles fit in one value.
 */
#pragma once
// Behaviour bits of a control, switched with Control::SetStyle.
namespace System::Windows::Forms {

enum class ControlStyles : int {
    ContainerControl = 0x00000001,
    UserPaint = 0x00000002,
    Opaque = 0x00000004,
    ResizeRedraw = 0x00000010,
    FixedWidth = 0x00000020,
    FixedHeight = 0x00000040,
    StandardClick = 0x00000100,
    Selectable = 0x00000200,
    UserMouse = 0x00000400,
    SupportsTransparentBackColor = 0x00000800,
    StandardDoubleClick = 0x00001000,
    AllPaintingInWmPaint = 0x00002000,
    CacheText = 0x00004000,
    EnableNotifyMessage = 0x00008000,
    DoubleBuffer = 0x00010000,
    OptimizedDoubleBuffer = 0x00020000,
    UseTextForAccessibility = 0x00040000,
};

// A scoped enum has no bit operators of its own, so both sides go through int: UserPaint | Opaque
// gives 0x2 | 0x4 = 0x6.
constexpr ControlStyles operator|(ControlStyles a, ControlStyles b) {
    return static_cast<ControlStyles>(static_cast<int>(a) | static_cast<int>(b));
}
// The result does not convert to bool; compare it with ControlStyles{} to test a bit.
constexpr ControlStyles operator&(ControlStyles a, ControlStyles b) {
    return static_cast<ControlStyles>(static_cast<int>(a) & static_cast<int>(b));
}

}  // namespace System::Windows::Forms
