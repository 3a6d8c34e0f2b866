/*
 * Ties components to a container through a list of sites and checks that their names are unique.
 * Each entry of sites_ owns one site, which holds plain pointers back to its component and
 * container. Add does the steps that can be refused first and changes the list last, while Remove
 * and Dispose take an entry out before they call into the component, so a call back into the
 * container finds a consistent list. Renaming through a site comes back to the container's
 * ValidateName.
 */
#include "platform/componentmodel/Container.h"

#include <algorithm>
#include <cctype>

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/system/Exception.h"

namespace System::ComponentModel {

ORVA_DEFINE_TYPE(Container)

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts are needed because tolower is undefined for negative values, which a
               // plain char above 127 can have.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

IComponent* ComponentCollection::operator[](std::string_view name) const {
    // Components added without a name have an empty site name, so an empty lookup would otherwise
    // match the first of them.
    if (name.empty()) return nullptr;
    for (IComponent* c : items_) {
        ISite* s = c ? c->GetSite() : nullptr;
        if (s && EqualsIgnoreCase(s->GetName(), name)) return c;
    }
    return nullptr;
}

class Container::Site final : public ISite {
public:
    Site(IComponent* component, Container* container, std::string name)
        : component_(component), container_(container), name_(std::move(name)) {}

    IComponent* GetComponent() const override { return component_; }
    IContainer* GetContainer() const override { return container_; }
    bool GetDesignMode() const override { return false; }
    std::string GetName() const override { return name_; }
    void SetName(const std::string& name) override {
        // Only an identical name stops here. A change of case, "button1" to "Button1", goes on to
        // ValidateName, which skips the component itself and so does not report its own old name
        // as a duplicate.
        if (name == name_) return;
        container_->ValidateName(component_, name);
        name_ = name;
    }
    System::Any GetService(const System::Type& serviceType) const override {
        if (serviceType == System::TypeOf<ISite>()) return System::Any(static_cast<ISite*>(const_cast<Site*>(this)));
        return container_->GetService(serviceType);
    }

private:
    IComponent* component_;
    Container* container_;
    std::string name_;
};

Container::~Container() { Dispose(); }

void Container::Add(IComponent* component) { Add(component, std::string()); }

void Container::Add(IComponent* component, const std::string& name) {
    if (!component) return;
    ISite* current = component->GetSite();
    if (current && current->GetContainer() == this) return;
    // The name check and CreateSite come while the component is still in its old container, so an
    // exception from either leaves both containers as they were.
    ValidateName(component, name);
    std::unique_ptr<ISite> site = CreateSite(component, name);
    sites_.reserve(sites_.size() + 1);  // nothing below may fail half-way
    // The old container owns the site behind current and may destroy it in Remove, so current must
    // not be used after this line.
    if (current && current->GetContainer()) current->GetContainer()->Remove(component);
    component->SetSite(site.get());
    sites_.push_back(std::move(site));
}

void Container::Remove(IComponent* component) { RemoveImpl(component, true); }

// The entry and its site object still go away here; only the component's pointer is left alone, so
// the caller must make sure it refers to another site.
void Container::RemoveWithoutUnsiting(IComponent* component) { RemoveImpl(component, false); }

void Container::RemoveImpl(IComponent* component, bool unsite) {
    if (!component) return;
    auto it = std::find_if(sites_.begin(), sites_.end(),
                           [component](const std::unique_ptr<ISite>& s) { return s->GetComponent() == component; });
    if (it == sites_.end()) return;
    std::unique_ptr<ISite> site = std::move(*it);
    sites_.erase(it);
    // A component that has meanwhile been given another site keeps it. The local site holds the
    // object until this comparison is done and frees it on return.
    if (unsite && component->GetSite() == site.get()) component->SetSite(nullptr);
}

ComponentCollection Container::GetComponents() const {
    std::vector<IComponent*> items;
    items.reserve(sites_.size());
    for (const auto& s : sites_) items.push_back(s->GetComponent());
    return ComponentCollection(std::move(items));
}

void Container::Dispose() {
    // A nested call, for example from a Disposed handler, returns at once and leaves the rest to
    // the outer loop.
    if (disposing_) return;
    disposing_ = true;
    // Last added first; a component's Dispose may add or remove others.
    while (!sites_.empty()) {
        std::unique_ptr<ISite> site = std::move(sites_.back());
        sites_.pop_back();
        IComponent* component = site->GetComponent();
        // The site is cleared before the component's own Dispose, so Component::Dispose finds no
        // container to remove itself from.
        if (component->GetSite() == site.get()) component->SetSite(nullptr);
        site.reset();
        component->Dispose();
    }
    disposing_ = false;
}

std::unique_ptr<ISite> Container::CreateSite(IComponent* component, const std::string& name) {
    return std::make_unique<Site>(component, this, name);
}

void Container::ValidateName(IComponent* component, const std::string& name) const {
    if (name.empty()) return;
    for (const auto& s : sites_) {
        if (s->GetComponent() == component) continue;
        if (EqualsIgnoreCase(s->GetName(), name))
            throw System::ArgumentException(
                "Duplicate component name '" + name + "'.  Component names must be unique and case-insensitive.",
                "name");
    }
}

System::Any Container::GetService(const System::Type& serviceType) const {
    if (serviceType == System::TypeOf<IContainer>())
        return System::Any(static_cast<IContainer*>(const_cast<Container*>(this)));
    return System::Any();
}

}  // namespace System::ComponentModel
