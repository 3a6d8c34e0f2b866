#pragma once
// The outline of a drop shadow.
namespace Orva::Qiv::WinForms::Enums {

enum class ShadowMode : int { Custom = 0, Circle = 1 };

}  // namespace Orva::Qiv::WinForms::Enums
