#pragma once
// Which of its own scroll bars a multi-line text box shows.
namespace System::Windows::Forms {

enum class ScrollBars { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

}  // namespace System::Windows::Forms
