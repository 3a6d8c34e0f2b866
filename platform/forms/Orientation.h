#pragma once
// Whether a control lies along the horizontal or the vertical axis.
namespace System::Windows::Forms {

enum class Orientation : int { Horizontal = 0, Vertical = 1 };

}  // namespace System::Windows::Forms
