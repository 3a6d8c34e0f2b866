/*
 * Supplies the default behaviour of converters and the process-wide table that finds one for a
 * type. The defaults write text but read nothing, and derived converters override what they
 * support. A lookup first makes sure the standard converters are registered, then tries the
 * per-type cache, registrations and class attributes up the base chain, and at last the enum,
 * component and plain fallbacks. All table access goes through one recursive lock, under which
 * factories run as well.
 */
#include "platform/componentmodel/TypeConverter.h"

#include <map>
#include <mutex>

#include "platform/componentmodel/Component.h"
#include "platform/componentmodel/EnumConverter.h"
#include "platform/componentmodel/ReferenceConverter.h"
#include "platform/componentmodel/TypeDescriptor.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/system/Exception.h"

namespace System::ComponentModel {

ORVA_DEFINE_TYPE(TypeConverter)
ORVA_DEFINE_TYPE(ExpandableObjectConverter)

namespace {

// An empty value has no type to name, so the error messages show "(null)" in its place.
std::string TypeNameOf(const System::Any& value) {
    return value.IsEmpty() ? std::string("(null)") : value.GetType().GetFullName();
}

}  // namespace

bool TypeConverter::CanConvertFrom(ITypeDescriptorContext*, const System::Type&) const { return false; }

bool TypeConverter::CanConvertTo(ITypeDescriptorContext*, const System::Type& destinationType) const {
    return destinationType == System::TypeOf<std::string>();
}

System::Any TypeConverter::ConvertFrom(ITypeDescriptorContext*, const System::Any& value) const {
    ThrowConvertFrom(value);
}

System::Any TypeConverter::ConvertTo(ITypeDescriptorContext*, const System::Any& value,
                                     const System::Type& destinationType) const {
    if (destinationType == System::TypeOf<std::string>()) return System::Any(value.ToString());
    ThrowConvertTo(value, destinationType);
}

// Goes through the virtual ConvertTo, so an override there also changes this text. Such an
// override must return a std::string for the string destination, as the cast here expects that
// type.
std::string TypeConverter::ConvertToString(ITypeDescriptorContext* context, const System::Any& value) const {
    return System::AnyCast<std::string>(ConvertTo(context, value, System::TypeOf<std::string>()));
}

bool TypeConverter::GetCreateInstanceSupported(ITypeDescriptorContext*) const { return false; }

System::Any TypeConverter::CreateInstance(ITypeDescriptorContext*,
                                          const std::vector<std::pair<std::string, System::Any>>&) const {
    return {};
}

bool TypeConverter::GetPropertiesSupported(ITypeDescriptorContext*) const { return false; }

PropertyDescriptorCollection TypeConverter::GetProperties(ITypeDescriptorContext*, const System::Any&) const {
    return {};
}

TypeConverter::StandardValuesCollection TypeConverter::GetStandardValues(ITypeDescriptorContext*) const { return {}; }
bool TypeConverter::GetStandardValuesSupported(ITypeDescriptorContext*) const { return false; }
bool TypeConverter::GetStandardValuesExclusive(ITypeDescriptorContext*) const { return false; }

// Finds out by really converting and discarding the result, so it costs as much as ConvertFrom.
// Only exceptions derived from std::exception count as "not valid"; others reach the caller.
bool TypeConverter::IsValid(ITypeDescriptorContext* context, const System::Any& value) const {
    try {
        if (value.IsEmpty()) return true;
        if (!CanConvertFrom(context, value.GetType())) return false;
        ConvertFrom(context, value);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TypeConverter::ThrowConvertFrom(const System::Any& value) const {
    throw System::NotSupportedException(GetType().GetName() + " cannot convert from " + TypeNameOf(value) + ".");
}

void TypeConverter::ThrowConvertTo(const System::Any& value, const System::Type& destinationType) const {
    throw System::NotSupportedException("'" + GetType().GetName() + "' is unable to convert '" + TypeNameOf(value) +
                                        "' to '" + destinationType.GetFullName() + "'.");
}

bool ExpandableObjectConverter::GetPropertiesSupported(ITypeDescriptorContext*) const { return true; }

PropertyDescriptorCollection ExpandableObjectConverter::GetProperties(ITypeDescriptorContext*,
                                                                      const System::Any& value) const {
    // A value that holds no object, such as a number or a null reference, has no sub-properties to
    // show.
    if (const System::Object* o = value.GetObject()) return TypeDescriptor::GetBrowsableProperties(*o);
    return {};
}

// ---- registry ----

namespace {

struct ConverterEntry {
    TypeConverterRegistry::Factory factory;
    // Null until the first lookup runs the factory, then shared by all callers.
    std::shared_ptr<TypeConverter> instance;
};

struct ConverterTable {
    // Recursive because registering the standard converters calls Register on the thread that
    // already holds the lock. A factory may likewise look up another converter.
    std::recursive_mutex mutex;
    std::map<const System::Type*, ConverterEntry> entries;
    // Converters made for a type without a registration of its own (enums,
    // components, class attributes), cached per type.
    std::map<const System::Type*, std::shared_ptr<TypeConverter>> implicit;
    TypeConverterRegistry::Factory enumFallback;
    std::shared_ptr<TypeConverter> enumInstance;
    std::shared_ptr<TypeConverter> plain = std::make_shared<TypeConverter>();
    bool standardRegistered = false;
};

ConverterTable& Table() {
    // Allocated once and never destroyed, so lookups made by destructors of other static objects
    // at exit still find a live table.
    static ConverterTable& t = *new ConverterTable();
    return t;
}

// Registers the standard converters on first use; the caller holds the lock.
void EnsureStandardLocked(ConverterTable& t) {
    if (t.standardRegistered) return;
    // Set before the call: the Register calls inside come back to this function, which would
    // otherwise recurse without end.
    t.standardRegistered = true;
    RegisterStandardConverters();
}

// The caller holds the table's lock, which keeps two threads from running the factory at once. If
// the factory throws or returns null, nothing is stored and the next lookup tries again.
std::shared_ptr<TypeConverter> Instance(ConverterEntry& e) {
    if (!e.instance && e.factory) e.instance = e.factory();
    return e.instance;
}

// The converter that a class's own TypeConverter attribute names, or null.
std::shared_ptr<TypeConverter> FromClassAttribute(const System::Type& type) {
    if (!type.IsClass()) return nullptr;
    const Attribute* a = TypeRegistry::Get(type).GetOwnAttributes().Find(AttributeNames::TypeConverter);
    if (!a) return nullptr;
    const ConverterReference* ref = System::AnyCastPtr<ConverterReference>(a->GetValue());
    if (!ref) return nullptr;
    // The factory comes first; the type name is used only if there is no factory or it returns
    // null.
    if (ref->factory)
        if (auto c = ref->factory()) return c;
    if (const System::Type* t = System::Type::GetType(ref->typeName)) {
        std::unique_ptr<System::Object> o = t->CreateInstance();
        // Ownership passes on only once the object proves to be a TypeConverter. Otherwise the
        // unique_ptr destroys it and the result is null.
        if (auto* c = dynamic_cast<TypeConverter*>(o.get())) {
            o.release();
            return std::shared_ptr<TypeConverter>(c);
        }
    }
    return nullptr;
}

}  // namespace

void TypeConverterRegistry::EnsureStandard() {
    ConverterTable& t = Table();
    std::lock_guard lock(t.mutex);
    EnsureStandardLocked(t);
}

void TypeConverterRegistry::Register(const System::Type& type, Factory factory) {
    ConverterTable& t = Table();
    std::lock_guard lock(t.mutex);
    EnsureStandardLocked(t);  // a converter registered by the application wins over a standard one
    // The empty instance makes the next lookup call the new factory. Callers that hold the
    // previous converter keep it alive through their shared_ptr.
    t.entries[&type] = ConverterEntry{std::move(factory), nullptr};
    t.implicit.clear();  // a cached converter of a derived class may now come from this one
}

void TypeConverterRegistry::SetEnumFallback(Factory factory) {
    ConverterTable& t = Table();
    std::lock_guard lock(t.mutex);
    t.enumFallback = std::move(factory);
    // Dropped so that the next enum lookup that needs the fallback builds it with the new factory.
    t.enumInstance.reset();
}

std::shared_ptr<TypeConverter> TypeConverterRegistry::Find(const System::Type& type) {
    ConverterTable& t = Table();
    std::lock_guard lock(t.mutex);
    EnsureStandardLocked(t);
    auto it = t.entries.find(&type);
    return it == t.entries.end() ? nullptr : Instance(it->second);
}

std::shared_ptr<TypeConverter> TypeConverterRegistry::Get(const System::Type& type) {
    // Describe the class chain first (outside the table's lock): class-level
    // TypeConverter attributes live in the type registry.
    if (type.IsClass()) TypeRegistry::Get(type);
    ConverterTable& t = Table();
    std::lock_guard lock(t.mutex);
    EnsureStandardLocked(t);
    if (auto it = t.implicit.find(&type); it != t.implicit.end()) return it->second;
    std::shared_ptr<TypeConverter> result;
    // The nearest class wins, and within one class a registration beats the attribute. If B
    // derives from A, an attribute on B is chosen over a registration for A; without one, the walk
    // goes on to A.
    for (const System::Type* k = &type; k && !result; k = k->BaseType()) {
        auto it = t.entries.find(k);
        if (it != t.entries.end()) result = Instance(it->second);
        if (!result) result = FromClassAttribute(*k);
    }
    // The fallback's single instance serves many enums, whereas an EnumConverter is made for one
    // type.
    if (!result && type.IsEnum()) {
        if (t.enumFallback) {
            if (!t.enumInstance) t.enumInstance = t.enumFallback();
            result = t.enumInstance;
        }
        if (!result) result = std::make_shared<EnumConverter>(type);
    }
    // Comes after the walk, so a registration or attribute on any base class takes precedence over
    // the reference converter.
    if (!result && Component::StaticType().IsAssignableFrom(type)) result = std::make_shared<ReferenceConverter>(type);
    // Not cached in implicit, so such a type is searched again on each lookup.
    if (!result) return t.plain;
    t.implicit.emplace(&type, result);
    return result;
}

}  // namespace System::ComponentModel
