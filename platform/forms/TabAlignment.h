#pragma once
// Where a tab control's tabs lie.
namespace System::Windows::Forms {

enum class TabAlignment : int { Top = 0, Bottom = 1, Left = 2, Right = 3 };

}  // namespace System::Windows::Forms
