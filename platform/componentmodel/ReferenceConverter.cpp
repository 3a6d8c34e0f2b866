/*
 * Converts between references to objects and the names they have on a design surface. The context
 * supplies the name lookup: its reference service is asked first, and its container or the
 * object's site serves as fallback. The standard values are built with the same naming, through
 * ConvertToString, so the list is sorted by the text of each object. Without a context only null
 * can be read from text.
 */
#include "platform/componentmodel/ReferenceConverter.h"

#include <algorithm>

#include "platform/componentmodel/Component.h"
#include "platform/componentmodel/ConverterText.h"
#include "platform/componentmodel/IReferenceService.h"
#include "platform/componentmodel/PropertyDescriptor.h"

namespace System::ComponentModel {

ORVA_DEFINE_TYPE(ReferenceConverter)

namespace {

// Written for null and read back as null; the comparison is case-sensitive.
constexpr const char* kNone = "(none)";

Design::IReferenceService* ReferenceServiceOf(ITypeDescriptorContext* context) {
    return context ? context->GetService<Design::IReferenceService>() : nullptr;
}

// A cross-cast from the interface to the object class; it gives null for a component that is not
// an Object.
System::Object* AsObject(IComponent* component) { return dynamic_cast<System::Object*>(component); }

// Gives an empty string for an object that is no component or has no site.
std::string SiteName(const System::Object* value) {
    if (auto* c = dynamic_cast<const IComponent*>(value))
        if (ISite* site = c->GetSite()) return site->GetName();
    return {};
}

}  // namespace

// An explicit type wins over the type of the context's property; with neither, Component is used.
const System::Type& ReferenceConverter::ReferenceType(ITypeDescriptorContext* context) const {
    if (type_) return *type_;
    if (context)
        if (const PropertyDescriptor* pd = context->GetPropertyDescriptor()) return pd->GetPropertyType();
    return Component::StaticType();
}

bool ReferenceConverter::CanConvertFrom(ITypeDescriptorContext* context, const System::Type& sourceType) const {
    return sourceType == System::TypeOf<std::string>() || TypeConverter::CanConvertFrom(context, sourceType);
}

System::Any ReferenceConverter::ConvertFrom(ITypeDescriptorContext* context, const System::Any& value) const {
    const std::string* text = System::AnyCastPtr<std::string>(value);
    if (!text) return TypeConverter::ConvertFrom(context, value);
    std::string name = detail::Trim(*text);
    // Null is returned as a typed Object pointer, not as an empty Any. Blank text and " (none) "
    // both end here after trimming.
    if (name.empty() || name == kNone) return System::Any(static_cast<System::Object*>(nullptr));
    if (context) {
        if (auto* refs = ReferenceServiceOf(context))
            if (System::Object* o = refs->GetReference(name)) return System::Any(o);
        // Also reached when a service exists but does not know the name.
        if (IContainer* container = context->GetContainer())
            if (System::Object* o = AsObject(container->GetComponents()[name])) return System::Any(o);
    }
    throw System::ArgumentException("'" + *text + "' is not a valid value for " + ReferenceType(context).GetName() + ".");
}

System::Any ReferenceConverter::ConvertTo(ITypeDescriptorContext* context, const System::Any& value,
                                          const System::Type& destinationType) const {
    if (destinationType != System::TypeOf<std::string>()) return TypeConverter::ConvertTo(context, value, destinationType);
    // Has to precede GetObject, so that null gets its own text instead of reaching the base class.
    if (value.IsEmpty() || value.IsNullReference()) return System::Any(std::string(kNone));
    System::Object* o = value.GetObject();
    // The value holds something other than an object reference, so the base class converts it.
    if (!o) return TypeConverter::ConvertTo(context, value, destinationType);
    if (auto* refs = ReferenceServiceOf(context)) {
        std::string name = refs->GetName(o);
        if (!name.empty()) return System::Any(name);
    }
    // The service has no name for the object or is absent; the site's name is the next choice, and
    // an object without one gives empty text.
    std::string name = SiteName(o);
    if (!name.empty()) return System::Any(name);
    return System::Any(std::string());
}

TypeConverter::StandardValuesCollection ReferenceConverter::GetStandardValues(ITypeDescriptorContext* context) const {
    StandardValuesCollection values;
    // Added ahead of the sorted part, so null stays first in the list; without a context it is the
    // only entry.
    values.emplace_back(static_cast<System::Object*>(nullptr));
    if (!context) return values;
    const System::Type& type = ReferenceType(context);
    std::vector<System::Object*> candidates;
    if (auto* refs = ReferenceServiceOf(context)) {
        candidates = refs->GetReferences(type);
    } else if (IContainer* container = context->GetContainer()) {
        for (IComponent* c : container->GetComponents())
            if (System::Object* o = AsObject(c); o && type.IsInstanceOfType(o)) candidates.push_back(o);
    }
    std::vector<std::pair<std::string, System::Object*>> named;
    for (System::Object* o : candidates) {
        if (!IsValueAllowed(context, *o)) continue;
        named.emplace_back(ConvertToString(context, System::Any(o)), o);
    }
    // Sorts by plain character order, so "Zebra" comes before "apple"; objects with equal text
    // keep the order in which they were found.
    std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [name, o] : named) values.emplace_back(o);
    return values;
}

bool ReferenceConverter::GetStandardValuesSupported(ITypeDescriptorContext*) const { return true; }
bool ReferenceConverter::GetStandardValuesExclusive(ITypeDescriptorContext*) const { return true; }

// Accepts each candidate, so this implementation removes nothing from the list in
// GetStandardValues.
bool ReferenceConverter::IsValueAllowed(ITypeDescriptorContext*, System::Object&) const { return true; }

}  // namespace System::ComponentModel
