#include "design/CheckBoxDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

ORVA_DEFINE_TYPE(CheckBoxDesigner)

ORVA_REGISTER_TYPE(CheckBoxDesigner::CheckBoxActionList) {
    ActionTable<CheckBoxActionList> entries(t);
}

CheckBoxDesigner::CheckBoxActionList::CheckBoxActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

CheckBoxDesigner::CheckBoxActionList::~CheckBoxActionList() = default;

CheckBoxDesigner::CheckBoxDesigner() = default;

CheckBoxDesigner::~CheckBoxDesigner() = default;

}  // namespace Orva::Qiv::Designer
