#include "platform/componentmodel/PropertyDescriptor.h"

#include <map>
#include <mutex>

#include "platform/componentmodel/TypeConverter.h"
#include "platform/system/Exception.h"

namespace System::ComponentModel {

namespace {

// Text defaults are read once per property through their type's converter.
struct TextDefaults {
    std::mutex mutex;
    std::map<const PropertyInfo*, System::Any> values;
};

TextDefaults& TheTextDefaults() {
    static TextDefaults& t = *new TextDefaults();
    return t;
}

}  // namespace

AttributeCollection PropertyDescriptor::GetAttributes() const {
    const PropertyInfo& p = *info_;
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
    if (HasDefaultValue()) a.Set(Attribute(std::string(N::DefaultValue), GetDefaultValue()));
    return a;
}

std::shared_ptr<TypeConverter> PropertyDescriptor::GetConverter() const {
    if (info_->converterFactory)
        if (auto c = info_->converterFactory()) return c;
    if (!info_->converterTypeName.empty())
        if (const System::Type* t = System::Type::GetType(info_->converterTypeName)) {
            std::unique_ptr<System::Object> o = t->CreateInstance();
            if (auto* c = dynamic_cast<TypeConverter*>(o.get())) {
                o.release();
                return std::shared_ptr<TypeConverter>(c);
            }
        }
    return TypeConverterRegistry::Get(GetPropertyType());
}

bool PropertyDescriptor::HasDefaultValue() const {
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
        if (auto it = t.values.find(info_); it != t.values.end()) return it->second;
    }
    System::Any value;
    try {
        value = TypeConverterRegistry::Get(*info_->defaultTextType)->ConvertFromInvariantString(info_->defaultText);
    } catch (const std::exception&) {
        value.Reset();  // an unreadable text default counts as no default
    }
    std::lock_guard lock(t.mutex);
    return t.values.emplace(info_, value).first->second;
}

System::Any PropertyDescriptor::GetValue(const System::Object& component) const { return info_->getter(component); }

void PropertyDescriptor::SetValue(System::Object& component, const System::Any& value) const {
    if (IsReadOnly())
        throw System::NotSupportedException("Property '" + info_->name + "' of '" + info_->componentType->GetFullName() +
                                            "' is read-only.");
    info_->setter(component, value);
}

bool PropertyDescriptor::ShouldSerializeValue(const System::Object& component) const {
    if (info_->shouldSerialize) return info_->shouldSerialize(component);
    if (IsReadOnly()) return info_->serializationVisibility == DesignerSerializationVisibility::Content;
    System::Any def = GetDefaultValue();
    if (HasDefaultValue()) return !GetValue(component).Equals(def);
    return true;
}

bool PropertyDescriptor::CanResetValue(const System::Object& component) const {
    if (IsReadOnly()) return false;
    if (HasDefaultValue()) return !GetValue(component).Equals(GetDefaultValue());
    if (info_->reset) return info_->shouldSerialize ? info_->shouldSerialize(component) : true;
    return false;
}

void PropertyDescriptor::ResetValue(System::Object& component) const {
    if (HasDefaultValue() && !IsReadOnly()) {
        SetValue(component, GetDefaultValue());
        return;
    }
    if (info_->reset) info_->reset(component);
}

}  // namespace System::ComponentModel
