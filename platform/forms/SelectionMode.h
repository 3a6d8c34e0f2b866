#pragma once
// How many items of a list box the user can select: none, one, several by
// clicks that toggle (MultiSimple), or ranges with Shift and Control
// (MultiExtended).
namespace System::Windows::Forms {

enum class SelectionMode { None = 0, One = 1, MultiSimple = 2, MultiExtended = 3 };

}  // namespace System::Windows::Forms
