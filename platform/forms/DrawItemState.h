/*
 * Gives an item's state as separate bits, with the operators that a scoped enum lacks, so that
 * states can be combined and tested.
 */
#pragma once
// The state of an item that an owner draws (flags).
namespace System::Windows::Forms {

enum class DrawItemState : int {
    None = 0,
    Selected = 1,
    Grayed = 2,
    Disabled = 4,
    Checked = 8,
    Focus = 16,
    Default = 32,
    HotLight = 64,
    Inactive = 128,
    NoAccelerator = 256,
    NoFocusRect = 512,
    ComboBoxEdit = 4096,
};

// Selected | Focus is 1 | 16 = 17, and masking that with Focus gives 16 back.
constexpr DrawItemState operator|(DrawItemState a, DrawItemState b) {
    return static_cast<DrawItemState>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr DrawItemState operator&(DrawItemState a, DrawItemState b) {
    return static_cast<DrawItemState>(static_cast<int>(a) & static_cast<int>(b));
}

}  // namespace System::Windows::Forms
