#pragma once
// Notifications about changes to the components of a design surface. A
// property descriptor's SetValue raises OnComponentChanging before and
// OnComponentChanged after every write on a sited component, also when the
// value stays the same; the design host offers this service to its
// components and records the changes for undo.
#include <string>

#include "platform/system/Any.h"
#include "platform/system/Event.h"
#include "platform/system/EventArgs.h"
#include "platform/system/Object.h"

namespace System::ComponentModel {
class IComponent;
class PropertyDescriptor;
}  // namespace System::ComponentModel

namespace System::ComponentModel::Design {

class ComponentEventArgs : public System::EventArgs {
public:
    explicit ComponentEventArgs(IComponent* component) : component_(component) {}
    IComponent* GetComponent() const noexcept { return component_; }

private:
    IComponent* component_;
};

class ComponentChangingEventArgs : public System::EventArgs {
public:
    ComponentChangingEventArgs(System::Object* component, const PropertyDescriptor* member)
        : component_(component), member_(member) {}
    System::Object* GetComponent() const noexcept { return component_; }
    // The property about to change; null for a change of the whole component.
    const PropertyDescriptor* GetMember() const noexcept { return member_; }

private:
    System::Object* component_;
    const PropertyDescriptor* member_;
};

class ComponentChangedEventArgs : public System::EventArgs {
public:
    ComponentChangedEventArgs(System::Object* component, const PropertyDescriptor* member, System::Any oldValue,
                              System::Any newValue)
        : component_(component), member_(member), oldValue_(std::move(oldValue)), newValue_(std::move(newValue)) {}
    System::Object* GetComponent() const noexcept { return component_; }
    const PropertyDescriptor* GetMember() const noexcept { return member_; }
    const System::Any& GetOldValue() const noexcept { return oldValue_; }
    const System::Any& GetNewValue() const noexcept { return newValue_; }

private:
    System::Object* component_;
    const PropertyDescriptor* member_;
    System::Any oldValue_;
    System::Any newValue_;
};

class ComponentRenameEventArgs : public System::EventArgs {
public:
    ComponentRenameEventArgs(System::Object* component, std::string oldName, std::string newName)
        : component_(component), oldName_(std::move(oldName)), newName_(std::move(newName)) {}
    System::Object* GetComponent() const noexcept { return component_; }
    const std::string& GetOldName() const noexcept { return oldName_; }
    const std::string& GetNewName() const noexcept { return newName_; }

private:
    System::Object* component_;
    std::string oldName_;
    std::string newName_;
};

class IComponentChangeService {
public:
    virtual ~IComponentChangeService() = default;
    // Raises ComponentChanging. A handler may throw to veto the change; the
    // exception then leaves SetValue before anything was written.
    virtual void OnComponentChanging(System::Object* component, const PropertyDescriptor* member) = 0;
    // Raises ComponentChanged.
    virtual void OnComponentChanged(System::Object* component, const PropertyDescriptor* member,
                                    const System::Any& oldValue, const System::Any& newValue) = 0;

    System::Event<ComponentChangingEventArgs> ComponentChanging;
    System::Event<ComponentChangedEventArgs> ComponentChanged;
    System::Event<ComponentEventArgs> ComponentAdding;
    System::Event<ComponentEventArgs> ComponentAdded;
    System::Event<ComponentEventArgs> ComponentRemoving;
    System::Event<ComponentEventArgs> ComponentRemoved;
    System::Event<ComponentRenameEventArgs> ComponentRename;
};

}  // namespace System::ComponentModel::Design
