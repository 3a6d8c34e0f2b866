#include "platform/design/DesignerActionList.h"

#include "platform/componentmodel/ISite.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/system/Exception.h"

namespace System::ComponentModel::Design {

ORVA_DEFINE_TYPE(DesignerActionList)

DesignerActionList::DesignerActionList(IComponent* component) : component_(component) {}

DesignerActionList::~DesignerActionList() = default;

DesignerActionItemCollection DesignerActionList::GetSortedActionItems() { return {}; }

void DesignerActionList::InvokeMethod(const std::string& memberName) {
    throw System::InvalidOperationException("The action list '" + GetType().GetFullName() + "' has no method '" +
                                            memberName + "'.");
}

System::Any DesignerActionList::GetService(const System::Type& serviceType) const {
    IComponent* component = GetComponent();
    ISite* site = component ? component->GetSite() : nullptr;
    return site ? site->GetService(serviceType) : System::Any();
}

}  // namespace System::ComponentModel::Design
