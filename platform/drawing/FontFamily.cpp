/*
 * Represents a font family by its requested name alone and looks up a face only when metrics or
 * the resolved name are asked for. Those getters go through MetricsOf, which builds a temporary
 * Pango description and keeps no result, so each call repeats the lookup. Equality and hashing
 * work on the name with ASCII case folded, not on the face it resolves to.
 */
#include "platform/drawing/FontFamily.h"

#include <pango/pango.h>

#include "platform/drawing/textengine/FontSetup.h"

namespace System::Drawing {
namespace {

// Independent of the locale, and leaves the bytes of multi-byte UTF-8 characters untouched.
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Only bold and italic influence the face; underline and strikeout are ignored. The metrics are
// held by value so that the description can be freed before returning.
Detail::FaceMetrics MetricsOf(const std::string& name, FontStyle style) {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, name.c_str());
    pango_font_description_set_weight(description,
                                      HasFlag(style, FontStyle::Bold) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description,
                                     HasFlag(style, FontStyle::Italic) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(description, 12.0 * PANGO_SCALE);
    Detail::FaceMetrics metrics = Detail::LookupFaceMetrics(description);
    pango_font_description_free(description);
    return metrics;
}

}  // namespace

FontFamily::FontFamily(std::string name) : Name_(std::move(name)) {}

FontFamily FontFamily::GenericSansSerif() { return FontFamily("Microsoft Sans Serif"); }
FontFamily FontFamily::GenericSerif() { return FontFamily("Times New Roman"); }
FontFamily FontFamily::GenericMonospace() { return FontFamily("Courier New"); }

// Holds for every style and name, without consulting the installed faces.
bool FontFamily::IsStyleAvailable(FontStyle) const { return true; }

int FontFamily::GetEmHeight(FontStyle style) const { return MetricsOf(Name_, style).emHeight; }
int FontFamily::GetCellAscent(FontStyle style) const { return MetricsOf(Name_, style).cellAscent; }
int FontFamily::GetCellDescent(FontStyle style) const { return MetricsOf(Name_, style).cellDescent; }
int FontFamily::GetLineSpacing(FontStyle style) const { return MetricsOf(Name_, style).lineSpacing; }
std::string FontFamily::GetResolvedName() const { return MetricsOf(Name_, FontStyle::Regular).family; }

std::string FontFamily::ToString() const { return "[FontFamily: Name=" + Name_ + "]"; }

bool operator==(const FontFamily& a, const FontFamily& b) {
    // Equal lengths are required first because the loop indexes both names by the length of a.
    if (a.Name_.size() != b.Name_.size()) return false;
    for (std::size_t i = 0; i < a.Name_.size(); ++i)
        if (AsciiLower(a.Name_[i]) != AsciiLower(b.Name_[i])) return false;
    return true;
}

std::size_t FontFamily::GetHashCode() const {
    // Lowers a copy, so Name_ keeps its spelling. The folding must stay the same as in operator==,
    // or equal families would land in different hash buckets.
    std::string lower = Name_;
    for (char& c : lower) c = AsciiLower(c);
    return std::hash<std::string>{}(lower);
}

}  // namespace System::Drawing
