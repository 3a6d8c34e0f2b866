#pragma once
// The look of a progress indicator.
namespace Orva::Qiv::WinForms::Enums {

enum class ProgressIndicatorStyle : int { Default = 0, Windows = 1 };

}  // namespace Orva::Qiv::WinForms::Enums
