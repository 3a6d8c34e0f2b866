#pragma once
// How a background image is placed in a control.
namespace System::Windows::Forms {

enum class ImageLayout { None = 0, Tile = 1, Center = 2, Stretch = 3, Zoom = 4 };

}  // namespace System::Windows::Forms
