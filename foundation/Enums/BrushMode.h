#pragma once
// How a control fills its surface.
namespace Orva::Qiv::WinForms::Enums {

enum class BrushMode : int { Gradient = 0, Solid = 1, SolidTransition = 2 };

}  // namespace Orva::Qiv::WinForms::Enums
