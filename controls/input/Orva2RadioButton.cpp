/*
 * Puts the look of the hosted circle on show as properties of a platform radio button. The getters
 * and setters behind them forward to that circle, so the control keeps no look of its own, and the
 * constructor only adjusts the dot.
 */
#include "controls/input/Orva2RadioButton.h"

namespace Orva::Qiv::WinForms {

namespace CM = System::ComponentModel;
using System::Drawing::Color;

ORVA_REGISTER_TYPE(Orva2RadioButton) {
    t.Description("A radio button with the library's circle and look for each check state.").ToolboxItem(true);
    t.Designer("Orva.Qiv.Designer.RadioButtonDesigner");
    t.Property("BorderStyle", &Orva2RadioButton::GetBorderStyle, &Orva2RadioButton::SetBorderStyle)
        .Description("The css-like style of the border. You can customize the border to meet your design needs.")
        .DefaultValue(System::Drawing::Drawing2D::DashStyle::Solid);
    t.Property("CheckedState", &Orva2RadioButton::GetCheckedState)
        .Description("The properties that will be applied when the control is in a checked state.")
        .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Content);
    t.Property("UncheckedState", &Orva2RadioButton::GetUncheckedState)
        .Description("The properties that will be applied when the control is in an unchecked state.")
        .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Content);
    DescribeDesignMode(t);
}

Orva2RadioButton::Orva2RadioButton() {
    // The base must have made the box already, as it is used without a null check. On a 15 x 15
    // circle, offset -4 gives inset max(4, 3) = 4 and an inner box of 7 x 7, where offset 0 would
    // give 9 x 9.
    GetBox()->GetCheckedState()->SetInnerOffset(-4);
}

Orva2RadioButton::~Orva2RadioButton() = default;

}  // namespace Orva::Qiv::WinForms
