#pragma once
// How a tab control draws its tabs: as tabs joined to the page frame, or as
// separate buttons (the selected one pressed) above a page without a frame.
namespace System::Windows::Forms {

enum class TabAppearance : int { Normal = 0, Buttons = 1, FlatButtons = 2 };

}  // namespace System::Windows::Forms
