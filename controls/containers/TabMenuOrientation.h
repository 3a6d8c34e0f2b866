#pragma once
// The side of an Orva2TabControl along which its tab menu lies; one value
// for each tab alignment of the platform, stored as it.
namespace Orva::Qiv::WinForms {

enum class TabMenuOrientation : int { HorizontalTop = 0, HorizontalBottom = 1, VerticalLeft = 2, VerticalRight = 3 };

}  // namespace Orva::Qiv::WinForms
