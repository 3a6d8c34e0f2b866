/*
 * Implements what a property descriptor does beyond handing out its PropertyInfo: resolving
 * converter, editor and default value, and reading, writing and resetting the value on a
 * component. A write or reset runs in a fixed order: check, read the old value, announce the
 * change, write, report old and new values, then call the value-changed handlers. The change
 * service is looked up through the component's site, so an unsited component gets only the
 * handlers. Text defaults are cached for the whole process, while the converter and the handlers
 * are kept per descriptor.
 */
#include "platform/componentmodel/PropertyDescriptor.h"

#include <map>
#include <mutex>

#include "platform/componentmodel/IComponent.h"
#include "platform/componentmodel/IComponentChangeService.h"
#include "platform/componentmodel/TypeConverter.h"
#include "platform/componentmodel/TypeDescriptor.h"
#include "platform/componentmodel/UITypeEditor.h"
#include "platform/system/Exception.h"

namespace System::ComponentModel {

namespace {

// Text defaults are read once per property through their type's converter.
struct TextDefaults {
    // Guards the map only; it is not held while a default is being converted.
    std::mutex mutex;
    // Keyed by address, so descriptors built on the same PropertyInfo share one entry, and that
    // PropertyInfo must stay in place. An empty value is stored too, which keeps unreadable text
    // from being parsed again.
    std::map<const PropertyInfo*, System::Any> values;
};

// The object is never deleted, so defaults can still be read while other static objects are being
// destroyed.
TextDefaults& TheTextDefaults() {
    static TextDefaults& t = *new TextDefaults();
    return t;
}

// The change service of a sited component's design surface, or null.
Design::IComponentChangeService* ChangeServiceOf(const System::Object& component) {
    // An object that is no IComponent, a component without a site and a site without the service
    // all give null, and callers then skip the notification.
    auto* c = dynamic_cast<const IComponent*>(&component);
    ISite* site = c ? c->GetSite() : nullptr;
    return site ? site->GetService<Design::IComponentChangeService>() : nullptr;
}

}  // namespace

AttributeCollection PropertyDescriptor::GetAttributes() const {
    const PropertyInfo& p = *info_;
    // Works on a copy, so the attributes stored with the PropertyInfo stay as declared. Text
    // fields are added below only when filled in, the flags in each case.
    AttributeCollection a = p.attributes;
    namespace N = AttributeNames;
    if (!p.category.empty()) a.Set(Attribute(std::string(N::Category), p.category));
    if (!p.description.empty()) a.Set(Attribute(std::string(N::Description), p.description));
    if (!p.displayName.empty()) a.Set(Attribute(std::string(N::DisplayName), p.displayName));
    a.Set(Attribute(std::string(N::Browsable), p.browsable));
    a.Set(Attribute(std::string(N::ReadOnly), p.IsReadOnly()));
    a.Set(Attribute(std::string(N::DesignerSerializationVisibility), p.serializationVisibility));
    a.Set(Attribute(std::string(N::EditorBrowsable), p.editorBrowsable));
    a.Set(Attribute(std::string(N::Localizable), p.localizable));
    a.Set(Attribute(std::string(N::RefreshProperties), p.refreshProperties));
    if (!p.editor.typeName.empty()) a.Set(Attribute(std::string(N::Editor), p.editor));
    if (!p.converterTypeName.empty()) a.Set(Attribute(std::string(N::TypeConverter), p.converterTypeName));
    // Asks HasDefaultValue rather than defaultKind, so a text default that cannot be read produces
    // no attribute.
    if (HasDefaultValue()) a.Set(Attribute(std::string(N::DefaultValue), GetDefaultValue()));
    return a;
}

// Tries the property's factory, then its named converter type, then the registry entry for the
// property type.
std::shared_ptr<TypeConverter> PropertyDescriptor::GetConverter() const {
    // The flag records the attempt, not its success: a property without a converter of its own is
    // not looked up again.
    if (!converterResolved_) {
        converterResolved_ = true;
        if (info_->converterFactory) converter_ = info_->converterFactory();
        if (!converter_ && !info_->converterTypeName.empty())
            if (const System::Type* t = System::Type::GetType(info_->converterTypeName)) {
                // The unique_ptr owns the new object until the cast shows it to be a
                // TypeConverter; an object of another class is destroyed here.
                std::unique_ptr<System::Object> o = t->CreateInstance();
                if (auto* c = dynamic_cast<TypeConverter*>(o.get())) {
                    o.release();
                    converter_ = std::shared_ptr<TypeConverter>(c);
                }
            }
    }
    // The registry's answer is not stored in converter_, so it is asked for again on each call.
    return converter_ ? converter_ : TypeConverterRegistry::Get(GetPropertyType());
}

std::shared_ptr<System::Drawing::Design::UITypeEditor> PropertyDescriptor::GetEditor() const {
    // An editor name that does not resolve is no error; the editor of the property type is used
    // instead.
    if (!info_->editor.typeName.empty())
        if (auto e = System::Drawing::Design::EditorRegistry::Resolve(info_->editor.typeName)) return e;
    return TypeDescriptor::GetEditor(GetPropertyType());
}

bool PropertyDescriptor::HasDefaultValue() const {
    // A text default counts only if it converts, so this call may run the type's converter the
    // first time.
    if (info_->defaultKind == DefaultValueKind::Text) return !GetDefaultValue().IsEmpty();
    return info_->defaultKind == DefaultValueKind::Value;
}

System::Any PropertyDescriptor::GetDefaultValue() const {
    switch (info_->defaultKind) {
    case DefaultValueKind::None:
        return {};
    case DefaultValueKind::Value:
        return info_->defaultValue;
    case DefaultValueKind::Text:
        break;
    }
    TextDefaults& t = TheTextDefaults();
    {
        std::lock_guard lock(t.mutex);
        // A hit may be an empty value, meaning that an earlier conversion failed.
        if (auto it = t.values.find(info_); it != t.values.end()) return it->second;
    }
    System::Any value;
    try {
        // Runs without the lock because a converter is foreign code: if it asked for another text
        // default, it would lock the same non-recursive mutex twice.
        value = TypeConverterRegistry::Get(*info_->defaultTextType)->ConvertFromInvariantString(info_->defaultText);
    } catch (const std::exception&) {
        value.Reset();  // an unreadable text default counts as no default
    }
    std::lock_guard lock(t.mutex);
    // Two threads may both have converted the text; emplace keeps the entry that came first, and
    // both return that one.
    return t.values.emplace(info_, value).first->second;
}

System::Any PropertyDescriptor::GetValue(const System::Object& component) const { return info_->getter(component); }

void PropertyDescriptor::SetValue(System::Object& component, const System::Any& value) const {
    // Comes before the component check, so a read-only property ignores even a component of the
    // wrong class.
    if (IsReadOnly()) return;
    if (!info_->componentType->IsInstanceOfType(&component))
        throw System::ArgumentException("Object does not match target type.", "component");
    // Must stay ahead of NotifyChanging, so that a rejected value leaves no announced change
    // without its completion.
    if (info_->checkValue) info_->checkValue(value);
    System::Any oldValue = GetValue(component);
    NotifyChanging(component);
    info_->setter(component, value);
    // The value is read back instead of reporting the argument, since a setter may adjust it: if
    // it limits 150 to 100, the service is told 100.
    NotifyChanged(component, oldValue, GetValue(component));
    OnValueChanged(component, System::EventArgs::Empty);
}

System::Connection PropertyDescriptor::AddValueChanged(
    System::Object& component, std::function<void(System::Object*, System::EventArgs&)> handler) const {
    // Drop the entries of components that are gone.
    for (auto it = valueChanged_.begin(); it != valueChanged_.end();)
        it = it->second.lifetime.expired() ? valueChanged_.erase(it) : std::next(it);
    // Entries are found by address, and a new component can occupy the address of a destroyed one.
    // The sweep above keeps it from inheriting the old handlers.
    ValueChangedEntry& entry = valueChanged_[&component];
    if (!entry.handlers || entry.lifetime.expired()) {
        entry.lifetime = component.GetLifetimeToken();
        entry.handlers = std::make_shared<System::EventHandler>();
    }
    return entry.handlers->Connect(std::move(handler));
}

void PropertyDescriptor::RemoveValueChanged(System::Object& component, const System::Connection& connection) const {
    auto it = valueChanged_.find(&component);
    // An expired entry belongs to a destroyed component, even if a new one now has its address.
    if (it == valueChanged_.end() || it->second.lifetime.expired()) return;
    it->second.handlers->Disconnect(connection);
}

void PropertyDescriptor::OnValueChanged(System::Object& component, System::EventArgs& e) const {
    auto it = valueChanged_.find(&component);
    if (it == valueChanged_.end() || it->second.lifetime.expired()) return;
    std::shared_ptr<System::EventHandler> handlers = it->second.handlers;  // a handler may remove the entry
    handlers->Raise(&component, e);
}

void PropertyDescriptor::NotifyChanging(System::Object& component) const {
    if (auto* changes = ChangeServiceOf(component)) changes->OnComponentChanging(&component, this);
}

void PropertyDescriptor::NotifyChanged(System::Object& component, const System::Any& oldValue,
                                       const System::Any& newValue) const {
    if (auto* changes = ChangeServiceOf(component)) changes->OnComponentChanged(&component, this, oldValue, newValue);
}

bool PropertyDescriptor::ShouldSerializeValue(const System::Object& component) const {
    // The hook decides alone, even for a read-only property.
    if (info_->shouldSerialize) return info_->shouldSerialize(component);
    if (IsReadOnly()) return info_->serializationVisibility == DesignerSerializationVisibility::Content;
    System::Any def = GetDefaultValue();
    // With a default of 5, a current value of 5 gives false and 7 gives true.
    if (HasDefaultValue()) return !GetValue(component).Equals(def);
    return true;
}

bool PropertyDescriptor::CanResetValue(const System::Object& component) const {
    if (IsReadOnly()) return false;
    // The default takes precedence over the Reset hook, in the same order as ResetValue.
    if (HasDefaultValue()) return !GetValue(component).Equals(GetDefaultValue());
    if (info_->reset) return info_->shouldSerialize ? info_->shouldSerialize(component) : true;
    return false;
}

void PropertyDescriptor::ResetValue(System::Object& component) const {
    if (HasDefaultValue() && !IsReadOnly()) {
        // SetValue brings the checks, notifications and handlers along.
        SetValue(component, GetDefaultValue());
        return;
    }
    if (!info_->reset) return;
    if (!info_->componentType->IsInstanceOfType(&component))
        throw System::ArgumentException("Object does not match target type.", "component");
    // The hook writes the value itself and bypasses SetValue, so the same sequence is repeated
    // around it.
    System::Any oldValue = GetValue(component);
    NotifyChanging(component);
    info_->reset(component);
    NotifyChanged(component, oldValue, GetValue(component));
    OnValueChanged(component, System::EventArgs::Empty);
}

}  // namespace System::ComponentModel
