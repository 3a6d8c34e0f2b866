#pragma once
// What a progress bar writes over itself.
namespace Orva::Qiv::WinForms::Enums {

enum class ProgressBarTextMode : int { Custom = 0, Percentage = 1, Value = 2 };

}  // namespace Orva::Qiv::WinForms::Enums
