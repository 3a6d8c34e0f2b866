#pragma once
// How a control changes the case of its text.
namespace Orva::Qiv::WinForms::Enums {

enum class TextTransform : int { None = 0, UpperCase = 1, LowerCase = 2 };

}  // namespace Orva::Qiv::WinForms::Enums
