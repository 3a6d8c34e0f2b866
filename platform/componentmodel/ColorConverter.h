#pragma once
// Converter of System::Drawing::Color. Text forms: "" for Color::Empty; the
// name of a known or named colour ("Red", "Transparent", "Control"); "r, g, b"
// for an opaque colour and "a, r, g, b" otherwise ("94, 148, 255",
// "128, 0, 0, 255"). Reading accepts the names of the known colours in any
// case and any spacing around the commas. A text that is none of these, or
// a component outside 0..255, throws ArgumentException naming the text.
// Standard values: the known colours, sorted by name.
#include "platform/componentmodel/TypeConverter.h"

namespace System::ComponentModel {

class ColorConverter : public TypeConverter {
    ORVA_OBJECT(ColorConverter, TypeConverter, "System.Drawing.ColorConverter")
public:
    using TypeConverter::CanConvertFrom;
    using TypeConverter::ConvertFrom;
    using TypeConverter::ConvertTo;
    using TypeConverter::GetStandardValues;
    using TypeConverter::GetStandardValuesSupported;
    bool CanConvertFrom(ITypeDescriptorContext* context, const System::Type& sourceType) const override;
    System::Any ConvertFrom(ITypeDescriptorContext* context, const System::Any& value) const override;
    System::Any ConvertTo(ITypeDescriptorContext* context, const System::Any& value,
                          const System::Type& destinationType) const override;
    StandardValuesCollection GetStandardValues(ITypeDescriptorContext* context) const override;
    bool GetStandardValuesSupported(ITypeDescriptorContext* context) const override;
};

}  // namespace System::ComponentModel
