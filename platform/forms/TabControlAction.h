#pragma once
// The step of a change of page that a tab control event reports.
namespace System::Windows::Forms {

enum class TabControlAction : int { Selecting = 0, Selected = 1, Deselecting = 2, Deselected = 3 };

}  // namespace System::Windows::Forms
