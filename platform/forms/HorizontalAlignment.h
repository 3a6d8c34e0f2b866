#pragma once
// Horizontal placement of text or an image in a control.
namespace System::Windows::Forms {

enum class HorizontalAlignment : int { Left = 0, Right = 1, Center = 2 };

}  // namespace System::Windows::Forms
