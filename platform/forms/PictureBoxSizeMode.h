#pragma once
// How a picture box places its image.
namespace System::Windows::Forms {

enum class PictureBoxSizeMode : int { Normal = 0, StretchImage = 1, AutoSize = 2, CenterImage = 3, Zoom = 4 };

}  // namespace System::Windows::Forms
