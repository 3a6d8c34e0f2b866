#include "design/TextBoxDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

ORVA_DEFINE_TYPE(TextBoxDesigner)

ORVA_REGISTER_TYPE(TextBoxDesigner::TextBoxActionList) {
    ActionTable<TextBoxActionList> entries(t);
}

TextBoxDesigner::TextBoxActionList::TextBoxActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

TextBoxDesigner::TextBoxActionList::~TextBoxActionList() = default;

TextBoxDesigner::TextBoxDesigner() = default;

TextBoxDesigner::~TextBoxDesigner() = default;

}  // namespace Orva::Qiv::Designer
