#pragma once
// The look of a scroll or track bar thumb.
namespace Orva::Qiv::WinForms::Enums {

enum class ThumbStyle : int { Default = 0, Inset = 1 };

}  // namespace Orva::Qiv::WinForms::Enums
