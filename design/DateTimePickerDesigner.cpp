#include "design/DateTimePickerDesigner.h"

#include "design/ActionTable.h"
#include "design/PanelRows.h"

namespace Orva::Qiv::Designer {

using WinForms::Orva2DateTimePicker;

ORVA_DEFINE_TYPE(DateTimePickerDesigner)

ORVA_REGISTER_TYPE(DateTimePickerDesigner::DateTimePickerActionList) {
    ActionTable<DateTimePickerActionList> e(t);
    e.Category("Common Tasks");
    PanelRows::Font(e);
    PanelRows::FaceAppearance<true>(e);
    e.Category("Behaviour");
    e.Property("Animated", &Orva2DateTimePicker::GetAnimated);
    e.Property("AutoRoundedCorners", &Orva2DateTimePicker::GetAutoRoundedCorners);
    e.Property("IndicateFocus", &Orva2DateTimePicker::GetIndicateFocus);
    e.Property("UseTransparentBackground", &Orva2DateTimePicker::GetUseTransparentBackground);
    // The inherited AutoSize, offered to code but not shown in the panel.
    e.Hidden("AutoSize", &Orva2DateTimePicker::GetAutoSize);
}

DateTimePickerDesigner::DateTimePickerActionList::DateTimePickerActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

DateTimePickerDesigner::DateTimePickerActionList::~DateTimePickerActionList() = default;

DateTimePickerDesigner::DateTimePickerDesigner() = default;

DateTimePickerDesigner::~DateTimePickerDesigner() = default;

}  // namespace Orva::Qiv::Designer
