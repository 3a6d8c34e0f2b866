#pragma once
// The pointer state a control keeps.
namespace Orva::Qiv::WinForms::Enums {

enum class MouseState : int { HOVER = 0, DOWN = 1, OUT = 2 };

}  // namespace Orva::Qiv::WinForms::Enums
