#include "design/CircleButtonDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

ORVA_DEFINE_TYPE(CircleButtonDesigner)

ORVA_REGISTER_TYPE(CircleButtonDesigner::CircleButtonActionList) {
    ActionTable<CircleButtonActionList> entries(t);
}

CircleButtonDesigner::CircleButtonActionList::CircleButtonActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

CircleButtonDesigner::CircleButtonActionList::~CircleButtonActionList() = default;

CircleButtonDesigner::CircleButtonDesigner() = default;

CircleButtonDesigner::~CircleButtonDesigner() = default;

}  // namespace Orva::Qiv::Designer
