#pragma once
// The three states of a check box.
namespace System::Windows::Forms {

enum class CheckState { Unchecked = 0, Checked = 1, Indeterminate = 2 };

}  // namespace System::Windows::Forms
