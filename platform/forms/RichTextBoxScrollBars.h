#pragma once
// Which of its own scroll bars a rich text box shows: None, Horizontal,
// Vertical and Both show a bar only while the text needs it; the Forced
// values keep it shown (disabled while there is nothing to scroll).
namespace System::Windows::Forms {

enum class RichTextBoxScrollBars {
    None = 0,
    Horizontal = 1,
    Vertical = 2,
    Both = 3,
    ForcedHorizontal = 17,
    ForcedVertical = 18,
    ForcedBoth = 19,
};

}  // namespace System::Windows::Forms
