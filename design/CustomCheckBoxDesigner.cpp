#include "design/CustomCheckBoxDesigner.h"

#include "design/ActionTable.h"
#include "design/CheckBoxDesigner.h"
#include "design/PanelRows.h"

namespace Orva::Qiv::Designer {

using WinForms::Orva2CustomCheckBox;

ORVA_DEFINE_TYPE(CustomCheckBoxDesigner)

ORVA_REGISTER_TYPE(CustomCheckBoxDesigner::CustomCheckBoxActionList) {
    ActionTable<CustomCheckBoxActionList> e(t);
    // No "Common Tasks" rows; BorderStyle and CheckMarkColor stand under "Design".
    CheckBoxDesigner::WriteCheckStateRows(e);
    e.Category("Design");
    e.Property("BorderStyle", &Orva2CustomCheckBox::GetBorderStyle);
    e.Property("CheckMarkColor", &Orva2CustomCheckBox::GetCheckMarkColor);
    e.Category("Behaviour");
    e.Property("Checked", &Orva2CustomCheckBox::GetChecked, PanelRows::CheckedWords());
    e.Property("UseTransparentBackground", &Orva2CustomCheckBox::GetUseTransparentBackground);
}

CustomCheckBoxDesigner::CustomCheckBoxActionList::CustomCheckBoxActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

CustomCheckBoxDesigner::CustomCheckBoxActionList::~CustomCheckBoxActionList() = default;

CustomCheckBoxDesigner::CustomCheckBoxDesigner() = default;

CustomCheckBoxDesigner::~CustomCheckBoxDesigner() = default;

}  // namespace Orva::Qiv::Designer
