#pragma once
// The direction in which a FlowLayoutPanel places its children.
namespace System::Windows::Forms {

enum class FlowDirection { LeftToRight = 0, TopDown = 1, RightToLeft = 2, BottomUp = 3 };

}  // namespace System::Windows::Forms
