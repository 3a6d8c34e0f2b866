#pragma once
// The type registry: one description per class of its class attributes and
// properties, read by property grids, designers, action lists and
// serialisers.
//
// A class declares its Type with ORVA_OBJECT (platform/system/Type.h) and
// writes its table in its .cpp:
//
//     ORVA_REGISTER_TYPE(Orva::Qiv::WinForms::Orva2Panel) {
//         t.Description("An advanced panel control.").ToolboxItem(true);
//         t.Property("BorderRadius", &Orva2Panel::GetBorderRadius, &Orva2Panel::SetBorderRadius)
//             .Description("The curve angle of the control on all angles.")
//             .ShouldSerialize(&Orva2Panel::ShouldSerializeBorderRadius);
//         t.Property("FillColor", &Orva2Panel::GetFillColor, &Orva2Panel::SetFillColor)
//             .DefaultValue(System::TypeOf<Color>(), "White");
//     }
//
// The table runs lazily, the first time the registry describes the class
// (after its base classes' tables), never at static-initialisation time.
// The body is a static member of the class, so it may name private members.
//
// Lookup: TypeRegistry::Get(obj.GetType()) gives the run-time class's
// TypeInfo. Its properties are the class's own, in registration order,
// followed by the base classes' (nearest base first) that the class does not
// redeclare: a property registered again under the same name in a derived
// class replaces the base's and takes the derived class's position. Class
// attributes are inherited: a derived class's own attribute of a name
// replaces the base's.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/componentmodel/Attributes.h"
#include "platform/componentmodel/EnumConverter.h"
#include "platform/system/Any.h"
#include "platform/system/Exception.h"
#include "platform/system/Object.h"
#include "platform/system/Type.h"

namespace System::ComponentModel {

class TypeConverter;

// How a property's default value is given.
enum class DefaultValueKind {
    None,   // no default: serialisation asks ShouldSerialize or always writes
    Value,  // a typed value
    Text,   // a text read through the converter of a type, when first asked
};

struct PropertyInfo {
    std::string name;
    const System::Type* propertyType = nullptr;
    // The class that registered the property.
    const System::Type* componentType = nullptr;
    std::function<System::Any(const System::Object&)> getter;
    // Absent: the property is read-only.
    std::function<void(System::Object&, const System::Any&)> setter;
    // Throws InvalidCastException when a value cannot be given to the setter.
    std::function<void(const System::Any&)> checkValue;

    DefaultValueKind defaultKind = DefaultValueKind::None;
    System::Any defaultValue;                         // Value
    const System::Type* defaultTextType = nullptr;    // Text
    std::string defaultText;                          // Text

    std::string category;  // empty: none ("Misc" in a property grid)
    std::string description;
    std::string displayName;  // empty: the name
    bool browsable = true;
    bool readOnly = false;  // read-only attribute on a property with a setter
    DesignerSerializationVisibility serializationVisibility = DesignerSerializationVisibility::Visible;
    EditorBrowsableState editorBrowsable = EditorBrowsableState::Always;
    bool localizable = false;
    RefreshProperties refreshProperties = RefreshProperties::None;
    // The property's own converter: a factory, or a type name to create; both
    // empty: the converter of the property's type.
    std::function<std::shared_ptr<TypeConverter>()> converterFactory;
    std::string converterTypeName;
    EditorReference editor;
    std::function<bool(const System::Object&)> shouldSerialize;
    std::function<void(System::Object&)> reset;
    // Further attributes, by name.
    AttributeCollection attributes;

    bool IsReadOnly() const noexcept { return !setter || readOnly; }
    const std::string& GetDisplayName() const noexcept { return displayName.empty() ? name : displayName; }
};

struct EventInfo {
    std::string name;
    const System::Type* componentType = nullptr;
    std::string category;
    std::string description;
    bool browsable = true;
};

class TypeInfo {
public:
    explicit TypeInfo(const System::Type& type) : type_(&type) {}
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    const System::Type& GetType() const noexcept { return *type_; }
    // The base class's description, null for Object and non-class types.
    const TypeInfo* GetBase() const noexcept { return base_; }

    // Class attributes, own and inherited.
    const AttributeCollection& GetAttributes() const noexcept { return attributes_; }
    // Only the attributes this class registered itself.
    const AttributeCollection& GetOwnAttributes() const noexcept { return ownAttributes_; }
    std::string GetDescription() const { return attributes_.Get<std::string>(AttributeNames::Description, {}); }
    std::string GetCategory() const { return attributes_.Get<std::string>(AttributeNames::Category, {}); }
    // Null when neither this class nor a base names a designer.
    const DesignerReference* GetDesigner() const;
    // Absent attribute: true (a component shows in the toolbox by default).
    bool GetToolboxItem() const { return attributes_.Get<bool>(AttributeNames::ToolboxItem, true); }
    std::string GetToolboxBitmap() const { return attributes_.Get<std::string>(AttributeNames::ToolboxBitmap, {}); }
    std::string GetDefaultEvent() const { return attributes_.Get<std::string>(AttributeNames::DefaultEvent, {}); }
    std::string GetDefaultProperty() const { return attributes_.Get<std::string>(AttributeNames::DefaultProperty, {}); }

    // All properties (own first, then inherited; see the file comment).
    const std::vector<const PropertyInfo*>& GetProperties() const noexcept { return properties_; }
    // Case-sensitive; null when absent.
    const PropertyInfo* FindProperty(std::string_view name) const noexcept;
    // Only the properties this class registered itself, in order.
    const std::deque<PropertyInfo>& GetOwnProperties() const noexcept { return ownProperties_; }

    const std::vector<const EventInfo*>& GetEvents() const noexcept { return events_; }
    const EventInfo* FindEvent(std::string_view name) const noexcept;

    // Used while registering (TypeBuilder).
    AttributeCollection& MutableOwnAttributes() noexcept { return ownAttributes_; }
    PropertyInfo& AddOwnProperty(PropertyInfo p);
    EventInfo& AddOwnEvent(EventInfo e);

private:
    friend class TypeRegistry;
    void Complete(const TypeInfo* base);

    const System::Type* type_;
    const TypeInfo* base_ = nullptr;
    AttributeCollection ownAttributes_;
    AttributeCollection attributes_;
    std::deque<PropertyInfo> ownProperties_;  // deque: stable addresses
    std::vector<const PropertyInfo*> properties_;
    std::deque<EventInfo> ownEvents_;
    std::vector<const EventInfo*> events_;
};

class TypeRegistry {
public:
    // The description of a type, built on first request (thread-safe).
    // Types that register nothing get an empty description (with their base
    // classes' inherited metadata).
    static const TypeInfo& Get(const System::Type& type);
    template <class T>
    static const TypeInfo& Get() {
        return Get(System::TypeOf<T>());
    }
    // The description of a class by its full name, when its Type exists.
    static const TypeInfo* Find(std::string_view fullName);
};

namespace detail {

template <class M>
struct MemberFnTraits {
    static constexpr bool isMember = false;
};
template <class R, class C, class P>
struct MemberFnTraits<R (C::*)(P)> {
    static constexpr bool isMember = true;
    using Param = std::remove_cvref_t<P>;
};
template <class R, class C, class P>
struct MemberFnTraits<R (C::*)(P) noexcept> {
    static constexpr bool isMember = true;
    using Param = std::remove_cvref_t<P>;
};

template <class Cls>
Cls& CheckedComponent(System::Object& o) {
    if (auto* c = dynamic_cast<Cls*>(&o)) return *c;
    throw System::ArgumentException("Object does not match target type.", "component");
}
template <class Cls>
const Cls& CheckedComponent(const System::Object& o) {
    if (auto* c = dynamic_cast<const Cls*>(&o)) return *c;
    throw System::ArgumentException("Object does not match target type.", "component");
}

}  // namespace detail

// Fluent setters for one property's metadata.
template <class Cls, class T>
class PropertyBuilder {
public:
    explicit PropertyBuilder(PropertyInfo& p) : p_(&p) {}

    PropertyBuilder& Category(std::string v) { return Set(p_->category, std::move(v)); }
    PropertyBuilder& Description(std::string v) { return Set(p_->description, std::move(v)); }
    PropertyBuilder& DisplayName(std::string v) { return Set(p_->displayName, std::move(v)); }
    PropertyBuilder& Browsable(bool v) { return Set(p_->browsable, v); }
    PropertyBuilder& ReadOnly(bool v) { return Set(p_->readOnly, v); }
    PropertyBuilder& DesignerSerializationVisibility(ComponentModel::DesignerSerializationVisibility v) {
        return Set(p_->serializationVisibility, v);
    }
    PropertyBuilder& EditorBrowsable(EditorBrowsableState v) { return Set(p_->editorBrowsable, v); }
    PropertyBuilder& Localizable(bool v) { return Set(p_->localizable, v); }
    PropertyBuilder& RefreshProperties(ComponentModel::RefreshProperties v) { return Set(p_->refreshProperties, v); }
    PropertyBuilder& Editor(std::string typeName, std::string baseTypeName = {}) {
        p_->editor = EditorReference{std::move(typeName), std::move(baseTypeName)};
        return *this;
    }
    // The property's converter by type name (created through Type::GetType).
    PropertyBuilder& Converter(std::string typeName) { return Set(p_->converterTypeName, std::move(typeName)); }
    // The property's converter by class; C derives from TypeConverter.
    template <class C>
    PropertyBuilder& Converter() {
        p_->converterTypeName = System::TypeOf<C>().GetFullName();
        p_->converterFactory = [] { return std::shared_ptr<TypeConverter>(std::make_shared<C>()); };
        return *this;
    }
    PropertyBuilder& Converter(std::function<std::shared_ptr<TypeConverter>()> factory) {
        return Set(p_->converterFactory, std::move(factory));
    }

    // A typed default; a value convertible to the property's type (0 for a
    // float property) is stored as the property's type.
    template <class V>
    PropertyBuilder& DefaultValue(V&& v) {
        p_->defaultKind = DefaultValueKind::Value;
        using D = std::decay_t<V>;
        if constexpr (std::is_same_v<D, std::nullptr_t>)
            p_->defaultValue = System::Any(T{});
        else if constexpr (!std::is_same_v<D, T> && std::is_constructible_v<T, V>)
            p_->defaultValue = System::Any(T(std::forward<V>(v)));
        else
            p_->defaultValue = System::Any(std::forward<V>(v));
        return *this;
    }
    // A default given as text, read through `type`'s converter when first
    // needed ("White" for a Color, "0, 0, 0, 0" for a Padding).
    PropertyBuilder& DefaultValue(const System::Type& type, std::string text) {
        p_->defaultKind = DefaultValueKind::Text;
        p_->defaultTextType = &type;
        p_->defaultText = std::move(text);
        return *this;
    }
    // `f` is a const member function returning bool, or a callable taking const Cls&.
    template <class F>
    PropertyBuilder& ShouldSerialize(F f) {
        p_->shouldSerialize = [f](const System::Object& o) {
            return static_cast<bool>(std::invoke(f, detail::CheckedComponent<Cls>(o)));
        };
        return *this;
    }
    // `f` is a member function taking no arguments, or a callable taking Cls&.
    template <class F>
    PropertyBuilder& Reset(F f) {
        p_->reset = [f](System::Object& o) { std::invoke(f, detail::CheckedComponent<Cls>(o)); };
        return *this;
    }
    PropertyBuilder& Attribute(std::string name, System::Any value) {
        p_->attributes.Set(ComponentModel::Attribute(std::move(name), std::move(value)));
        return *this;
    }
    PropertyInfo& Info() noexcept { return *p_; }

private:
    template <class F, class V>
    PropertyBuilder& Set(F& field, V&& v) {
        field = std::forward<V>(v);
        return *this;
    }
    PropertyInfo* p_;
};

// The table of one class, given to the ORVA_REGISTER_TYPE body as `t`.
template <class Cls>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(&info) {}

    TypeBuilder& Description(std::string v) { return Attr(AttributeNames::Description, std::move(v)); }
    TypeBuilder& Category(std::string v) { return Attr(AttributeNames::Category, std::move(v)); }
    TypeBuilder& Designer(std::string typeName) {
        return Attr(AttributeNames::Designer, DesignerReference{std::move(typeName), {}});
    }
    TypeBuilder& Designer(std::string typeName, std::function<std::unique_ptr<System::Object>()> factory) {
        return Attr(AttributeNames::Designer, DesignerReference{std::move(typeName), std::move(factory)});
    }
    // The converter of the class's values (TypeDescriptor::GetConverter of
    // the class and of its derived classes without their own).
    template <class C>
    TypeBuilder& Converter() {
        return Attr(AttributeNames::TypeConverter,
                    ConverterReference{System::TypeOf<C>().GetFullName(),
                                       [] { return std::shared_ptr<TypeConverter>(std::make_shared<C>()); }});
    }
    TypeBuilder& Converter(std::string typeName) {
        return Attr(AttributeNames::TypeConverter, ConverterReference{std::move(typeName), {}});
    }
    // The editor of the class's values, by type-name text.
    TypeBuilder& Editor(std::string typeName, std::string baseTypeName = {}) {
        return Attr(AttributeNames::Editor, EditorReference{std::move(typeName), std::move(baseTypeName)});
    }
    TypeBuilder& ToolboxItem(bool v) { return Attr(AttributeNames::ToolboxItem, v); }
    TypeBuilder& ToolboxBitmap(std::string v) { return Attr(AttributeNames::ToolboxBitmap, std::move(v)); }
    TypeBuilder& DefaultEvent(std::string v) { return Attr(AttributeNames::DefaultEvent, std::move(v)); }
    TypeBuilder& DefaultProperty(std::string v) { return Attr(AttributeNames::DefaultProperty, std::move(v)); }
    TypeBuilder& Attribute(std::string name, System::Any value) {
        info_->MutableOwnAttributes().Set(ComponentModel::Attribute(std::move(name), std::move(value)));
        return *this;
    }

    // A read-write property. `getter`: a member function returning the value
    // (const or not, by value or reference) or a callable taking Cls&;
    // `setter`: a member function taking the value or a callable taking
    // (Cls&, value). The property's type is the getter's result type.
    template <class G, class S>
    auto Property(std::string name, G getter, S setter) {
        using T = GetterType<G>;
        PropertyInfo p = MakeInfo<T>(std::move(name), getter);
        using P = typename SetterParam<S, T>::type;
        p.setter = [setter](System::Object& o, const System::Any& v) {
            P value = System::AnyCast<P>(v);
            std::invoke(setter, detail::CheckedComponent<Cls>(o), std::move(value));
        };
        p.checkValue = [](const System::Any& v) { (void)System::AnyCast<P>(v); };
        return PropertyBuilder<Cls, T>(info_->AddOwnProperty(std::move(p)));
    }
    // A read-only property.
    template <class G>
    auto Property(std::string name, G getter) {
        using T = GetterType<G>;
        return PropertyBuilder<Cls, T>(info_->AddOwnProperty(MakeInfo<T>(std::move(name), getter)));
    }

    // Declares an event for designers (default event, event lists).
    TypeBuilder& Event(std::string name, std::string category = {}, std::string description = {}, bool browsable = true) {
        info_->AddOwnEvent(EventInfo{std::move(name), &Cls::StaticType(), std::move(category), std::move(description), browsable});
        return *this;
    }

    TypeInfo& Info() noexcept { return *info_; }

private:
    template <class G>
    using GetterType = std::remove_cvref_t<std::invoke_result_t<G, Cls&>>;

    template <class S, class T>
    struct SetterParam {
        using type = T;
    };
    template <class S, class T>
        requires detail::MemberFnTraits<S>::isMember
    struct SetterParam<S, T> {
        using type = typename detail::MemberFnTraits<S>::Param;
    };

    template <class T, class G>
    PropertyInfo MakeInfo(std::string name, G getter) {
        if constexpr (std::is_enum_v<T>) EnsureEnumNumeric<T>();
        PropertyInfo p;
        p.name = std::move(name);
        p.propertyType = &System::TypeOf<T>();
        p.componentType = &Cls::StaticType();
        p.getter = [getter](const System::Object& o) {
            Cls& c = const_cast<Cls&>(detail::CheckedComponent<Cls>(o));
            return System::Any(T(std::invoke(getter, c)));
        };
        return p;
    }
    template <class V>
    TypeBuilder& Attr(std::string_view name, V&& v) {
        info_->MutableOwnAttributes().Set(ComponentModel::Attribute(std::string(name), System::Any(std::forward<V>(v))));
        return *this;
    }

    TypeInfo* info_;
};

}  // namespace System::ComponentModel

// Defines the Type of a class declared with ORVA_OBJECT together with its
// metadata table; the braces that follow are the table's body, with the
// builder `t` (System::ComponentModel::TypeBuilder<Cls>&).
#define ORVA_REGISTER_TYPE(Cls)                                                                  \
    ORVA_DETAIL_KNOW_TYPE(Cls)                                                                   \
    const ::System::Type& Cls::StaticType() {                                                    \
        static const ::System::Type& type = *new ::System::Type(::System::Type::ClassDefinition<Cls, Cls::OrvaBaseClass>( \
            Cls::OrvaFullName, [](::System::ComponentModel::TypeInfo& info) {                    \
                ::System::ComponentModel::TypeBuilder<Cls> builder(info);                        \
                Cls::OrvaDescribe(builder);                                                      \
            }));                                                                                 \
        return type;                                                                             \
    }                                                                                            \
    void Cls::OrvaDescribe([[maybe_unused]] ::System::ComponentModel::TypeBuilder<Cls>& t)
