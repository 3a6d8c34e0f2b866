#pragma once
// The look of a track bar.
namespace Orva::Qiv::WinForms::Enums {

enum class TrackBarStyle : int { Default = 0, Metro = 1 };

}  // namespace Orva::Qiv::WinForms::Enums
