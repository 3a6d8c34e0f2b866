/*
 * Registers the gradient button with its corner and gradient properties, and gives IndicateFocus a
 * setter that repaints outside the designer even when the value stays the same.
 */
#include "controls/buttons/Orva2GradientButton.h"

namespace Orva::Qiv::WinForms {

ORVA_REGISTER_TYPE(Orva2GradientButton) {
    t.Description("A button with rounded corners filled with a linear gradient.").ToolboxItem(true);
    t.Designer("Orva.Qiv.Designer.GradientButtonDesigner");
    DescribeButton(t);
    RoundedShape::Describe(t, ShapeProperties::AutoRoundedCorners{}, ShapeProperties::BorderRadius{},
                           ShapeProperties::CustomizableEdges{});
    DescribeGradient(t);
}

Orva2GradientButton::Orva2GradientButton() : GradientFill(DefaultSize) {}

Orva2GradientButton::~Orva2GradientButton() = default;

void Orva2GradientButton::SetIndicateFocus(bool value) {
    if (value == GetIndicateFocus()) {
        // Nothing to store; the repaint still happens, as for a change.
        if (!IsDesignMode()) Invalidate();
        return;
    }
    // A real change goes through the base setter, because the field itself is private to
    // PaintedControl.
    GradientFill::SetIndicateFocus(value);
}

}  // namespace Orva::Qiv::WinForms
