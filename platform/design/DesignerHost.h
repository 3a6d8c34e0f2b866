#pragma once
// A design surface that a program or test creates to host components as
// the forms designer does:
//
//     DesignerHost host;                                   // usage mode: design time
//     auto* button = host.CreateComponent<Orva2Button>("button1");
//     auto* designer = host.GetDesigner(button);           // ButtonDesigner, from the attribute
//     TypeDescriptor::GetProperties(*button)["Text"]->SetValue(*button, std::string("OK"));
//     host.GetUndoEngine().Undo();                         // Text back to what it was
//
// While a host lives LicenseManager::GetUsageMode() is Designtime (the
// previous mode comes back when it ends; hosts end in reverse order of
// creation). Each hosted component gets a site with its name, DesignMode
// true and the host's services, and its designer (DesignerRegistry::CreateFor),
// created and initialised when the component is added and destroyed when it
// leaves. Components hosted with CreateComponent / AdoptComponent belong to
// the host; components added with Add stay their creator's (a control owned
// by its parent, for example) and are only removed, not disposed, when the
// host ends.
//
// Services (GetService, also through every site): those added with
// AddService first, then IDesignerHost, IContainer, IComponentChangeService,
// IReferenceService, UndoEngine and IWindowsFormsEditorService (the host's
// DesignerEditorService, also under its own type). Components leave a host
// that ends without Removing/Removed notifications.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/componentmodel/Container.h"
#include "platform/componentmodel/IComponentChangeService.h"
#include "platform/componentmodel/IReferenceService.h"
#include "platform/componentmodel/LicenseManager.h"
#include "platform/design/DesignerEditorService.h"
#include "platform/design/IDesignerHost.h"
#include "platform/design/UndoEngine.h"

namespace System::ComponentModel::Design {

class DesignerHost : public System::ComponentModel::Container,
                     public IDesignerHost,
                     public IComponentChangeService,
                     public IReferenceService {
    ORVA_OBJECT(DesignerHost, System::ComponentModel::Container, "System.ComponentModel.Design.DesignerHost")
public:
    DesignerHost();
    ~DesignerHost() override;

    // ---- IContainer: adding raises ComponentAdding/ComponentAdded and
    // creates the designer; removing raises ComponentRemoving/ComponentRemoved
    // and destroys it. An empty name gets a unique one ("orva2Button1").
    // A designer that cannot be created or initialised leaves the component
    // out (the exception passes through).
    void Add(IComponent* component) override;
    void Add(IComponent* component, const std::string& name) override;
    void Remove(IComponent* component) override;
    using Container::GetComponents;

    // ---- IDesignerHost
    IContainer& GetContainer() override { return *this; }
    IComponent* GetRootComponent() const override;
    std::string GetRootComponentClassName() const override;
    bool GetLoading() const override { return false; }
    using IDesignerHost::CreateComponent;
    IComponent* CreateComponent(const System::Type& componentType, const std::string& name) override;
    IComponent* AdoptComponent(std::unique_ptr<System::Object> component, const std::string& name) override;
    void DestroyComponent(IComponent* component) override;
    ComponentDesigner* GetDesigner(const IComponent* component) const override;
    bool GetInTransaction() const override { return !transactions_.empty(); }
    std::string GetTransactionDescription() const override;
    std::unique_ptr<DesignerTransaction> CreateTransaction(const std::string& description) override;

    // ---- IComponentChangeService
    void OnComponentChanging(System::Object* component, const PropertyDescriptor* member) override;
    void OnComponentChanged(System::Object* component, const PropertyDescriptor* member,
                            const System::Any& oldValue, const System::Any& newValue) override;

    // ---- IReferenceService
    IComponent* GetComponent(const System::Object* reference) const override;
    std::string GetName(const System::Object* reference) const override;
    System::Object* GetReference(std::string_view name) const override;
    std::vector<System::Object*> GetReferences() const override;
    std::vector<System::Object*> GetReferences(const System::Type& baseType) const override;

    // ---- services
    System::Any GetService(const System::Type& serviceType) const override;
    using IDesignerHost::GetService;
    // Adds (or replaces) a service; `service` is an Any holding a pointer of
    // exactly the service type, which must outlive the host.
    void AddService(const System::Type& serviceType, System::Any service);
    template <class T>
    void AddService(T* service) {
        AddService(System::TypeOf<T>(), System::Any(service));
    }
    void RemoveService(const System::Type& serviceType);

    UndoEngine& GetUndoEngine() noexcept { return *undo_; }
    System::Windows::Forms::Design::DesignerEditorService& GetEditorService() noexcept { return editors_; }

    // A unique name for a new component of a type: the type's short name with
    // a lower-case first letter and the first free number ("orva2Button1").
    std::string CreateName(const System::Type& type) const;

protected:
    std::unique_ptr<ISite> CreateSite(IComponent* component, const std::string& name) override;

private:
    class Site;
    friend class Site;
    void Teardown();
    void EndTransaction(bool commit);

    UsageModeScope usageMode_{LicenseUsageMode::Designtime};
    System::Windows::Forms::Design::DesignerEditorService editors_;
    std::unique_ptr<UndoEngine> undo_;
    std::map<const IComponent*, std::unique_ptr<ComponentDesigner>> designers_;
    std::vector<std::unique_ptr<System::Object>> owned_;
    std::map<const System::Type*, System::Any> services_;
    std::vector<std::string> transactions_;
    IComponent* root_ = nullptr;
    bool tearingDown_ = false;
};

}  // namespace System::ComponentModel::Design
