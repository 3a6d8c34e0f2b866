#pragma once
// How long a tab control's tabs are: Normal as the caption (and image)
// need; FillToRight the same in a single row of tabs; Fixed ItemSize.Width.
namespace System::Windows::Forms {

enum class TabSizeMode : int { Normal = 0, FillToRight = 1, Fixed = 2 };

}  // namespace System::Windows::Forms
