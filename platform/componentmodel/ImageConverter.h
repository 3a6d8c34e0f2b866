#pragma once
// Converter of images (std::shared_ptr<System::Drawing::Image>). Text: "(none)"
// for no image, else the image's class name ("System.Drawing.Bitmap").
// Reading: "(none)" or "" gives no image; a byte vector
// (std::vector<std::uint8_t>) is decoded as an image file's content
// (ArgumentException "Parameter is not valid." when it is no image). Any
// other text throws ArgumentException naming the text: an image has no text
// form to read.
#include "platform/componentmodel/TypeConverter.h"

namespace System::ComponentModel {

class ImageConverter : public TypeConverter {
    ORVA_OBJECT(ImageConverter, TypeConverter, "System.Drawing.ImageConverter")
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
