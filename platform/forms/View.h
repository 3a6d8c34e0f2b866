#pragma once
// How a list view shows its items.
namespace System::Windows::Forms {

enum class View : int { LargeIcon = 0, Details = 1, SmallIcon = 2, List = 3, Tile = 4 };

}  // namespace System::Windows::Forms
