#pragma once
// Converter of System::Drawing::Font. Text: "<family>, <size><unit>" with
// ", style=<Style>[, <Style>...]" when the style is not Regular:
// "Segoe UI, 9pt", "Segoe UI, 10.5pt, style=Bold, Italic". Units are "pt",
// "px", "in", "mm", "doc", "world" and "display"; a size without a unit is in
// points, and a family name alone gets 9pt. An empty text reads as an empty
// value (no font). A malformed text throws ArgumentException naming the text.
#include "platform/componentmodel/TypeConverter.h"

namespace System::ComponentModel {

class FontConverter : public TypeConverter {
    ORVA_OBJECT(FontConverter, TypeConverter, "System.Drawing.FontConverter")
public:
    using TypeConverter::CanConvertFrom;
    using TypeConverter::ConvertFrom;
    using TypeConverter::ConvertTo;
    bool CanConvertFrom(ITypeDescriptorContext* context, const System::Type& sourceType) const override;
    System::Any ConvertFrom(ITypeDescriptorContext* context, const System::Any& value) const override;
    System::Any ConvertTo(ITypeDescriptorContext* context, const System::Any& value,
                          const System::Type& destinationType) const override;
    // Rebuilds a font from "Name" (string), "Size" (float), "Unit"
    // (GraphicsUnit) and "Bold", "Italic", "Underline", "Strikeout" (bool).
    bool GetCreateInstanceSupported(ITypeDescriptorContext* context) const override;
    System::Any CreateInstance(ITypeDescriptorContext* context,
                               const std::vector<std::pair<std::string, System::Any>>& propertyValues) const override;
};

}  // namespace System::ComponentModel
