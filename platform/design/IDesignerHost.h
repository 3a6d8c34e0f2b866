#pragma once
// The design surface as its designers and editors see it.
#include <memory>
#include <string>

#include "platform/componentmodel/IComponent.h"
#include "platform/design/ComponentDesigner.h"
#include "platform/design/DesignerTransaction.h"
#include "platform/system/Event.h"
#include "platform/system/IServiceProvider.h"
#include "platform/system/Object.h"

namespace System::ComponentModel::Design {

class IDesignerHost : public System::IServiceProvider {
public:
    virtual IContainer& GetContainer() = 0;
    // The first component added; null when none.
    virtual IComponent* GetRootComponent() const = 0;
    virtual std::string GetRootComponentClassName() const = 0;
    virtual bool GetLoading() const = 0;

    // Creates a component of a registered class (Type::CreateInstance), sites
    // it with the name (a unique name is made when empty) and creates its
    // designer; the host owns it until DestroyComponent or its own end.
    // ArgumentException for a type that is not a component or cannot be
    // created, or for a duplicate name; nothing is left half-added.
    virtual IComponent* CreateComponent(const System::Type& componentType, const std::string& name) = 0;
    IComponent* CreateComponent(const System::Type& componentType) { return CreateComponent(componentType, {}); }
    template <class T>
    T* CreateComponent(const std::string& name = {}) {
        auto p = std::make_unique<T>();
        T* raw = p.get();
        AdoptComponent(std::move(p), name);
        return raw;
    }
    // Takes ownership of a component made by the caller and hosts it as
    // CreateComponent does. Returns it as IComponent.
    virtual IComponent* AdoptComponent(std::unique_ptr<System::Object> component, const std::string& name) = 0;
    // Removes the component (and its designer), disposes it and, when the
    // host owns it, frees it. Ignores a component that is not hosted here.
    virtual void DestroyComponent(IComponent* component) = 0;

    // The designer of a hosted component, or null.
    virtual ComponentDesigner* GetDesigner(const IComponent* component) const = 0;

    virtual bool GetInTransaction() const = 0;
    // The description of the outermost open transaction, or empty.
    virtual std::string GetTransactionDescription() const = 0;
    virtual std::unique_ptr<DesignerTransaction> CreateTransaction(const std::string& description) = 0;

    System::EventHandler TransactionOpened;
    System::EventHandler TransactionClosed;
};

}  // namespace System::ComponentModel::Design
