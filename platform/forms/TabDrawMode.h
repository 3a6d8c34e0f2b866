#pragma once
// Who draws a tab's contents: with OwnerDrawFixed the control draws each
// tab's frame and raises DrawItem for the rest.
namespace System::Windows::Forms {

enum class TabDrawMode : int { Normal = 0, OwnerDrawFixed = 1 };

}  // namespace System::Windows::Forms
