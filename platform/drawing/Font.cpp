/*
 * Builds fonts from a name, size, unit and style, and reports their sizes and line metrics. The
 * constructors that take a name, a family or a prototype all end in MakeImpl, which checks the
 * arguments and fills one FontImpl that is const from then on. Two sizes part ways there:
 * pixelSize keeps the exact em for the size and spacing getters, while the Pango description gets
 * a clamped one for rendering. Face metrics are looked up on first use and then scaled by
 * pixelSize.
 */
#include "platform/drawing/Font.h"

#include <pango/pango.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <mutex>

#include "platform/drawing/Detail/FloatText.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/textengine/FontSetup.h"
#include "platform/system/Exception.h"

namespace System::Drawing {
namespace Detail {

struct FontImpl {
    std::string name;
    float size = 0.0f;
    GraphicsUnit unit = GraphicsUnit::Point;
    FontStyle style = FontStyle::Regular;
    double pixelSize = 0.0;  // em in pixels at 96 DPI
    PangoFontDescription* description = nullptr;
    std::string cacheKey;

    // Mutable because fonts hold the impl as const, while the first reader of the metrics still
    // has to fill them in.
    mutable std::once_flag metricsOnce;
    mutable FaceMetrics metrics;

    FontImpl() = default;
    // The destructor frees the raw description, so a copied impl would free it twice.
    FontImpl(const FontImpl&) = delete;
    FontImpl& operator=(const FontImpl&) = delete;
    ~FontImpl() {
        if (description) pango_font_description_free(description);
    }

    // Threads holding copies of one font may arrive together: call_once lets one do the lookup
    // while the others wait. If the lookup throws, the flag stays unset and the next call tries
    // again.
    const FaceMetrics& Metrics() const {
        std::call_once(metricsOnce, [this] { metrics = LookupFaceMetrics(description); });
        return metrics;
    }
};

namespace {

std::string SizeText(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return FloatToString(v);
}

// Each physical unit's factor is 96 divided by the units in an inch: 9 pt gives 9 * 96 / 72 = 12
// px. Display, like a value outside the enum, reaches the throw.
double PixelsPerUnit(GraphicsUnit unit) {
    switch (unit) {
        case GraphicsUnit::World:
        case GraphicsUnit::Pixel: return 1.0;
        case GraphicsUnit::Point: return 96.0 / 72.0;
        case GraphicsUnit::Inch: return 96.0;
        case GraphicsUnit::Document: return 96.0 / 300.0;
        case GraphicsUnit::Millimeter: return 96.0 / 25.4;
        case GraphicsUnit::Display: break;
    }
    throw ArgumentException("Parameter is not valid.");
}

std::shared_ptr<const FontImpl> MakeImpl(const std::string& name, float emSize, FontStyle style, GraphicsUnit unit) {
    // The negated test also catches NaN, which compares false with everything; isfinite then
    // rejects positive infinity.
    if (!(emSize > 0.0f) || !std::isfinite(emSize)) {
        throw ArgumentException("Value of '" + SizeText(emSize) +
                                    "' is not valid for 'emSize'. 'emSize' should be greater than 0 and less than "
                                    "or equal to System.Single.MaxValue.",
                                "emSize");
    }
    auto impl = std::make_shared<FontImpl>();
    impl->name = name;
    impl->size = emSize;
    impl->unit = unit;
    // Other bits are dropped, or they would make fonts that look the same differ in operator== and
    // in the hash.
    impl->style = style & (FontStyle::Bold | FontStyle::Italic | FontStyle::Underline | FontStyle::Strikeout);
    impl->pixelSize = static_cast<double>(emSize) * PixelsPerUnit(unit);

    // The lower bound is one Pango unit, so that a tiny em does not become size 0 in the integer
    // conversion.
    double renderSize = std::clamp(impl->pixelSize, 1.0 / PANGO_SCALE, kMaxRenderPixelSize);
    impl->description = pango_font_description_new();
    pango_font_description_set_family(impl->description, name.c_str());
    pango_font_description_set_weight(impl->description,
                                      HasFlag(style, FontStyle::Bold) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(impl->description,
                                     HasFlag(style, FontStyle::Italic) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(impl->description, renderSize * PANGO_SCALE);

    // The description carries no underline or strikeout, so both are appended: underline alone
    // ends the key in "|u-". Without them, fonts that draw differently would share a key. Pango
    // allocates the text, hence g_free.
    char* text = pango_font_description_to_string(impl->description);
    impl->cacheKey = text ? text : "";
    g_free(text);
    impl->cacheKey += HasFlag(style, FontStyle::Underline) ? "|u" : "|-";
    impl->cacheKey += HasFlag(style, FontStyle::Strikeout) ? "s" : "-";
    return impl;
}

// Sizes near the float limit grow past it once converted to pixels or line
// spacing; they saturate instead of overflowing the conversion.
float ToFloat(double v) {
    // A double outside the float range must be clamped before the cast, which is undefined for
    // such values.
    constexpr double kMax = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(v, -kMax, kMax));
}

// Folds A to Z only; other bytes, such as those of accented letters in UTF-8, must match exactly.
bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

}  // namespace
}  // namespace Detail

Font::Font(const std::string& familyName, float emSize, FontStyle style, GraphicsUnit unit)
    : impl_(Detail::MakeImpl(familyName, emSize, style, unit)) {}

Font::Font(const std::string& familyName, float emSize, GraphicsUnit unit)
    : Font(familyName, emSize, FontStyle::Regular, unit) {}

Font::Font(const FontFamily& family, float emSize, FontStyle style, GraphicsUnit unit)
    : Font(family.GetName(), emSize, style, unit) {}

Font::Font(const FontFamily& family, float emSize, GraphicsUnit unit)
    : Font(family.GetName(), emSize, FontStyle::Regular, unit) {}

// A new impl is needed because the style enters the description, the cache key and the metrics. It
// starts from the unclamped size, so a huge font keeps its em.
Font::Font(const Font& prototype, FontStyle newStyle)
    : impl_(Detail::MakeImpl(prototype.impl_->name, prototype.impl_->size, newStyle, prototype.impl_->unit)) {}

const std::string& Font::GetName() const { return impl_->name; }
FontFamily Font::GetFontFamily() const { return FontFamily(impl_->name); }
float Font::GetSize() const { return impl_->size; }
// Goes back from pixels, so the result is in points whatever the font's unit: 12 px gives 12 * 72
// / 96 = 9.
float Font::GetSizeInPoints() const { return Detail::ToFloat(impl_->pixelSize * 72.0 / 96.0); }
GraphicsUnit Font::GetUnit() const { return impl_->unit; }
FontStyle Font::GetStyle() const { return impl_->style; }
float Font::GetSizeInPixels() const { return Detail::ToFloat(impl_->pixelSize); }

float Font::GetHeight(float dpi) const {
    const Detail::FaceMetrics& m = impl_->Metrics();
    // The metrics are in design units, and dividing by emHeight turns them into a share of the em.
    // With lineSpacing 1500 and emHeight 1000, a 12 px em at 192 DPI gives 12 * 2 * 1.5 = 36.
    return Detail::ToFloat(impl_->pixelSize * dpi / 96.0 * m.lineSpacing / m.emHeight);
}

int Font::GetHeight() const {
    // Rounding up starts from the float result, so double noise such as 15.00000001 has already
    // become 15 and does not give 16.
    double height = std::ceil(static_cast<double>(GetHeight(96.0f)));
    return height >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(height);
}

float Font::GetHeight(const Graphics& graphics) const { return GetHeight(graphics.GetDpiY()); }

float Font::GetAscentInPixels() const {
    const Detail::FaceMetrics& m = impl_->Metrics();
    return Detail::ToFloat(impl_->pixelSize * m.cellAscent / m.emHeight);
}

float Font::GetDescentInPixels() const {
    const Detail::FaceMetrics& m = impl_->Metrics();
    return Detail::ToFloat(impl_->pixelSize * m.cellDescent / m.emHeight);
}

std::string Font::GetResolvedFamilyName() const { return impl_->Metrics().family; }

std::string Font::ToString() const {
    return "[Font: Name=" + impl_->name + ", Size=" + Detail::FloatToString(impl_->size) +
           ", Units=" + std::to_string(static_cast<int>(impl_->unit)) + ", GdiCharSet=1, GdiVerticalFont=False]";
}

bool operator==(const Font& a, const Font& b) {
    // Copies share an impl, which settles the common case early. Otherwise units count as well as
    // sizes: 9 pt and 12 px differ although both have a 12 px em.
    if (a.impl_ == b.impl_) return true;
    return a.impl_->size == b.impl_->size && a.impl_->unit == b.impl_->unit && a.impl_->style == b.impl_->style &&
           Detail::EqualsIgnoreCase(a.impl_->name, b.impl_->name);
}

std::size_t Font::GetHashCode() const {
    // The family hash ignores ASCII case just as operator== does, so equal fonts hash alike.
    // Anything added here must also be compared there.
    std::size_t h = FontFamily(impl_->name).GetHashCode();
    h ^= std::hash<float>{}(impl_->size) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h ^= static_cast<std::size_t>(impl_->style) << 8 ^ static_cast<std::size_t>(impl_->unit) << 16;
    return h;
}

const PangoFontDescription* Font::GetNativeDescription() const { return impl_->description; }
const std::string& Font::GetCacheKey() const { return impl_->cacheKey; }

}  // namespace System::Drawing
