#pragma once
// How a combo box takes its text: Simple and DropDown let the user type,
// DropDownList only selects among the items.
namespace System::Windows::Forms {

enum class ComboBoxStyle { Simple = 0, DropDown = 1, DropDownList = 2 };

}  // namespace System::Windows::Forms
