#pragma once
// Which scroll bar a Scroll event comes from.
namespace System::Windows::Forms {

enum class ScrollOrientation : int { HorizontalScroll = 0, VerticalScroll = 1 };

}  // namespace System::Windows::Forms
