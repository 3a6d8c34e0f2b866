#include "design/PictureBoxDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

ORVA_DEFINE_TYPE(PictureBoxDesigner)

ORVA_REGISTER_TYPE(PictureBoxDesigner::PictureBoxActionList) {
    ActionTable<PictureBoxActionList> entries(t);
}

PictureBoxDesigner::PictureBoxActionList::PictureBoxActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

PictureBoxDesigner::PictureBoxActionList::~PictureBoxActionList() = default;

PictureBoxDesigner::PictureBoxDesigner() = default;

PictureBoxDesigner::~PictureBoxDesigner() = default;

}  // namespace Orva::Qiv::Designer
