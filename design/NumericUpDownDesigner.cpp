#include "design/NumericUpDownDesigner.h"

#include "design/ActionTable.h"
#include "design/PanelRows.h"

namespace Orva::Qiv::Designer {

using WinForms::Orva2NumericUpDown;

ORVA_DEFINE_TYPE(NumericUpDownDesigner)

ORVA_REGISTER_TYPE(NumericUpDownDesigner::NumericUpDownActionList) {
    ActionTable<NumericUpDownActionList> e(t);
    e.Category("Common Tasks");
    PanelRows::Font(e);
    // A decimal, like the control's Value, whatever the tool tip says.
    e.Property("Value", &Orva2NumericUpDown::GetValue, {.description = "The control's current value (as an integer)."});
    PanelRows::FaceAppearance<true>(e);
    e.Property("UpDownButtonFillColor", &Orva2NumericUpDown::GetUpDownButtonFillColor);
    e.Property("UpDownButtonForeColor", &Orva2NumericUpDown::GetUpDownButtonForeColor);
    e.Category("Behaviour");
    e.Property("AutoRoundedCorners", &Orva2NumericUpDown::GetAutoRoundedCorners);
    e.Property("UseTransparentBackground", &Orva2NumericUpDown::GetUseTransparentBackground);
    e.Hidden("IndicateFocus", &Orva2NumericUpDown::GetIndicateFocus);
}

NumericUpDownDesigner::NumericUpDownActionList::NumericUpDownActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

NumericUpDownDesigner::NumericUpDownActionList::~NumericUpDownActionList() = default;

NumericUpDownDesigner::NumericUpDownDesigner() = default;

NumericUpDownDesigner::~NumericUpDownDesigner() = default;

}  // namespace Orva::Qiv::Designer
