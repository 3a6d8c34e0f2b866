/*
 * Answers questions about a type or object: its properties, attributes, converter, editor, default
 * property and names. Overloads taking an object use its run-time type. Property collections are
 * built from the type registry on first request and kept in a locked cache, while converters and
 * editors come from their own registries.
 */
#include "platform/componentmodel/TypeDescriptor.h"

#include <map>
#include <mutex>

#include "platform/componentmodel/IComponent.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/componentmodel/UITypeEditor.h"

namespace System::ComponentModel {

namespace {

// One descriptor per registered property, shared by every collection, so
// that a descriptor pointer stays valid for the life of the process.
struct DescriptorCache {
    std::mutex mutex;
    std::map<const TypeInfo*, PropertyDescriptorCollection> all;
    std::map<const TypeInfo*, PropertyDescriptorCollection> browsable;
    std::map<const PropertyInfo*, std::shared_ptr<PropertyDescriptor>> descriptors;
};

DescriptorCache& Cache() {
    static DescriptorCache& c = *new DescriptorCache();
    return c;
}

// The reference stays valid after the lock is released, because map nodes do not move and entries
// are never removed. The public methods return copies of the collection.
const PropertyDescriptorCollection& Collection(const TypeInfo& info, bool browsableOnly) {
    DescriptorCache& c = Cache();
    std::lock_guard lock(c.mutex);
    auto& map = browsableOnly ? c.browsable : c.all;
    if (auto it = map.find(&info); it != map.end()) return it->second;
    std::vector<std::shared_ptr<PropertyDescriptor>> items;
    for (const PropertyInfo* p : info.GetProperties()) {
        if (browsableOnly && !p->browsable) continue;
        // Both maps draw on the same descriptors. For three properties of which one is not
        // browsable, the full list has three entries and the browsable list two, and those two are
        // the same objects.
        auto& d = c.descriptors[p];
        if (!d) d = std::make_shared<PropertyDescriptor>(*p);
        items.push_back(d);
    }
    return map.emplace(&info, PropertyDescriptorCollection(std::move(items))).first->second;
}

}  // namespace

PropertyDescriptorCollection TypeDescriptor::GetProperties(const System::Object& component) {
    return GetProperties(component.GetType());
}

PropertyDescriptorCollection TypeDescriptor::GetProperties(const System::Type& type) {
    return Collection(TypeRegistry::Get(type), false);
}

PropertyDescriptorCollection TypeDescriptor::GetBrowsableProperties(const System::Object& component) {
    return Collection(TypeRegistry::Get(component.GetType()), true);
}

const AttributeCollection& TypeDescriptor::GetAttributes(const System::Object& component) {
    return GetAttributes(component.GetType());
}

const AttributeCollection& TypeDescriptor::GetAttributes(const System::Type& type) {
    return TypeRegistry::Get(type).GetAttributes();
}

std::shared_ptr<TypeConverter> TypeDescriptor::GetConverter(const System::Type& type) {
    return TypeConverterRegistry::Get(type);
}

std::shared_ptr<TypeConverter> TypeDescriptor::GetConverter(const System::Object& component) {
    return TypeConverterRegistry::Get(component.GetType());
}

std::shared_ptr<System::Drawing::Design::UITypeEditor> TypeDescriptor::GetEditor(const System::Type& type) {
    using System::Drawing::Design::EditorRegistry;
    // An Editor attribute counts only if it holds an EditorReference whose name resolves to an
    // editor. If any of these steps fails, the type's default editor is used.
    if (type.IsClass())
        if (const Attribute* a = TypeRegistry::Get(type).GetAttributes().Find(AttributeNames::Editor))
            if (const EditorReference* ref = System::AnyCastPtr<EditorReference>(a->GetValue()))
                if (auto editor = EditorRegistry::Resolve(ref->typeName)) return editor;
    return EditorRegistry::GetDefault(type);
}

std::shared_ptr<System::Drawing::Design::UITypeEditor> TypeDescriptor::GetEditor(const System::Object& component) {
    return GetEditor(component.GetType());
}

PropertyDescriptor* TypeDescriptor::GetDefaultProperty(const System::Object& component) {
    const TypeInfo& info = TypeRegistry::Get(component.GetType());
    std::string name = info.GetDefaultProperty();
    if (name.empty()) return nullptr;
    // Searches the full collection, so a default property that is not browsable can be found too.
    // The cache keeps the descriptor alive after the call.
    return Collection(info, false)[name];
}

std::string TypeDescriptor::GetClassName(const System::Object& component) { return component.GetType().GetFullName(); }

std::string TypeDescriptor::GetComponentName(const System::Object& component) {
    // An object that is not an IComponent, or is one without a site, gives an empty name.
    if (auto* c = dynamic_cast<const IComponent*>(&component))
        if (ISite* s = c->GetSite()) return s->GetName();
    return {};
}

}  // namespace System::ComponentModel
