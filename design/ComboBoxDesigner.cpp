#include "design/ComboBoxDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

ORVA_DEFINE_TYPE(ComboBoxDesigner)

ORVA_REGISTER_TYPE(ComboBoxDesigner::ComboBoxActionList) {
    ActionTable<ComboBoxActionList> entries(t);
}

ComboBoxDesigner::ComboBoxActionList::ComboBoxActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

ComboBoxDesigner::ComboBoxActionList::~ComboBoxActionList() = default;

ComboBoxDesigner::ComboBoxDesigner() = default;

ComboBoxDesigner::~ComboBoxDesigner() = default;

}  // namespace Orva::Qiv::Designer
