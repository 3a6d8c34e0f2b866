#pragma once
// Whether a control's text runs right to left.
namespace System::Windows::Forms {

enum class RightToLeft { No = 0, Yes = 1, Inherit = 2 };

}  // namespace System::Windows::Forms
