/*
 * Keeps a process-wide map from type-name text to designer factories and builds designers from it.
 * CreateFor reads the designer reference of the component's type, tries that reference's own
 * factory, and hands its text to Create. Create looks in the map first and then falls back to type
 * lookup by name. Access to the map is under one mutex, which is released before a factory runs.
 */
#include "platform/design/DesignerRegistry.h"

#include <map>
#include <mutex>

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/design/ControlDesigner.h"
#include "platform/forms/Control.h"
#include "platform/system/Exception.h"

namespace System::ComponentModel::Design {

namespace {

struct DesignerTable {
    std::mutex mutex;
    std::map<std::string, DesignerRegistry::Factory, std::less<>> byName;
};

// Allocated once and never destroyed, so the table stays usable in static constructors and
// destructors of other files.
DesignerTable& Table() {
    static DesignerTable& t = *new DesignerTable();
    return t;
}

// "Ns.Type , Assembly" gives "Ns.Type"; without a comma the whole text is kept, less trailing
// spaces. The result points into the argument and must not outlive it.
std::string_view ShortName(std::string_view typeName) {
    std::string_view s = typeName.substr(0, typeName.find(','));
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

void DesignerRegistry::Register(std::string typeName, Factory factory) {
    DesignerTable& t = Table();
    std::lock_guard lock(t.mutex);
    t.byName[std::move(typeName)] = std::move(factory);
}

// Compares the exact text, without cutting at a comma or asking Type::GetType, so Create may
// succeed where this returns false.
bool DesignerRegistry::IsRegistered(std::string_view typeName) {
    DesignerTable& t = Table();
    std::lock_guard lock(t.mutex);
    return t.byName.find(typeName) != t.byName.end();
}

std::unique_ptr<ComponentDesigner> DesignerRegistry::Create(std::string_view typeName) {
    Factory factory;
    {
        DesignerTable& t = Table();
        std::lock_guard lock(t.mutex);
        for (std::string_view name : {typeName, ShortName(typeName)})
            if (auto it = t.byName.find(name); it != t.byName.end() && it->second) {
                // Copied, so that a concurrent Register replacing the entry cannot affect the call
                // below.
                factory = it->second;
                break;
            }
    }
    if (factory) return factory();  // outside the lock: a designer's constructor may use the registry
    const System::Type* type = System::Type::GetType(ShortName(typeName));
    if (!type || !ComponentDesigner::StaticType().IsAssignableFrom(*type)) return nullptr;
    std::unique_ptr<System::Object> o = type->CreateInstance();
    // Ownership moves only after the cast succeeds; otherwise o still frees the object.
    if (auto* d = dynamic_cast<ComponentDesigner*>(o.get())) {
        o.release();
        return std::unique_ptr<ComponentDesigner>(d);
    }
    return nullptr;
}

std::unique_ptr<ComponentDesigner> DesignerRegistry::CreateFor(const IComponent& component) {
    auto* object = dynamic_cast<const System::Object*>(&component);
    const DesignerReference* ref = object ? TypeRegistry::Get(object->GetType()).GetDesigner() : nullptr;
    if (!ref) {
        if (dynamic_cast<const System::Windows::Forms::Control*>(&component))
            return std::make_unique<System::Windows::Forms::Design::ControlDesigner>();
        return std::make_unique<ComponentDesigner>();
    }
    // A factory result that is not a ComponentDesigner is freed, and the type-name text is tried
    // next.
    if (ref->factory) {
        std::unique_ptr<System::Object> o = ref->factory();
        if (auto* d = dynamic_cast<ComponentDesigner*>(o.get())) {
            o.release();
            return std::unique_ptr<ComponentDesigner>(d);
        }
    }
    if (auto d = Create(ref->typeName)) return d;
    throw System::InvalidOperationException("The designer '" + ref->typeName + "' of '" + object->GetType().GetFullName() +
                                            "' cannot be found.");
}

}  // namespace System::ComponentModel::Design
