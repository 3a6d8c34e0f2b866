#include "design/PictureBoxDesigner.h"

#include "design/ActionTable.h"
#include "design/PanelRows.h"

namespace Orva::Qiv::Designer {

ORVA_DEFINE_TYPE(PictureBoxDesigner)

ORVA_REGISTER_TYPE(PictureBoxDesigner::PictureBoxActionList) {
    ActionTable<PictureBoxActionList> e(t);
    PanelRows::PictureAppearance<true>(
        e, {.description = "The size mode or style of the image to be rendered within the control."});
}

PictureBoxDesigner::PictureBoxActionList::PictureBoxActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

PictureBoxDesigner::PictureBoxActionList::~PictureBoxActionList() = default;

PictureBoxDesigner::PictureBoxDesigner() = default;

PictureBoxDesigner::~PictureBoxDesigner() = default;

}  // namespace Orva::Qiv::Designer
