#include "design/DateTimePickerDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

ORVA_DEFINE_TYPE(DateTimePickerDesigner)

ORVA_REGISTER_TYPE(DateTimePickerDesigner::DateTimePickerActionList) {
    ActionTable<DateTimePickerActionList> entries(t);
}

DateTimePickerDesigner::DateTimePickerActionList::DateTimePickerActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

DateTimePickerDesigner::DateTimePickerActionList::~DateTimePickerActionList() = default;

DateTimePickerDesigner::DateTimePickerDesigner() = default;

DateTimePickerDesigner::~DateTimePickerDesigner() = default;

}  // namespace Orva::Qiv::Designer
