#pragma once
// The shapes a shapes control draws.
namespace Orva::Qiv::WinForms::Enums {

enum class ShapeType : int { Rectangle = 0, Ellipse = 1, Rounded = 2, Polygon = 3, Line = 4 };

}  // namespace Orva::Qiv::WinForms::Enums
