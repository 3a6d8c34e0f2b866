#include "design/CustomCheckBoxDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

ORVA_DEFINE_TYPE(CustomCheckBoxDesigner)

ORVA_REGISTER_TYPE(CustomCheckBoxDesigner::CustomCheckBoxActionList) {
    ActionTable<CustomCheckBoxActionList> entries(t);
}

CustomCheckBoxDesigner::CustomCheckBoxActionList::CustomCheckBoxActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

CustomCheckBoxDesigner::CustomCheckBoxActionList::~CustomCheckBoxActionList() = default;

CustomCheckBoxDesigner::CustomCheckBoxDesigner() = default;

CustomCheckBoxDesigner::~CustomCheckBoxDesigner() = default;

}  // namespace Orva::Qiv::Designer
