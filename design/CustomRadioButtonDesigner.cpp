#include "design/CustomRadioButtonDesigner.h"

#include "design/ActionTable.h"
#include "design/PanelRows.h"
#include "design/RadioButtonDesigner.h"

namespace Orva::Qiv::Designer {

using WinForms::Orva2CustomRadioButton;

ORVA_DEFINE_TYPE(CustomRadioButtonDesigner)

ORVA_REGISTER_TYPE(CustomRadioButtonDesigner::CustomRadioButtonActionList) {
    ActionTable<CustomRadioButtonActionList> e(t);
    RadioButtonDesigner::WriteRadioStateRows(e);
    e.Category("Design");
    e.Property("BorderStyle", &Orva2CustomRadioButton::GetBorderStyle);
    e.Category("Behaviour");
    e.Property("Checked", &Orva2CustomRadioButton::GetChecked, PanelRows::CheckedWords());
    e.Property("UseTransparentBackground", &Orva2CustomRadioButton::GetUseTransparentBackground);
}

CustomRadioButtonDesigner::CustomRadioButtonActionList::CustomRadioButtonActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

CustomRadioButtonDesigner::CustomRadioButtonActionList::~CustomRadioButtonActionList() = default;

CustomRadioButtonDesigner::CustomRadioButtonDesigner() = default;

CustomRadioButtonDesigner::~CustomRadioButtonDesigner() = default;

}  // namespace Orva::Qiv::Designer
