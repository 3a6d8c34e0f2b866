#include "design/ProgressIndicatorDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

ORVA_DEFINE_TYPE(ProgressIndicatorDesigner)

ORVA_REGISTER_TYPE(ProgressIndicatorDesigner::ProgressIndicatorActionList) {
    ActionTable<ProgressIndicatorActionList> entries(t);
}

ProgressIndicatorDesigner::ProgressIndicatorActionList::ProgressIndicatorActionList(
    System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

ProgressIndicatorDesigner::ProgressIndicatorActionList::~ProgressIndicatorActionList() = default;

ProgressIndicatorDesigner::ProgressIndicatorDesigner() = default;

ProgressIndicatorDesigner::~ProgressIndicatorDesigner() = default;

}  // namespace Orva::Qiv::Designer
