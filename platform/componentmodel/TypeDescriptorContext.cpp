#include "platform/componentmodel/TypeDescriptorContext.h"

#include "platform/componentmodel/IComponent.h"
#include "platform/componentmodel/IComponentChangeService.h"

namespace System::ComponentModel {

namespace {

const ISite* SiteOf(const System::Object* instance) {
    auto* c = dynamic_cast<const IComponent*>(instance);
    return c ? c->GetSite() : nullptr;
}

}  // namespace

System::Any TypeDescriptorContext::GetService(const System::Type& serviceType) const {
    if (services_) return services_->GetService(serviceType);
    if (const ISite* site = SiteOf(instance_)) return site->GetService(serviceType);
    return {};
}

IContainer* TypeDescriptorContext::GetContainer() const {
    if (services_)
        if (auto* container = services_->GetService<IContainer>()) return container;
    const ISite* site = SiteOf(instance_);
    return site ? site->GetContainer() : nullptr;
}

bool TypeDescriptorContext::OnComponentChanging() {
    if (auto* changes = GetService<Design::IComponentChangeService>()) changes->OnComponentChanging(instance_, descriptor_);
    return true;
}

void TypeDescriptorContext::OnComponentChanged() {
    if (auto* changes = GetService<Design::IComponentChangeService>())
        changes->OnComponentChanged(instance_, descriptor_, {}, {});
}

}  // namespace System::ComponentModel
