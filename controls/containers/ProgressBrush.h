#pragma once
// The progress part's brush that the progress indicators share, as paint
// state: Gradient is one linear gradient over the whole client rectangle
// (widened by a pixel on each side), from the first colour to the second in
// the gradient mode, so a growing part uncovers more of it; SolidTransition
// is the colour between the two at the given percentage; Solid (and any
// other value) the first colour, or the second when the first is Empty.
#include <memory>

#include "foundation/Enums/BrushMode.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/LinearGradientMode.h"
#include "platform/drawing/Rectangle.h"

namespace System::Drawing {
class Brush;
}

namespace Orva::Qiv::WinForms {

struct ProgressBrush {
    Enums::BrushMode mode = Enums::BrushMode::Gradient;
    System::Drawing::Color color;
    System::Drawing::Color color2;
    System::Drawing::Drawing2D::LinearGradientMode gradientMode =
        System::Drawing::Drawing2D::LinearGradientMode::Horizontal;
    // The percentage that picks the SolidTransition colour.
    int transitionPercent = 0;

    // A new brush for one paint over `client`. A client rectangle without
    // area has no gradient: it gets the first colour's solid brush.
    std::unique_ptr<System::Drawing::Brush> Create(System::Drawing::Rectangle client) const;
};

}  // namespace Orva::Qiv::WinForms
