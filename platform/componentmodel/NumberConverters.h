#pragma once
// Converters of the built-in numbers, booleans and strings. Text is
// invariant: "-12", "1.5", "NaN", "Infinity", "True"/"False" (read without
// regard to case). A text that is not a number of the type throws
// ArgumentException "'<text>' is not a valid value for <Type>.".
#include "platform/componentmodel/TypeConverter.h"

namespace System::ComponentModel {

namespace detail {
// Shared implementation of the number converters; T is the number type.
template <class T>
class NumberConverterBase : public TypeConverter {
public:
    using TypeConverter::CanConvertFrom;
    using TypeConverter::ConvertFrom;
    using TypeConverter::ConvertTo;
    // From text; to text.
    bool CanConvertFrom(ITypeDescriptorContext* context, const System::Type& sourceType) const override;
    System::Any ConvertFrom(ITypeDescriptorContext* context, const System::Any& value) const override;
    System::Any ConvertTo(ITypeDescriptorContext* context, const System::Any& value,
                          const System::Type& destinationType) const override;
};
}  // namespace detail

#define ORVA_NUMBER_CONVERTER(Name, T)                                                  \
    class Name : public detail::NumberConverterBase<T> {                               \
        ORVA_OBJECT(Name, TypeConverter, "System.ComponentModel." #Name)               \
    };
ORVA_NUMBER_CONVERTER(SByteConverter, signed char)
ORVA_NUMBER_CONVERTER(ByteConverter, unsigned char)
ORVA_NUMBER_CONVERTER(Int16Converter, short)
ORVA_NUMBER_CONVERTER(UInt16Converter, unsigned short)
ORVA_NUMBER_CONVERTER(Int32Converter, int)
ORVA_NUMBER_CONVERTER(UInt32Converter, unsigned int)
ORVA_NUMBER_CONVERTER(Int64Converter, long long)
ORVA_NUMBER_CONVERTER(UInt64Converter, unsigned long long)
ORVA_NUMBER_CONVERTER(LongConverter, long)
ORVA_NUMBER_CONVERTER(ULongConverter, unsigned long)
ORVA_NUMBER_CONVERTER(SingleConverter, float)
ORVA_NUMBER_CONVERTER(DoubleConverter, double)
#undef ORVA_NUMBER_CONVERTER

// "True"/"False"; standard values true and false (exclusive).
class BooleanConverter : public TypeConverter {
    ORVA_OBJECT(BooleanConverter, TypeConverter, "System.ComponentModel.BooleanConverter")
public:
    using TypeConverter::CanConvertFrom;
    using TypeConverter::ConvertFrom;
    using TypeConverter::GetStandardValues;
    using TypeConverter::GetStandardValuesExclusive;
    using TypeConverter::GetStandardValuesSupported;
    bool CanConvertFrom(ITypeDescriptorContext* context, const System::Type& sourceType) const override;
    System::Any ConvertFrom(ITypeDescriptorContext* context, const System::Any& value) const override;
    StandardValuesCollection GetStandardValues(ITypeDescriptorContext* context) const override;
    bool GetStandardValuesSupported(ITypeDescriptorContext* context) const override;
    bool GetStandardValuesExclusive(ITypeDescriptorContext* context) const override;
};

// A string as it is; an empty value reads as the empty string.
class StringConverter : public TypeConverter {
    ORVA_OBJECT(StringConverter, TypeConverter, "System.ComponentModel.StringConverter")
public:
    using TypeConverter::CanConvertFrom;
    using TypeConverter::ConvertFrom;
    bool CanConvertFrom(ITypeDescriptorContext* context, const System::Type& sourceType) const override;
    System::Any ConvertFrom(ITypeDescriptorContext* context, const System::Any& value) const override;
};

// System::Decimal: text "12.50" (the scale is kept both ways).
class DecimalConverter : public TypeConverter {
    ORVA_OBJECT(DecimalConverter, TypeConverter, "System.ComponentModel.DecimalConverter")
public:
    using TypeConverter::CanConvertFrom;
    using TypeConverter::ConvertFrom;
    using TypeConverter::ConvertTo;
    bool CanConvertFrom(ITypeDescriptorContext* context, const System::Type& sourceType) const override;
    System::Any ConvertFrom(ITypeDescriptorContext* context, const System::Any& value) const override;
    System::Any ConvertTo(ITypeDescriptorContext* context, const System::Any& value,
                          const System::Type& destinationType) const override;
};

}  // namespace System::ComponentModel
