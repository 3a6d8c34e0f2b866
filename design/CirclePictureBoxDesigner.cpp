#include "design/CirclePictureBoxDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

ORVA_DEFINE_TYPE(CirclePictureBoxDesigner)

ORVA_REGISTER_TYPE(CirclePictureBoxDesigner::CirclePictureBoxActionList) {
    ActionTable<CirclePictureBoxActionList> entries(t);
}

CirclePictureBoxDesigner::CirclePictureBoxActionList::CirclePictureBoxActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

CirclePictureBoxDesigner::CirclePictureBoxActionList::~CirclePictureBoxActionList() = default;

CirclePictureBoxDesigner::CirclePictureBoxDesigner() = default;

CirclePictureBoxDesigner::~CirclePictureBoxDesigner() = default;

}  // namespace Orva::Qiv::Designer
