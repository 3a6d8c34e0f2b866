#include "design/CheckBoxDesigner.h"

#include "design/ActionTable.h"
#include "design/PanelRows.h"

namespace Orva::Qiv::Designer {

using WinForms::Orva2CheckBox;

ORVA_DEFINE_TYPE(CheckBoxDesigner)

ORVA_REGISTER_TYPE(CheckBoxDesigner::CheckBoxActionList) {
    ActionTable<CheckBoxActionList> e(t);
    e.Category("Common Tasks");
    PanelRows::Font(e);
    e.Property("Text", &Orva2CheckBox::GetText, PanelRows::TextWords());
    e.Category("Appearance");
    e.Property("BorderStyle", &Orva2CheckBox::GetBorderStyle);
    e.Property("CheckMarkColor", &Orva2CheckBox::GetCheckMarkColor);
    e.Property("ForeColor", &Orva2CheckBox::GetForeColor, PanelRows::ForeColorWords());
    WriteCheckStateRows(e);
    e.Category("Behaviour");
    e.Property("Checked", &Orva2CheckBox::GetChecked, PanelRows::CheckedWords());
}

CheckBoxDesigner::CheckBoxActionList::CheckBoxActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

CheckBoxDesigner::CheckBoxActionList::~CheckBoxActionList() = default;

CheckBoxDesigner::CheckBoxDesigner() = default;

CheckBoxDesigner::~CheckBoxDesigner() = default;

}  // namespace Orva::Qiv::Designer
