#pragma once
// How an image is mirrored.
namespace Orva::Qiv::WinForms::Enums {

enum class FlipOrientation : int { Normal = 0, Horizontal = 1, Vertical = 2 };

}  // namespace Orva::Qiv::WinForms::Enums
