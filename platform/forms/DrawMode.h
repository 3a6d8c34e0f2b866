#pragma once
// Who paints a list box's items: the control (Normal) or the application
// through DrawItem, with rows of ItemHeight (OwnerDrawFixed) or, in the
// platform's terms, of a measured height (OwnerDrawVariable, painted here
// with rows of ItemHeight as well).
namespace System::Windows::Forms {

enum class DrawMode { Normal = 0, OwnerDrawFixed = 1, OwnerDrawVariable = 2 };

}  // namespace System::Windows::Forms
