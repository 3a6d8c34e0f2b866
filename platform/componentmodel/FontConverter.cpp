/*
 * Reads and writes fonts as text such as "Serif, 9pt, style=Bold, Italic", and builds them from
 * member values. Reading splits the text at commas and walks the parts in a fixed order: the name,
 * an optional size, then an optional style list that runs to the end. The tables kUnits and
 * kStyles serve both directions, so an entry added there affects reading and writing alike. Both
 * ways of building a font start from the same default size, unit and style.
 */
#include "platform/componentmodel/FontConverter.h"

#include <cmath>
#include <optional>

#include "platform/componentmodel/ConverterText.h"
#include "platform/drawing/Font.h"

namespace System::ComponentModel {

ORVA_DEFINE_TYPE(FontConverter)

using System::Drawing::Font;
using System::Drawing::FontStyle;
using System::Drawing::GraphicsUnit;

namespace {

struct UnitName {
    GraphicsUnit unit;
    const char* text;
};
constexpr UnitName kUnits[] = {
    {GraphicsUnit::Point, "pt"},       {GraphicsUnit::Pixel, "px"},      {GraphicsUnit::Inch, "in"},
    {GraphicsUnit::Millimeter, "mm"},  {GraphicsUnit::Document, "doc"},  {GraphicsUnit::World, "world"},
    {GraphicsUnit::Display, "display"},
};

struct StyleName {
    FontStyle style;
    const char* text;
};
// The order here is the order in which ConvertTo writes the styles. Regular is not listed:
// StyleFromText reads it separately and ConvertTo never writes it.
constexpr StyleName kStyles[] = {
    {FontStyle::Bold, "Bold"},
    {FontStyle::Italic, "Italic"},
    {FontStyle::Underline, "Underline"},
    {FontStyle::Strikeout, "Strikeout"},
};

constexpr float kDefaultSize = 9.0f;


std::optional<FontStyle> StyleFromText(std::string_view text) {
    if (detail::IEquals(text, "Regular")) return FontStyle::Regular;
    for (const StyleName& s : kStyles)
        if (detail::IEquals(text, s.text)) return s.style;
    return std::nullopt;
}

bool StartsStyle(std::string_view part) { return part.size() >= 6 && detail::IEquals(part.substr(0, 6), "style="); }

// "9pt", "10.5 px", "12": the size and its unit (points without one).
bool ReadSize(std::string_view part, float& size, GraphicsUnit& unit) {
    // The leading run of digits, points and signs is the number and the rest is the unit: "10.5
    // px" splits into "10.5" and " px". The run itself may be malformed, such as "1-2"; ReadNumber
    // then refuses it.
    std::size_t end = 0;
    while (end < part.size() && (std::isdigit(static_cast<unsigned char>(part[end])) || part[end] == '.' ||
                                 part[end] == '-' || part[end] == '+'))
        ++end;
    if (!detail::ReadNumber(part.substr(0, end), size)) return false;
    std::string suffix = detail::Trim(part.substr(end));
    if (suffix.empty()) {
        unit = GraphicsUnit::Point;
        return true;
    }
    for (const UnitName& u : kUnits)
        if (detail::IEquals(suffix, u.text)) {
            unit = u.unit;
            return true;
        }
    return false;
}

}  // namespace

bool FontConverter::CanConvertFrom(ITypeDescriptorContext* context, const System::Type& sourceType) const {
    return sourceType == System::TypeOf<std::string>() || TypeConverter::CanConvertFrom(context, sourceType);
}

System::Any FontConverter::ConvertFrom(ITypeDescriptorContext* context, const System::Any& value) const {
    const std::string* text = System::AnyCastPtr<std::string>(value);
    if (!text) return TypeConverter::ConvertFrom(context, value);
    std::string s = detail::Trim(*text);
    // Blank text gives an empty Any, not an error; it mirrors ConvertTo, which writes an empty
    // value as "".
    if (s.empty()) return {};
    std::vector<std::string> parts = detail::SplitList(s);
    // SplitList returns at least one part, so parts[0] exists. The reference stays valid because
    // parts is not resized later and only elements from index 1 on are assigned.
    const std::string& name = parts[0];
    if (name.empty()) detail::ThrowInvalidText(*text, "Font");
    float size = kDefaultSize;
    GraphicsUnit unit = GraphicsUnit::Point;
    FontStyle style = FontStyle::Regular;
    std::size_t i = 1;
    // The size may be left out: in "Serif, style=Bold" the second part already starts the styles,
    // so i stays at 1 and the defaults are kept.
    if (i < parts.size() && !StartsStyle(parts[i])) {
        if (!ReadSize(parts[i], size, unit)) detail::ThrowInvalidText(*text, "Font");
        ++i;
    }
    if (i < parts.size()) {
        // "style=Bold, Italic": the list of styles closes the text.
        if (!StartsStyle(parts[i])) detail::ThrowInvalidText(*text, "Font");
        // Cutting the six characters of "style=" makes the first entry look like the rest, so
        // "style=Bold, Italic" runs through the loop as "Bold" and "Italic". A bare "style="
        // leaves an empty entry, which is rejected.
        parts[i] = detail::Trim(std::string_view(parts[i]).substr(6));
        for (; i < parts.size(); ++i) {
            std::optional<FontStyle> one = StyleFromText(parts[i]);
            if (!one) detail::ThrowInvalidText(*text, "Font");
            style |= *one;
        }
    }
    // The negated comparison also catches NaN, which size <= 0 would let through. Display is
    // refused here although ReadSize knows its suffix.
    if (!(size > 0) || !std::isfinite(size) || unit == GraphicsUnit::Display) detail::ThrowInvalidText(*text, "Font");
    return System::Any(Font(name, size, style, unit));
}

System::Any FontConverter::ConvertTo(ITypeDescriptorContext* context, const System::Any& value,
                                     const System::Type& destinationType) const {
    if (destinationType == System::TypeOf<std::string>()) {
        if (value.IsEmpty()) return System::Any(std::string());
        if (const Font* f = System::AnyCastPtr<Font>(value)) {
            std::string text = f->GetName() + ", " + detail::FloatText(f->GetSize());
            for (const UnitName& u : kUnits)
                if (u.unit == f->GetUnit()) text += u.text;
            std::string styles;
            for (const StyleName& st : kStyles)
                if (System::Drawing::HasFlag(f->GetStyle(), st.style)) styles += (styles.empty() ? "" : ", ") + std::string(st.text);
            // Without any style the whole part is left out, and ConvertFrom then falls back to
            // Regular.
            if (!styles.empty()) text += ", style=" + styles;
            return System::Any(text);
        }
    }
    return TypeConverter::ConvertTo(context, value, destinationType);
}

bool FontConverter::GetCreateInstanceSupported(ITypeDescriptorContext*) const { return true; }

System::Any FontConverter::CreateInstance(ITypeDescriptorContext*,
                                          const std::vector<std::pair<std::string, System::Any>>& propertyValues) const {
    std::string name;
    float size = kDefaultSize;
    GraphicsUnit unit = GraphicsUnit::Point;
    FontStyle style = FontStyle::Regular;
    // Pairs may come in any order, and size, unit and style keep their defaults when left out.
    // Names are matched with case.
    for (const auto& [member, v] : propertyValues) {
        if (member == "Name") {
            name = System::AnyCast<std::string>(v);
        } else if (member == "Size") {
            size = System::AnyCast<float>(v);
        } else if (member == "Unit") {
            unit = System::AnyCast<GraphicsUnit>(v);
        } else {
            // Each style is a bool member of its own: {"Bold", true} with {"Italic", false} gives
            // Bold. The value is cast only after the name matches, so members with other names are
            // ignored whatever they hold.
            for (const StyleName& st : kStyles)
                if (member == st.text && System::AnyCast<bool>(v)) style |= st.style;
        }
    }
    // The name is the one member without a default, so a missing or empty one is an error.
    if (name.empty()) throw System::ArgumentException("A font needs a family name.", "propertyValues");
    return System::Any(Font(name, size, style, unit));
}

}  // namespace System::ComponentModel
