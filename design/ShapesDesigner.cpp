#include "design/ShapesDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

ORVA_DEFINE_TYPE(ShapesDesigner)

ORVA_REGISTER_TYPE(ShapesDesigner::ShapesActionList) {
    ActionTable<ShapesActionList> entries(t);
}

ShapesDesigner::ShapesActionList::ShapesActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

ShapesDesigner::ShapesActionList::~ShapesActionList() = default;

ShapesDesigner::ShapesDesigner() = default;

ShapesDesigner::~ShapesDesigner() = default;

}  // namespace Orva::Qiv::Designer
