#pragma once
// A ready-made ITypeDescriptorContext: the object being edited, its property
// and the services of whoever edits it (the design host; else the site of
// the instance when it is a sited component).
#include "platform/componentmodel/ITypeDescriptorContext.h"

namespace System::ComponentModel {

class TypeDescriptorContext : public ITypeDescriptorContext {
public:
    TypeDescriptorContext(System::Object* instance, const PropertyDescriptor* descriptor,
                          const System::IServiceProvider* services = nullptr)
        : instance_(instance), descriptor_(descriptor), services_(services) {}

    System::Any GetService(const System::Type& serviceType) const override;
    using System::IServiceProvider::GetService;
    // The container of the services, else of the instance's site.
    IContainer* GetContainer() const override;
    System::Object* GetInstance() const override { return instance_; }
    const PropertyDescriptor* GetPropertyDescriptor() const override { return descriptor_; }
    // Through the IComponentChangeService, with the instance and the
    // descriptor; true and nothing else without one.
    bool OnComponentChanging() override;
    void OnComponentChanged() override;

private:
    System::Object* instance_;
    const PropertyDescriptor* descriptor_;
    const System::IServiceProvider* services_;
};

}  // namespace System::ComponentModel
