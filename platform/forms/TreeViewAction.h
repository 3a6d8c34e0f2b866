#pragma once
// What caused a tree view event.
namespace System::Windows::Forms {

enum class TreeViewAction { Unknown = 0, ByKeyboard = 1, ByMouse = 2, Collapse = 3, Expand = 4 };

}  // namespace System::Windows::Forms
