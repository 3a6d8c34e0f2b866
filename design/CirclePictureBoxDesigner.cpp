#include "design/CirclePictureBoxDesigner.h"

#include "design/ActionTable.h"
#include "design/PanelRows.h"

namespace Orva::Qiv::Designer {

ORVA_DEFINE_TYPE(CirclePictureBoxDesigner)

ORVA_REGISTER_TYPE(CirclePictureBoxDesigner::CirclePictureBoxActionList) {
    ActionTable<CirclePictureBoxActionList> e(t);
    // No radius on a circle, and no tool tip on the size mode.
    PanelRows::PictureAppearance<false>(e, {.description = ""});
}

CirclePictureBoxDesigner::CirclePictureBoxActionList::CirclePictureBoxActionList(
    System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

CirclePictureBoxDesigner::CirclePictureBoxActionList::~CirclePictureBoxActionList() = default;

CirclePictureBoxDesigner::CirclePictureBoxDesigner() = default;

CirclePictureBoxDesigner::~CirclePictureBoxDesigner() = default;

}  // namespace Orva::Qiv::Designer
