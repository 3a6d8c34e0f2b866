/*
 * Registers the round gradient button, with no corner properties in its list, and on construction
 * puts the image above the text and makes the shadow a circle to match the elliptical face.
 */
#include "controls/buttons/Orva2GradientCircleButton.h"

namespace Orva::Qiv::WinForms {

ORVA_REGISTER_TYPE(Orva2GradientCircleButton) {
    t.Description("A round button filled with a linear gradient.").ToolboxItem(true);
    t.Designer("Orva.Qiv.Designer.GradientCircleButtonDesigner");
    DescribeButton(t);
    DescribeGradient(t);
}

Orva2GradientCircleButton::Orva2GradientCircleButton() : GradientFill(DefaultSize) {
    SetTile(true);
    GetShadowDecoration()->SetMode(Enums::ShadowMode::Circle);
}

Orva2GradientCircleButton::~Orva2GradientCircleButton() = default;

}  // namespace Orva::Qiv::WinForms
