#include "design/RadioButtonDesigner.h"

#include "design/ActionTable.h"
#include "design/PanelRows.h"

namespace Orva::Qiv::Designer {

using WinForms::Orva2RadioButton;

ORVA_DEFINE_TYPE(RadioButtonDesigner)

ORVA_REGISTER_TYPE(RadioButtonDesigner::RadioButtonActionList) {
    ActionTable<RadioButtonActionList> e(t);
    e.Category("Common Tasks");
    PanelRows::Font(e);
    e.Property("Text", &Orva2RadioButton::GetText, PanelRows::TextWords());
    e.Category("Appearance");
    e.Property("BorderStyle", &Orva2RadioButton::GetBorderStyle);
    e.Property("ForeColor", &Orva2RadioButton::GetForeColor, PanelRows::ForeColorWords());
    WriteRadioStateRows(e);
    // This panel alone spells the category "Behavior".
    e.Category("Behavior");
    e.Property("Checked", &Orva2RadioButton::GetChecked, PanelRows::CheckedWords());
}

RadioButtonDesigner::RadioButtonActionList::RadioButtonActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

RadioButtonDesigner::RadioButtonActionList::~RadioButtonActionList() = default;

RadioButtonDesigner::RadioButtonDesigner() = default;

RadioButtonDesigner::~RadioButtonDesigner() = default;

}  // namespace Orva::Qiv::Designer
