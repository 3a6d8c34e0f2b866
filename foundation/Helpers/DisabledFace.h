#pragma once
// The greyed-out look of a disabled control: its face is painted straight
// onto the target with the disabled colour matrix set as the Graphics'
// colour filter, so every colour it paints arrives greyed. The picture is the
// one that painting the face into a layer and drawing the layer through the
// matrix gives, with no layer: a disabled animation's tick costs what an
// enabled one's does.
#include <functional>

#include "platform/drawing/Color.h"

namespace System::Drawing {
class Graphics;
}  // namespace System::Drawing

namespace Orva::Qiv::WinForms::Helpers {

// Runs `paint` on `target` with the disabled filter for `background` (the
// colour the face is seen on) set, and puts back the filter that was set
// before (also when `paint` throws).
void PaintDisabledFace(System::Drawing::Graphics& target, const std::function<void(System::Drawing::Graphics&)>& paint,
                       System::Drawing::Color background = System::Drawing::Color::White);

}  // namespace Orva::Qiv::WinForms::Helpers
