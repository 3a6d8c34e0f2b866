/*
 * Converts colours to text and back, and offers the known colours as a sorted list. Reading takes
 * one of three paths by the shape of the trimmed text: blank, a name when there is no comma, or a
 * list of three or four components. What these methods do not handle themselves goes on to the
 * TypeConverter base.
 */
#include "platform/componentmodel/ColorConverter.h"

#include <algorithm>

#include "platform/componentmodel/ConverterText.h"
#include "platform/drawing/Color.h"

namespace System::ComponentModel {

ORVA_DEFINE_TYPE(ColorConverter)

using System::Drawing::Color;
using System::Drawing::KnownColor;

bool ColorConverter::CanConvertFrom(ITypeDescriptorContext* context, const System::Type& sourceType) const {
    return sourceType == System::TypeOf<std::string>() || TypeConverter::CanConvertFrom(context, sourceType);
}

System::Any ColorConverter::ConvertFrom(ITypeDescriptorContext* context, const System::Any& value) const {
    const std::string* text = System::AnyCastPtr<std::string>(value);
    if (!text) return TypeConverter::ConvertFrom(context, value);
    // Only the trimmed copy is parsed; the errors below quote *text, so the message shows the
    // input as it was given.
    std::string s = detail::Trim(*text);
    if (s.empty()) return System::Any(Color::Empty);
    if (s.find(',') == std::string::npos) {
        Color named = Color::FromName(s);
        // A name that yields no known colour is rejected here, so a mistyped word throws instead
        // of coming back as a colour.
        if (!named.IsKnownColor()) detail::ThrowInvalidText(*text, "Color");
        return System::Any(named);
    }
    std::vector<std::string> parts = detail::SplitList(s);
    if (parts.size() != 3 && parts.size() != 4) detail::ThrowInvalidText(*text, "Color");
    // Alpha starts at 255 and three parts are written from c + 1, so "94, 148, 255" gives {255,
    // 94, 148, 255}. Four parts start at c[0] and replace the default.
    int c[4] = {255, 0, 0, 0};
    int* out = parts.size() == 3 ? c + 1 : c;
    for (const std::string& part : parts) {
        // The range is tested after ReadNumber because *out holds the part's number only once that
        // succeeds. An empty part, as in "1,,3", already fails there.
        if (!detail::ReadNumber(part, *out) || *out < 0 || *out > 255) detail::ThrowInvalidText(*text, "Color");
        ++out;
    }
    return System::Any(Color::FromArgb(c[0], c[1], c[2], c[3]));
}

System::Any ColorConverter::ConvertTo(ITypeDescriptorContext* context, const System::Any& value,
                                      const System::Type& destinationType) const {
    if (destinationType == System::TypeOf<std::string>())
        if (const Color* c = System::AnyCastPtr<Color>(value)) {
            if (c->IsEmpty()) return System::Any(std::string());
            if (c->IsNamedColor()) return System::Any(c->GetName());
            std::string rgb = std::to_string(c->GetR()) + ", " + std::to_string(c->GetG()) + ", " + std::to_string(c->GetB());
            return System::Any(c->GetA() == 255 ? rgb : std::to_string(c->GetA()) + ", " + rgb);
        }
    return TypeConverter::ConvertTo(context, value, destinationType);
}

TypeConverter::StandardValuesCollection ColorConverter::GetStandardValues(ITypeDescriptorContext*) const {
    std::vector<Color> colors;
    for (int i = System::Drawing::Detail::KnownColorFirst; i <= System::Drawing::Detail::KnownColorLast; ++i)
        colors.push_back(Color::FromKnownColor(static_cast<KnownColor>(i)));
    std::stable_sort(colors.begin(), colors.end(), [](const Color& a, const Color& b) { return a.GetName() < b.GetName(); });
    StandardValuesCollection values;
    values.reserve(colors.size());
    for (const Color& c : colors) values.emplace_back(c);
    return values;
}

bool ColorConverter::GetStandardValuesSupported(ITypeDescriptorContext*) const { return true; }

}  // namespace System::ComponentModel
