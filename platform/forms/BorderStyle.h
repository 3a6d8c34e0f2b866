#pragma once
// The border a control draws in its non-client edge.
namespace System::Windows::Forms {

enum class BorderStyle { None = 0, FixedSingle = 1, Fixed3D = 2 };

}  // namespace System::Windows::Forms
