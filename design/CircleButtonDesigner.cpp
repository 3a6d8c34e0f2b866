#include "design/CircleButtonDesigner.h"

#include "design/ButtonDesigner.h"

namespace Orva::Qiv::Designer {

ORVA_DEFINE_TYPE(CircleButtonDesigner)

ORVA_REGISTER_TYPE(CircleButtonDesigner::CircleButtonActionList) {
    // The button panel without the rows of the rounded shape.
    ActionTable<CircleButtonActionList> e(t);
    ButtonDesigner::WriteButtonRows<false>(e);
}

CircleButtonDesigner::CircleButtonActionList::CircleButtonActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

CircleButtonDesigner::CircleButtonActionList::~CircleButtonActionList() = default;

CircleButtonDesigner::CircleButtonDesigner() = default;

CircleButtonDesigner::~CircleButtonDesigner() = default;

}  // namespace Orva::Qiv::Designer
