#pragma once
// Whether a list view's column headers show in the Details view, and
// whether clicking one raises ColumnClick.
namespace System::Windows::Forms {

enum class ColumnHeaderStyle : int { None = 0, Nonclickable = 1, Clickable = 2 };

}  // namespace System::Windows::Forms
