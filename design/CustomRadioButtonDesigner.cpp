#include "design/CustomRadioButtonDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

ORVA_DEFINE_TYPE(CustomRadioButtonDesigner)

ORVA_REGISTER_TYPE(CustomRadioButtonDesigner::CustomRadioButtonActionList) {
    ActionTable<CustomRadioButtonActionList> entries(t);
}

CustomRadioButtonDesigner::CustomRadioButtonActionList::CustomRadioButtonActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

CustomRadioButtonDesigner::CustomRadioButtonActionList::~CustomRadioButtonActionList() = default;

CustomRadioButtonDesigner::CustomRadioButtonDesigner() = default;

CustomRadioButtonDesigner::~CustomRadioButtonDesigner() = default;

}  // namespace Orva::Qiv::Designer
