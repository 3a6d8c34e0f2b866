#pragma once
// Interfaces of components, their sites and containers.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Event.h"
#include "platform/system/IServiceProvider.h"

namespace System::ComponentModel {

class IComponent;
class IContainer;

// Binds a component to its container: gives it a name, design mode and
// services. Created and owned by the container.
class ISite : public System::IServiceProvider {
public:
    virtual IComponent* GetComponent() const = 0;
    virtual IContainer* GetContainer() const = 0;
    virtual bool GetDesignMode() const = 0;
    // Empty when the component has no name.
    virtual std::string GetName() const = 0;
    virtual void SetName(const std::string& name) = 0;
};

// A component: can be sited in a container and disposed. Raises Disposed
// once, when it is disposed.
class IComponent {
public:
    virtual ~IComponent() = default;
    virtual ISite* GetSite() const = 0;
    virtual void SetSite(ISite* site) = 0;
    virtual void Dispose() = 0;

    System::EventHandler Disposed;
};

// The components of a container, in the order they were added.
class ComponentCollection {
public:
    ComponentCollection() = default;
    explicit ComponentCollection(std::vector<IComponent*> items) : items_(std::move(items)) {}
    std::size_t Count() const noexcept { return items_.size(); }
    IComponent* operator[](std::size_t index) const { return items_.at(index); }
    // The component whose site has this name (case-insensitive), or null.
    IComponent* operator[](std::string_view name) const;
    auto begin() const noexcept { return items_.begin(); }
    auto end() const noexcept { return items_.end(); }
    const std::vector<IComponent*>& Items() const noexcept { return items_; }

private:
    std::vector<IComponent*> items_;
};

// Holds components without owning their memory: the creator of a component
// keeps it. Disposing the container disposes its components.
class IContainer {
public:
    virtual ~IContainer() = default;
    virtual void Add(IComponent* component) = 0;
    // An empty name adds the component without a name.
    virtual void Add(IComponent* component, const std::string& name) = 0;
    virtual void Remove(IComponent* component) = 0;
    virtual ComponentCollection GetComponents() const = 0;
    virtual void Dispose() = 0;
};

}  // namespace System::ComponentModel
