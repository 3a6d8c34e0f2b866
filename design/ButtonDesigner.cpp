#include "design/ButtonDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

ORVA_DEFINE_TYPE(ButtonDesigner)

ORVA_REGISTER_TYPE(ButtonDesigner::ButtonActionList) {
    ActionTable<ButtonActionList> e(t);
    WriteButtonRows<true>(e);
}

ButtonDesigner::ButtonActionList::ButtonActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

ButtonDesigner::ButtonActionList::~ButtonActionList() = default;

ButtonDesigner::ButtonDesigner() = default;

ButtonDesigner::~ButtonDesigner() = default;

}  // namespace Orva::Qiv::Designer
