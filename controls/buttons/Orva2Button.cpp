/*
 * Registers the rounded button in the type table and builds it: the public constructor passes 180
 * x 45 to the protected one, through which a derived class can start at another size.
 */
#include "controls/buttons/Orva2Button.h"

namespace Orva::Qiv::WinForms {

ORVA_REGISTER_TYPE(Orva2Button) {
    t.Description("A button with rounded corners, an optional border, shadow and image.").ToolboxItem(true);
    t.Designer("Orva.Qiv.Designer.ButtonDesigner");
    DescribeButton(t);
    RoundedShape::Describe(t, ShapeProperties::AutoRoundedCorners{}, ShapeProperties::BorderRadius{},
                           ShapeProperties::CustomizableEdges{});
}

Orva2Button::Orva2Button() : Orva2Button(DefaultSize) {}

Orva2Button::Orva2Button(System::Drawing::Size defaultSize) : RoundedSurface(defaultSize) {}

Orva2Button::~Orva2Button() = default;

}  // namespace Orva::Qiv::WinForms
