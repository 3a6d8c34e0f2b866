#pragma once
// Converter of a reference to a component of the design surface (a property
// of type Control*, for example). Text: the component's site name, "(none)"
// for null. Reading looks the name up through the context's
// IReferenceService, else among the context container's components;
// "(none)" and "" give null; an unknown name throws ArgumentException naming
// the text. Standard values: null first, then the components that are
// instances of the reference type, by name. The result of reading is an Any
// holding a System::Object* (null for "(none)"), which casts to the
// property's pointer type.
//
// Every class derived from Component gets a ReferenceConverter for its own
// type unless a converter is registered for it or a base class.
#include "platform/componentmodel/TypeConverter.h"

namespace System::ComponentModel {

class ReferenceConverter : public TypeConverter {
    ORVA_OBJECT(ReferenceConverter, TypeConverter, "System.ComponentModel.ReferenceConverter")
public:
    // Without a type: the reference type of the context's property.
    ReferenceConverter() = default;
    explicit ReferenceConverter(const System::Type& type) : type_(&type) {}
    const System::Type* GetReferenceType() const noexcept { return type_; }

    using TypeConverter::CanConvertFrom;
    using TypeConverter::ConvertFrom;
    using TypeConverter::ConvertTo;
    using TypeConverter::GetStandardValues;
    using TypeConverter::GetStandardValuesExclusive;
    using TypeConverter::GetStandardValuesSupported;
    bool CanConvertFrom(ITypeDescriptorContext* context, const System::Type& sourceType) const override;
    System::Any ConvertFrom(ITypeDescriptorContext* context, const System::Any& value) const override;
    System::Any ConvertTo(ITypeDescriptorContext* context, const System::Any& value,
                          const System::Type& destinationType) const override;
    StandardValuesCollection GetStandardValues(ITypeDescriptorContext* context) const override;
    bool GetStandardValuesSupported(ITypeDescriptorContext* context) const override;
    bool GetStandardValuesExclusive(ITypeDescriptorContext* context) const override;

protected:
    // Whether a candidate may be offered as a standard value. Default: true.
    virtual bool IsValueAllowed(ITypeDescriptorContext* context, System::Object& value) const;

private:
    const System::Type& ReferenceType(ITypeDescriptorContext* context) const;
    const System::Type* type_ = nullptr;
};

}  // namespace System::ComponentModel
