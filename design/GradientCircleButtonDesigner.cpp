#include "design/GradientCircleButtonDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

ORVA_DEFINE_TYPE(GradientCircleButtonDesigner)

ORVA_REGISTER_TYPE(GradientCircleButtonDesigner::GradientCircleButtonActionList) {
    ActionTable<GradientCircleButtonActionList> entries(t);
}

GradientCircleButtonDesigner::GradientCircleButtonActionList::GradientCircleButtonActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

GradientCircleButtonDesigner::GradientCircleButtonActionList::~GradientCircleButtonActionList() = default;

GradientCircleButtonDesigner::GradientCircleButtonDesigner() = default;

GradientCircleButtonDesigner::~GradientCircleButtonDesigner() = default;

}  // namespace Orva::Qiv::Designer
