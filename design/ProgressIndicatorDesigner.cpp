#include "design/ProgressIndicatorDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

using WinForms::Orva2ProgressIndicator;

ORVA_DEFINE_TYPE(ProgressIndicatorDesigner)

ORVA_REGISTER_TYPE(ProgressIndicatorDesigner::ProgressIndicatorActionList) {
    ActionTable<ProgressIndicatorActionList> e(t);
    e.Category("Design");
    e.Property("ProgressColor", &Orva2ProgressIndicator::GetProgressColor);
    e.Category("Behaviour");
    e.Property("AutoStart", &Orva2ProgressIndicator::GetAutoStart);
    e.Property("UseTransparentBackground", &Orva2ProgressIndicator::GetUseTransparentBackground);
}

ProgressIndicatorDesigner::ProgressIndicatorActionList::ProgressIndicatorActionList(
    System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

ProgressIndicatorDesigner::ProgressIndicatorActionList::~ProgressIndicatorActionList() = default;

ProgressIndicatorDesigner::ProgressIndicatorDesigner() = default;

ProgressIndicatorDesigner::~ProgressIndicatorDesigner() = default;

}  // namespace Orva::Qiv::Designer
