#pragma once
// The paint state of one paint of a progress indicator, and the free
// function that paints it. Orva2ProgressIndicator gathers the state from its
// properties; PaintProgressIndicator reads nothing else.
#include "foundation/Enums/ProgressIndicatorStyle.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Size.h"

namespace System::Drawing {
class Graphics;
}

namespace Orva::Qiv::WinForms {

struct ProgressIndicatorLook {
    Enums::ProgressIndicatorStyle style = Enums::ProgressIndicatorStyle::Default;
    // The control's client size.
    System::Drawing::Size size;
    // The animation step, 1 to circles (0 in the Windows look after a full turn).
    int step = 1;
    int circles = 8;
    // The count over which the Default look's opacity ramp runs.
    int rampCircles = 8;
    float circleSize = 0.9f;
    System::Drawing::Color color;
    // A stopped Default indicator shows every circle faint.
    bool stopped = true;
};

// Default: N equal circles round the centre, turned by the step, opacity
// rising along the ring (all at 31 while stopped). Windows: N circles on a
// ring, growing by one pixel of radius from the one at the step's position,
// at full opacity.
void PaintProgressIndicator(System::Drawing::Graphics& g, const ProgressIndicatorLook& look);

}  // namespace Orva::Qiv::WinForms
