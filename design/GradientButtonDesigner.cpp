#include "design/GradientButtonDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

ORVA_DEFINE_TYPE(GradientButtonDesigner)

ORVA_REGISTER_TYPE(GradientButtonDesigner::GradientButtonActionList) {
    ActionTable<GradientButtonActionList> entries(t);
}

GradientButtonDesigner::GradientButtonActionList::GradientButtonActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

GradientButtonDesigner::GradientButtonActionList::~GradientButtonActionList() = default;

GradientButtonDesigner::GradientButtonDesigner() = default;

GradientButtonDesigner::~GradientButtonDesigner() = default;

}  // namespace Orva::Qiv::Designer
