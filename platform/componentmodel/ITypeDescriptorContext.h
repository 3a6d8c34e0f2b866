#pragma once
// What a type converter or editor knows about where a value comes from: the
// component being edited, the property and the container.
#include "platform/system/IServiceProvider.h"
#include "platform/system/Object.h"

namespace System::ComponentModel {

class IContainer;
class PropertyDescriptor;

class ITypeDescriptorContext : public System::IServiceProvider {
public:
    virtual IContainer* GetContainer() const = 0;
    // The component whose property is converted, or null.
    virtual System::Object* GetInstance() const = 0;
    virtual const PropertyDescriptor* GetPropertyDescriptor() const = 0;
    // Change notifications around a change that the converter makes; a
    // context without a change service answers true and does nothing.
    virtual bool OnComponentChanging() = 0;
    virtual void OnComponentChanged() = 0;
};

}  // namespace System::ComponentModel
