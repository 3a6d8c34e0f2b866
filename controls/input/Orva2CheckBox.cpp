#include "controls/input/Orva2CheckBox.h"

namespace Orva::Qiv::WinForms {

namespace CM = System::ComponentModel;
using System::Drawing::Color;

ORVA_REGISTER_TYPE(Orva2CheckBox) {
    t.Description("A check box with the library's box and look for each check state.").ToolboxItem(true);
    t.Designer("Orva.Qiv.Designer.CheckBoxDesigner");
    t.Property("CheckMarkColor", &Orva2CheckBox::GetCheckMarkColor, &Orva2CheckBox::SetCheckMarkColor)
        .Description("Allows you to define the color of the tick icon of the checkbox.")
        .DefaultValue(System::TypeOf<Color>(), "White");
    t.Property("BorderStyle", &Orva2CheckBox::GetBorderStyle, &Orva2CheckBox::SetBorderStyle)
        .Description("The css-like style of the border. You can customize the border to meet your design needs.")
        .DefaultValue(System::Drawing::Drawing2D::DashStyle::Solid);
    t.Property("CheckedState", &Orva2CheckBox::GetCheckedState)
        .Description("The properties that will be applied when the control is in a checked state.")
        .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Content);
    t.Property("UncheckedState", &Orva2CheckBox::GetUncheckedState)
        .Description("The properties that will be applied when the control is in an unchecked state.")
        .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Content);
    DescribeDesignMode(t);
}

Orva2CheckBox::Orva2CheckBox() {
    // The free-standing box rounds its corners by 2; this one is square.
    GetBox()->GetCheckedState()->SetBorderRadius(0);
    GetBox()->GetUncheckedState()->SetBorderRadius(0);
}

Orva2CheckBox::~Orva2CheckBox() = default;

}  // namespace Orva::Qiv::WinForms
