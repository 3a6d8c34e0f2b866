/*
 * Builds the brush for a progress part from the stored mode and colours, returning a new one on
 * each call.
 */
#include "controls/containers/ProgressBrush.h"

#include "foundation/Helpers/GraphicsHelper.h"
#include "foundation/Helpers/PaintedEnum.h"
#include "platform/drawing/Drawing2D/LinearGradientBrush.h"
#include "platform/drawing/SolidBrush.h"

namespace Orva::Qiv::WinForms {

using System::Drawing::Rectangle;
using System::Drawing::SolidBrush;

std::unique_ptr<System::Drawing::Brush> ProgressBrush::Create(Rectangle client) const {
    switch (mode) {
        case Enums::BrushMode::Gradient:
            // The rectangle is widened sideways so the client's edge columns lie inside the
            // gradient, not on its boundary: X 0 and Width 200 become X -1 and Width 202.
            if (client.Width > 0 && client.Height > 0)
                return std::make_unique<System::Drawing::Drawing2D::LinearGradientBrush>(
                    Rectangle(client.X - 1, client.Y, client.Width + 2, client.Height), color, color2,
                    Helpers::PaintedGradientMode(gradientMode));
            return std::make_unique<SolidBrush>(color);
        case Enums::BrushMode::SolidTransition:
            return std::make_unique<SolidBrush>(Helpers::GraphicsHelper::Interpolate(color, color2, transitionPercent));
        case Enums::BrushMode::Solid:
        default:
            // Only an Empty first colour gives way to the second; a transparent colour that was
            // set explicitly is still used.
            return std::make_unique<SolidBrush>(color.IsEmpty() ? color2 : color);
    }
}

}  // namespace Orva::Qiv::WinForms
