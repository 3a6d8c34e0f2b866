#include "design/SeparatorDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

using WinForms::Orva2Separator;

ORVA_DEFINE_TYPE(SeparatorDesigner)

ORVA_REGISTER_TYPE(SeparatorDesigner::SeparatorActionList) {
    ActionTable<SeparatorActionList> e(t);
    e.Category("Design");
    e.Property("FillColor", &Orva2Separator::GetFillColor);
    e.Property("FillStyle", &Orva2Separator::GetFillStyle);
    e.Property("FillThickness", &Orva2Separator::GetFillThickness);
    e.Category("Behaviour");
    e.Property("UseTransparentBackground", &Orva2Separator::GetUseTransparentBackground);
}

SeparatorDesigner::SeparatorActionList::SeparatorActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

SeparatorDesigner::SeparatorActionList::~SeparatorActionList() = default;

SeparatorDesigner::SeparatorDesigner() = default;

SeparatorDesigner::~SeparatorDesigner() = default;

}  // namespace Orva::Qiv::Designer
