#include "platform/design/DesignerHost.h"

#include <algorithm>
#include <cctype>

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/design/DesignerDefaults.h"
#include "platform/design/DesignerRegistry.h"
#include "platform/system/Exception.h"
#include "platform/system/WeakRef.h"

namespace System::ComponentModel::Design {

ORVA_DEFINE_TYPE(DesignerHost)

using System::Windows::Forms::Design::DesignerEditorService;
using System::Windows::Forms::Design::IWindowsFormsEditorService;

// The site of a hosted component: its name, design mode, and the host's services.
class DesignerHost::Site final : public ISite {
public:
    Site(IComponent* component, DesignerHost* host, std::string name)
        : component_(component), host_(host), name_(std::move(name)) {}

    IComponent* GetComponent() const override { return component_; }
    IContainer* GetContainer() const override { return host_; }
    bool GetDesignMode() const override { return true; }
    std::string GetName() const override { return name_; }
    void SetName(const std::string& name) override {
        if (name == name_) return;
        host_->ValidateName(component_, name);
        std::string old = std::exchange(name_, name);
        ComponentRenameEventArgs e(dynamic_cast<System::Object*>(component_), old, name_);
        host_->ComponentRename.Raise(host_, e);
    }
    System::Any GetService(const System::Type& serviceType) const override {
        if (serviceType == System::TypeOf<ISite>()) return System::Any(static_cast<ISite*>(const_cast<Site*>(this)));
        return host_->GetService(serviceType);
    }

private:
    IComponent* component_;
    DesignerHost* host_;
    std::string name_;
};

DesignerHost::DesignerHost() : undo_(std::make_unique<UndoEngine>(*this)) { DesignerDefaults::Ensure(); }

DesignerHost::~DesignerHost() { Teardown(); }

void DesignerHost::Teardown() {
    tearingDown_ = true;
    // Last added first: remove every component (and its designer), then
    // dispose and free the ones the host owns, newest first.
    for (ComponentCollection all = GetComponents(); !all.Items().empty(); all = GetComponents())
        Remove(all.Items().back());
    while (!owned_.empty()) {
        std::unique_ptr<System::Object> object = std::move(owned_.back());
        owned_.pop_back();
        if (auto* component = dynamic_cast<IComponent*>(object.get())) component->Dispose();
    }
    undo_->Clear();
}

std::unique_ptr<ISite> DesignerHost::CreateSite(IComponent* component, const std::string& name) {
    return std::make_unique<Site>(component, this, name);
}

void DesignerHost::Add(IComponent* component) { Add(component, std::string()); }

void DesignerHost::Add(IComponent* component, const std::string& name) {
    if (!component || tearingDown_) return;
    if (ISite* site = component->GetSite(); site && site->GetContainer() == this) return;
    auto* object = dynamic_cast<System::Object*>(component);
    if (!object) throw System::ArgumentException("The component does not derive from System.Object.", "component");
    std::string siteName = name.empty() ? CreateName(object->GetType()) : name;
    ValidateName(component, siteName);

    ComponentEventArgs e(component);
    ComponentAdding.Raise(this, e);
    Container::Add(component, siteName);
    std::unique_ptr<ComponentDesigner> designer;
    try {
        designer = DesignerRegistry::CreateFor(*component);
        designer->Initialize(component);
        designers_[component] = std::move(designer);
    } catch (...) {
        designers_.erase(component);
        Container::Remove(component);
        throw;
    }
    if (!root_) root_ = component;
    ComponentAdded.Raise(this, e);
}

void DesignerHost::Remove(IComponent* component) {
    if (!component) return;
    ISite* site = component->GetSite();
    if (!site || site->GetContainer() != this) return;
    // While the host ends, components leave without notifications.
    ComponentEventArgs e(component);
    if (!tearingDown_) ComponentRemoving.Raise(this, e);
    // The designer goes first: it may still look at its component while it ends.
    if (auto it = designers_.find(component); it != designers_.end()) {
        std::unique_ptr<ComponentDesigner> designer = std::move(it->second);
        designers_.erase(it);
        designer.reset();
    }
    Container::Remove(component);
    if (root_ == component) {
        ComponentCollection rest = GetComponents();
        root_ = rest.Count() ? rest[0] : nullptr;
    }
    if (!tearingDown_) ComponentRemoved.Raise(this, e);
}

IComponent* DesignerHost::GetRootComponent() const { return root_; }

std::string DesignerHost::GetRootComponentClassName() const {
    auto* object = dynamic_cast<const System::Object*>(root_);
    return object ? object->GetType().GetFullName() : std::string();
}

IComponent* DesignerHost::CreateComponent(const System::Type& componentType, const std::string& name) {
    std::unique_ptr<System::Object> object = componentType.CreateInstance();
    if (!object)
        throw System::ArgumentException("The type '" + componentType.GetFullName() + "' cannot be created.",
                                        "componentType");
    if (!dynamic_cast<IComponent*>(object.get()))
        throw System::ArgumentException("The type '" + componentType.GetFullName() + "' is not a component.",
                                        "componentType");
    return AdoptComponent(std::move(object), name);
}

IComponent* DesignerHost::AdoptComponent(std::unique_ptr<System::Object> component, const std::string& name) {
    if (!component) throw System::ArgumentNullException("component");
    auto* c = dynamic_cast<IComponent*>(component.get());
    if (!c)
        throw System::ArgumentException("The type '" + component->GetType().GetFullName() + "' is not a component.",
                                        "component");
    owned_.reserve(owned_.size() + 1);  // nothing may fail once the component is hosted
    Add(c, name);                       // on failure the component is freed unhosted
    owned_.push_back(std::move(component));
    return c;
}

void DesignerHost::DestroyComponent(IComponent* component) {
    if (!component) return;
    auto owned = std::find_if(owned_.begin(), owned_.end(), [component](const std::unique_ptr<System::Object>& o) {
        return dynamic_cast<IComponent*>(o.get()) == component;
    });
    ISite* site = component->GetSite();
    bool hosted = site && site->GetContainer() == this;
    if (!hosted && owned == owned_.end()) return;
    Remove(component);
    component->Dispose();
    if (owned != owned_.end()) {
        // Look again: handlers of Removing/Removed may have destroyed other components.
        owned = std::find_if(owned_.begin(), owned_.end(), [component](const std::unique_ptr<System::Object>& o) {
            return dynamic_cast<IComponent*>(o.get()) == component;
        });
        if (owned != owned_.end()) {
            std::unique_ptr<System::Object> object = std::move(*owned);
            owned_.erase(owned);
        }
    }
}

ComponentDesigner* DesignerHost::GetDesigner(const IComponent* component) const {
    auto it = designers_.find(component);
    return it == designers_.end() ? nullptr : it->second.get();
}

std::string DesignerHost::GetTransactionDescription() const {
    return transactions_.empty() ? std::string() : transactions_.front();
}

std::unique_ptr<DesignerTransaction> DesignerHost::CreateTransaction(const std::string& description) {
    transactions_.push_back(description);
    undo_->BeginGroup(description);
    if (transactions_.size() == 1) TransactionOpened.Raise(this, System::EventArgs::Empty);
    System::WeakRef<DesignerHost> self(this);
    return std::make_unique<DesignerTransaction>(description, [self](bool commit) {
        if (DesignerHost* host = self.Get()) host->EndTransaction(commit);
    });
}

void DesignerHost::EndTransaction(bool commit) {
    if (transactions_.empty()) return;
    transactions_.pop_back();
    bool closed = transactions_.empty();
    undo_->EndGroup(commit);
    if (closed) TransactionClosed.Raise(this, System::EventArgs::Empty);
}

void DesignerHost::OnComponentChanging(System::Object* component, const PropertyDescriptor* member) {
    ComponentChangingEventArgs e(component, member);
    ComponentChanging.Raise(this, e);
}

void DesignerHost::OnComponentChanged(System::Object* component, const PropertyDescriptor* member,
                                      const System::Any& oldValue, const System::Any& newValue) {
    ComponentChangedEventArgs e(component, member, oldValue, newValue);
    ComponentChanged.Raise(this, e);
}

IComponent* DesignerHost::GetComponent(const System::Object* reference) const {
    auto* component = dynamic_cast<const IComponent*>(reference);
    if (!component) return nullptr;
    ISite* site = component->GetSite();
    return site && site->GetContainer() == this ? const_cast<IComponent*>(component) : nullptr;
}

std::string DesignerHost::GetName(const System::Object* reference) const {
    IComponent* component = GetComponent(reference);
    return component ? component->GetSite()->GetName() : std::string();
}

System::Object* DesignerHost::GetReference(std::string_view name) const {
    return dynamic_cast<System::Object*>(GetComponents()[name]);
}

std::vector<System::Object*> DesignerHost::GetReferences() const {
    std::vector<System::Object*> out;
    for (IComponent* c : GetComponents())
        if (auto* o = dynamic_cast<System::Object*>(c)) out.push_back(o);
    return out;
}

std::vector<System::Object*> DesignerHost::GetReferences(const System::Type& baseType) const {
    std::vector<System::Object*> out;
    for (System::Object* o : GetReferences())
        if (baseType.IsInstanceOfType(o)) out.push_back(o);
    return out;
}

System::Any DesignerHost::GetService(const System::Type& serviceType) const {
    if (auto it = services_.find(&serviceType); it != services_.end()) return it->second;
    auto* self = const_cast<DesignerHost*>(this);
    if (serviceType == System::TypeOf<IDesignerHost>()) return System::Any(static_cast<IDesignerHost*>(self));
    if (serviceType == System::TypeOf<IContainer>()) return System::Any(static_cast<IContainer*>(self));
    if (serviceType == System::TypeOf<IComponentChangeService>())
        return System::Any(static_cast<IComponentChangeService*>(self));
    if (serviceType == System::TypeOf<IReferenceService>()) return System::Any(static_cast<IReferenceService*>(self));
    if (serviceType == System::TypeOf<UndoEngine>()) return System::Any(undo_.get());
    if (serviceType == System::TypeOf<IWindowsFormsEditorService>())
        return System::Any(static_cast<IWindowsFormsEditorService*>(&self->editors_));
    if (serviceType == System::TypeOf<DesignerEditorService>()) return System::Any(&self->editors_);
    return {};
}

void DesignerHost::AddService(const System::Type& serviceType, System::Any service) {
    if (service.IsEmpty()) throw System::ArgumentNullException("service");
    services_[&serviceType] = std::move(service);
}

void DesignerHost::RemoveService(const System::Type& serviceType) { services_.erase(&serviceType); }

std::string DesignerHost::CreateName(const System::Type& type) const {
    std::string base = type.GetName();
    if (base.empty()) base = "component";
    base[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(base[0])));
    ComponentCollection components = GetComponents();
    for (int n = 1;; ++n) {
        std::string candidate = base + std::to_string(n);
        if (!components[candidate]) return candidate;
    }
}

}  // namespace System::ComponentModel::Design
