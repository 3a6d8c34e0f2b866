#include "platform/componentmodel/TypeRegistry.h"

#include <map>
#include <mutex>
#include <unordered_set>

namespace System::ComponentModel {

namespace {

struct Registry {
    std::recursive_mutex mutex;
    std::map<const System::Type*, std::unique_ptr<TypeInfo>> infos;
    std::unordered_set<const System::Type*> building;
};

Registry& TheRegistry() {
    static Registry& r = *new Registry();  // stays valid during static destruction
    return r;
}

}  // namespace

const DesignerReference* TypeInfo::GetDesigner() const {
    const Attribute* a = attributes_.Find(AttributeNames::Designer);
    return a ? System::AnyCastPtr<DesignerReference>(a->GetValue()) : nullptr;
}

const PropertyInfo* TypeInfo::FindProperty(std::string_view name) const noexcept {
    for (const PropertyInfo* p : properties_)
        if (p->name == name) return p;
    return nullptr;
}

const EventInfo* TypeInfo::FindEvent(std::string_view name) const noexcept {
    for (const EventInfo* e : events_)
        if (e->name == name) return e;
    return nullptr;
}

PropertyInfo& TypeInfo::AddOwnProperty(PropertyInfo p) {
    // Registering a name twice in one class keeps the later registration in
    // the earlier one's place.
    for (auto& existing : ownProperties_)
        if (existing.name == p.name) {
            existing = std::move(p);
            return existing;
        }
    ownProperties_.push_back(std::move(p));
    return ownProperties_.back();
}

EventInfo& TypeInfo::AddOwnEvent(EventInfo e) {
    for (auto& existing : ownEvents_)
        if (existing.name == e.name) {
            existing = std::move(e);
            return existing;
        }
    ownEvents_.push_back(std::move(e));
    return ownEvents_.back();
}

void TypeInfo::Complete(const TypeInfo* base) {
    base_ = base;
    attributes_ = ownAttributes_;
    properties_.clear();
    for (const PropertyInfo& p : ownProperties_) properties_.push_back(&p);
    events_.clear();
    for (const EventInfo& e : ownEvents_) events_.push_back(&e);
    if (!base) return;
    for (const Attribute& a : base->attributes_) attributes_.AddIfMissing(a);
    for (const PropertyInfo* p : base->properties_)
        if (!FindProperty(p->name)) properties_.push_back(p);
    for (const EventInfo* e : base->events_)
        if (!FindEvent(e->name)) events_.push_back(e);
}

const TypeInfo& TypeRegistry::Get(const System::Type& type) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    if (auto it = r.infos.find(&type); it != r.infos.end()) return *it->second;
    if (!r.building.insert(&type).second)
        throw System::InvalidOperationException("The metadata of '" + type.GetFullName() +
                                                "' was asked for while it was being registered.");
    struct Unmark {
        Registry& r;
        const System::Type* t;
        ~Unmark() { r.building.erase(t); }
    } unmark{r, &type};

    const TypeInfo* base = type.BaseType() ? &Get(*type.BaseType()) : nullptr;
    auto info = std::make_unique<TypeInfo>(type);
    if (auto describe = type.GetDescriber()) describe(*info);
    info->Complete(base);
    const TypeInfo& result = *info;
    r.infos.emplace(&type, std::move(info));
    return result;
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) {
    const System::Type* type = System::Type::GetType(fullName);
    return type ? &Get(*type) : nullptr;
}

}  // namespace System::ComponentModel
