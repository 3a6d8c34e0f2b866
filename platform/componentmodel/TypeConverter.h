#pragma once
// Converts values of a type to and from other types, text above all, and
// describes the standard values and sub-properties of the type.
//
// Conversions use the invariant culture: numbers with "." and lists
// separated by ", ". The converter of a type is found with
// TypeConverterRegistry::Get(type) (TypeDescriptor::GetConverter): the
// converter registered for the type or named by its class's TypeConverter
// attribute, else the same for the nearest base class that has one, else the
// enum converter for an enum, else a ReferenceConverter for a class derived
// from Component, else a plain TypeConverter. A text that is no value of the
// type throws ArgumentException "'<text>' is not a valid value for <Type>.".
//
// A derived converter that overrides one overload of a member hides the
// others when called on the derived class; add `using TypeConverter::X;`
// for the convenience overloads it should keep.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/componentmodel/ITypeDescriptorContext.h"
#include "platform/componentmodel/PropertyDescriptorCollection.h"
#include "platform/system/Any.h"
#include "platform/system/Object.h"

namespace System::ComponentModel {

class TypeConverter : public System::Object {
    ORVA_OBJECT(TypeConverter, System::Object, "System.ComponentModel.TypeConverter")
public:
    using StandardValuesCollection = std::vector<System::Any>;

    TypeConverter() = default;
    ~TypeConverter() override = default;

    // Default: false.
    virtual bool CanConvertFrom(ITypeDescriptorContext* context, const System::Type& sourceType) const;
    bool CanConvertFrom(const System::Type& sourceType) const { return CanConvertFrom(nullptr, sourceType); }
    // Default: true for System.String only.
    virtual bool CanConvertTo(ITypeDescriptorContext* context, const System::Type& destinationType) const;
    bool CanConvertTo(const System::Type& destinationType) const { return CanConvertTo(nullptr, destinationType); }

    // Default: throws NotSupportedException "<converter> cannot convert from <type>.".
    virtual System::Any ConvertFrom(ITypeDescriptorContext* context, const System::Any& value) const;
    System::Any ConvertFrom(const System::Any& value) const { return ConvertFrom(nullptr, value); }
    // Default: to System.String gives "" for an empty value or null reference
    // and the value's text otherwise; other destinations throw
    // NotSupportedException "'<converter>' is unable to convert '<type>' to '<destination>'.".
    virtual System::Any ConvertTo(ITypeDescriptorContext* context, const System::Any& value,
                                  const System::Type& destinationType) const;
    System::Any ConvertTo(const System::Any& value, const System::Type& destinationType) const {
        return ConvertTo(nullptr, value, destinationType);
    }

    System::Any ConvertFromString(const std::string& text) const { return ConvertFrom(nullptr, System::Any(text)); }
    System::Any ConvertFromString(ITypeDescriptorContext* context, const std::string& text) const {
        return ConvertFrom(context, System::Any(text));
    }
    System::Any ConvertFromInvariantString(const std::string& text) const { return ConvertFromString(text); }
    System::Any ConvertFromInvariantString(ITypeDescriptorContext* context, const std::string& text) const {
        return ConvertFromString(context, text);
    }
    std::string ConvertToString(const System::Any& value) const { return ConvertToString(nullptr, value); }
    std::string ConvertToString(ITypeDescriptorContext* context, const System::Any& value) const;
    std::string ConvertToInvariantString(const System::Any& value) const { return ConvertToString(value); }
    std::string ConvertToInvariantString(ITypeDescriptorContext* context, const System::Any& value) const {
        return ConvertToString(context, value);
    }

    // Rebuilding a value from its sub-property values (for value types
    // edited member by member). Default: not supported, empty result.
    virtual bool GetCreateInstanceSupported(ITypeDescriptorContext* context) const;
    virtual System::Any CreateInstance(ITypeDescriptorContext* context,
                                       const std::vector<std::pair<std::string, System::Any>>& propertyValues) const;

    // Sub-properties for an expandable value. Default: not supported, empty.
    virtual bool GetPropertiesSupported(ITypeDescriptorContext* context) const;
    bool GetPropertiesSupported() const { return GetPropertiesSupported(nullptr); }
    virtual PropertyDescriptorCollection GetProperties(ITypeDescriptorContext* context, const System::Any& value) const;
    PropertyDescriptorCollection GetProperties(const System::Any& value) const { return GetProperties(nullptr, value); }

    // Standard values for a drop-down list. Defaults: none, not supported,
    // not exclusive.
    virtual StandardValuesCollection GetStandardValues(ITypeDescriptorContext* context) const;
    StandardValuesCollection GetStandardValues() const { return GetStandardValues(nullptr); }
    virtual bool GetStandardValuesSupported(ITypeDescriptorContext* context) const;
    bool GetStandardValuesSupported() const { return GetStandardValuesSupported(nullptr); }
    virtual bool GetStandardValuesExclusive(ITypeDescriptorContext* context) const;
    bool GetStandardValuesExclusive() const { return GetStandardValuesExclusive(nullptr); }

    // True when ConvertFrom accepts the value (an empty value always is):
    // CanConvertFrom its type and the conversion does not throw.
    virtual bool IsValid(ITypeDescriptorContext* context, const System::Any& value) const;
    bool IsValid(const System::Any& value) const { return IsValid(nullptr, value); }

protected:
    [[noreturn]] void ThrowConvertFrom(const System::Any& value) const;
    [[noreturn]] void ThrowConvertTo(const System::Any& value, const System::Type& destinationType) const;
};

// A converter for objects shown as expandable in a property grid: their
// registered properties are the sub-properties; the text is ToString().
class ExpandableObjectConverter : public TypeConverter {
    ORVA_OBJECT(ExpandableObjectConverter, TypeConverter, "System.ComponentModel.ExpandableObjectConverter")
public:
    using TypeConverter::GetProperties;
    using TypeConverter::GetPropertiesSupported;
    bool GetPropertiesSupported(ITypeDescriptorContext* context) const override;
    PropertyDescriptorCollection GetProperties(ITypeDescriptorContext* context, const System::Any& value) const override;
};

// Converters per value Type. Registration and lookup are thread-safe.
class TypeConverterRegistry {
public:
    using Factory = std::function<std::shared_ptr<TypeConverter>()>;

    // Registers (or replaces) the converter of a type. The factory runs once,
    // on first lookup; the converter is then shared.
    static void Register(const System::Type& type, Factory factory);
    template <class T, class C>
    static void Register() {
        Register(System::TypeOf<T>(), [] { return std::shared_ptr<TypeConverter>(std::make_shared<C>()); });
    }
    // The converter for enums without one of their own.
    static void SetEnumFallback(Factory factory);
    // The converter of a type (never null): see the file comment.
    static std::shared_ptr<TypeConverter> Get(const System::Type& type);
    // Only a converter registered for exactly this type, or null.
    static std::shared_ptr<TypeConverter> Find(const System::Type& type);
    // Registers the standard converters and the platform's enum names once
    // (every lookup does this first).
    static void EnsureStandard();
};

// Registers the converters and enum names that the component model itself
// provides; called once, by TypeConverterRegistry::EnsureStandard.
void RegisterStandardConverters();

}  // namespace System::ComponentModel
