#include "design/SeparatorDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

ORVA_DEFINE_TYPE(SeparatorDesigner)

ORVA_REGISTER_TYPE(SeparatorDesigner::SeparatorActionList) {
    ActionTable<SeparatorActionList> entries(t);
}

SeparatorDesigner::SeparatorActionList::SeparatorActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

SeparatorDesigner::SeparatorActionList::~SeparatorActionList() = default;

SeparatorDesigner::SeparatorDesigner() = default;

SeparatorDesigner::~SeparatorDesigner() = default;

}  // namespace Orva::Qiv::Designer
