#pragma once
// Which edge of its parent a control is docked to.
namespace System::Windows::Forms {

enum class DockStyle { None = 0, Top = 1, Bottom = 2, Left = 3, Right = 4, Fill = 5 };

}  // namespace System::Windows::Forms
