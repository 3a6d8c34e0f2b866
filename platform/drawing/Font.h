#pragma once
// A font: family, em size, unit and style. Font is a cheap value: copies
// share one immutable description (family, pixel size, Pango description and
// the face's design metrics, looked up once). Sizes are converted at 96 DPI,
// so a 9 pt font has an em of 12 px. Text in fonts larger than 16384 px is
// laid out and drawn at 16384 px (Pango's integer units would overflow);
// the font's own size and line spacing stay exact.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/drawing/FontFamily.h"
#include "platform/drawing/FontStyle.h"
#include "platform/drawing/GraphicsUnit.h"

typedef struct _PangoFontDescription PangoFontDescription;

namespace System::Drawing {

class Graphics;

namespace Detail {
struct FontImpl;
}

class Font {
public:
    // emSize must be finite and greater than 0, else ArgumentException
    // (paramName "emSize"). GraphicsUnit::Display is not a font unit
    // (ArgumentException).
    Font(const std::string& familyName, float emSize, FontStyle style = FontStyle::Regular,
         GraphicsUnit unit = GraphicsUnit::Point);
    Font(const std::string& familyName, float emSize, GraphicsUnit unit);
    Font(const FontFamily& family, float emSize, FontStyle style = FontStyle::Regular,
         GraphicsUnit unit = GraphicsUnit::Point);
    Font(const FontFamily& family, float emSize, GraphicsUnit unit);
    // The prototype's family, size and unit with another style.
    Font(const Font& prototype, FontStyle newStyle);

    Font(const Font&) = default;
    Font(Font&&) noexcept = default;
    Font& operator=(const Font&) = default;
    Font& operator=(Font&&) noexcept = default;
    ~Font() = default;

    // The family name as requested ("Segoe UI"), whatever face fontconfig
    // resolves it to.
    const std::string& GetName() const;
    FontFamily GetFontFamily() const;
    float GetSize() const;
    float GetSizeInPoints() const;
    GraphicsUnit GetUnit() const;
    FontStyle GetStyle() const;
    bool GetBold() const { return HasFlag(GetStyle(), FontStyle::Bold); }
    bool GetItalic() const { return HasFlag(GetStyle(), FontStyle::Italic); }
    bool GetUnderline() const { return HasFlag(GetStyle(), FontStyle::Underline); }
    bool GetStrikeout() const { return HasFlag(GetStyle(), FontStyle::Strikeout); }
    int GetGdiCharSet() const { return 1; }
    bool GetGdiVerticalFont() const { return false; }

    // Line spacing in pixels at 96 DPI, rounded up (the platform's Font.Height).
    int GetHeight() const;
    // Line spacing in the graphics' units (pixels at its resolution).
    float GetHeight(const Graphics& graphics) const;
    // Line spacing in pixels at the given resolution.
    float GetHeight(float dpi) const;

    // The em size in pixels at 96 DPI.
    float GetSizeInPixels() const;
    // Ascent and descent of the resolved face in pixels at 96 DPI (design
    // metrics scaled to the em size); ascent + descent + gap = line spacing.
    float GetAscentInPixels() const;
    float GetDescentInPixels() const;
    // The face fontconfig chose for this font ("Noto Sans").
    std::string GetResolvedFamilyName() const;

    // "[Font: Name=Segoe UI, Size=9, Units=3, GdiCharSet=1, GdiVerticalFont=False]"
    std::string ToString() const;

    // Same family (names compared without case), size, unit and style.
    friend bool operator==(const Font& a, const Font& b);
    friend bool operator!=(const Font& a, const Font& b) { return !(a == b); }
    std::size_t GetHashCode() const;

    // For the text engine: the Pango description (family, style, absolute
    // pixel size); owned by the font, valid while any copy of it lives.
    const PangoFontDescription* GetNativeDescription() const;
    // A key that identifies the rendering of this font (description plus
    // underline and strikeout), for layout caches.
    const std::string& GetCacheKey() const;

private:
    explicit Font(std::shared_ptr<const Detail::FontImpl> impl) : impl_(std::move(impl)) {}
    std::shared_ptr<const Detail::FontImpl> impl_;
};

}  // namespace System::Drawing

template <>
struct std::hash<System::Drawing::Font> {
    std::size_t operator()(const System::Drawing::Font& f) const noexcept { return f.GetHashCode(); }
};
