#pragma once
// How a button-like control behaves when clicked.
namespace Orva::Qiv::WinForms::Enums {

enum class ButtonMode : int { DefaultButton = 0, RadioButton = 1, ToogleButton = 2 };

}  // namespace Orva::Qiv::WinForms::Enums
