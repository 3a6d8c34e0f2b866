/*
 * Registers the round button, with no corner properties in its list, and on construction puts the
 * image above the text and makes the shadow a circle to match the elliptical face.
 */
#include "controls/buttons/Orva2CircleButton.h"

namespace Orva::Qiv::WinForms {

ORVA_REGISTER_TYPE(Orva2CircleButton) {
    t.Description("A round button with an optional border, shadow and image.").ToolboxItem(true);
    t.Designer("Orva.Qiv.Designer.CircleButtonDesigner");
    DescribeButton(t);
}

Orva2CircleButton::Orva2CircleButton() : ButtonCore(DefaultSize) {
    SetTile(true);
    GetShadowDecoration()->SetMode(Enums::ShadowMode::Circle);
}

Orva2CircleButton::~Orva2CircleButton() = default;

}  // namespace Orva::Qiv::WinForms
