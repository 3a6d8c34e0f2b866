#include "design/RadioButtonDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

ORVA_DEFINE_TYPE(RadioButtonDesigner)

ORVA_REGISTER_TYPE(RadioButtonDesigner::RadioButtonActionList) {
    ActionTable<RadioButtonActionList> entries(t);
}

RadioButtonDesigner::RadioButtonActionList::RadioButtonActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

RadioButtonDesigner::RadioButtonActionList::~RadioButtonActionList() = default;

RadioButtonDesigner::RadioButtonDesigner() = default;

RadioButtonDesigner::~RadioButtonDesigner() = default;

}  // namespace Orva::Qiv::Designer
