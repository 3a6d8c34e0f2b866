/*
 * Decodes image file bytes into an image and describes an image by a class name. The text form is
 * one-way: apart from blank text and the marker for no image, ConvertFrom rejects it.
 */
#include "platform/componentmodel/ImageConverter.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/componentmodel/ConverterText.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Image.h"

namespace System::ComponentModel {

ORVA_DEFINE_TYPE(ImageConverter)

using System::Drawing::Image;
using Bytes = std::vector<std::uint8_t>;

namespace {
constexpr const char* kNone = "(none)";
}

bool ImageConverter::CanConvertFrom(ITypeDescriptorContext* context, const System::Type& sourceType) const {
    // The answer depends on the type alone; a string is accepted here although ConvertFrom throws
    // for most texts.
    return sourceType == System::TypeOf<std::string>() || sourceType == System::TypeOf<Bytes>() ||
           TypeConverter::CanConvertFrom(context, sourceType);
}

System::Any ImageConverter::ConvertFrom(ITypeDescriptorContext* context, const System::Any& value) const {
    if (const Bytes* bytes = System::AnyCastPtr<Bytes>(value)) return System::Any(Image::FromStream(*bytes));
    const std::string* text = System::AnyCastPtr<std::string>(value);
    if (!text) return TypeConverter::ConvertFrom(context, value);
    std::string s = detail::Trim(*text);
    // The result holds a null image pointer and is not an empty Any; ConvertTo gives "(none)" for
    // both. The match ignores outer spaces but not case, so "(None)" throws.
    if (s.empty() || s == kNone) return System::Any(std::shared_ptr<Image>());
    detail::ThrowInvalidText(*text, "Image");
}

System::Any ImageConverter::ConvertTo(ITypeDescriptorContext* context, const System::Any& value,
                                      const System::Type& destinationType) const {
    if (destinationType == System::TypeOf<std::string>()) {
        if (value.IsEmpty()) return System::Any(std::string(kNone));
        if (const auto* image = System::AnyCastPtr<std::shared_ptr<Image>>(value)) {
            if (!*image) return System::Any(std::string(kNone));
            // Classes derived from Bitmap also get the Bitmap name; every other image gets the
            // general one.
            return System::Any(std::string(dynamic_cast<const System::Drawing::Bitmap*>(image->get())
                                               ? "System.Drawing.Bitmap"
                                               : "System.Drawing.Image"));
        }
    }
    return TypeConverter::ConvertTo(context, value, destinationType);
}

}  // namespace System::ComponentModel
