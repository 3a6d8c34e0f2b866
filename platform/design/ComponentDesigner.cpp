#include "platform/design/ComponentDesigner.h"

#include "platform/componentmodel/ISite.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/system/Exception.h"

namespace System::ComponentModel::Design {

ORVA_DEFINE_TYPE(ComponentDesigner)

ComponentDesigner::~ComponentDesigner() = default;

void ComponentDesigner::Initialize(IComponent* component) {
    if (!component) throw System::ArgumentNullException("component");
    component_ = component;
}

DesignerActionListCollection& ComponentDesigner::GetActionLists() { return noActionLists_; }

const DesignerVerbCollection& ComponentDesigner::GetVerbs() { return noVerbs_; }

System::Any ComponentDesigner::GetService(const System::Type& serviceType) const {
    IComponent* component = GetComponent();
    ISite* site = component ? component->GetSite() : nullptr;
    return site ? site->GetService(serviceType) : System::Any();
}

}  // namespace System::ComponentModel::Design
