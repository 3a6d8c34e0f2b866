#pragma once
// Private to the drawing layer: lays text out with Pango for both string
// drawing (Graphics::DrawString/MeasureString) and TextRenderer, places its
// lines in a layout box, and paints them. Lines sit on a uniform pitch (the
// font's line spacing), as the platform's text does, whatever fallback faces
// a line uses. Layouts are cached per thread (a small LRU keyed by text, font
// and layout options), so measuring the same text again costs no shaping.
#include <cairo.h>
#include <pango/pango.h>

#include <memory>
#include <string>
#include <vector>

namespace System::Drawing {
class Font;
}

namespace System::Drawing::Detail {

enum class TextTrim { None, Character, Word, EllipsisCharacter, EllipsisWord, EllipsisPath };
enum class TextHotkey { None, Show, Hide };

struct TextLayoutOptions {
    // The layout box in pixels, padding included. A dimension that is not a
    // finite positive number is unbounded.
    double width = 0.0;
    double height = 0.0;
    double padLeft = 0.0;
    double padRight = 0.0;
    // 0 = near, 0.5 = centre, 1 = far (before the right-to-left swap).
    double hAlign = 0.0;
    double vAlign = 0.0;
    bool wrap = true;                    // wrap at words in a bounded width
    bool lineLimit = false;              // only whole lines within a bounded height
    bool measureTrailingSpaces = false;  // trailing white space counts for width and alignment
    bool rightToLeft = false;
    bool singleLine = false;             // line breaks in the text do not break lines
    bool integerMetrics = false;         // integer line pitch (Font::GetHeight()) and widths rounded up
    TextTrim trim = TextTrim::None;
    TextHotkey hotkey = TextHotkey::None;
    bool antialias = true;
};

struct PlacedLine {
    PangoLayoutLine* line = nullptr;  // owned by the result's layout
    double originX = 0.0;             // line origin relative to the box's left edge
    double baseline = 0.0;            // relative to the box's top edge
    double left = 0.0;                // content box relative to the box
    double width = 0.0;
    double top = 0.0;
};

class TextLayoutResult {
public:
    TextLayoutResult() = default;
    TextLayoutResult(TextLayoutResult&&) noexcept;
    TextLayoutResult& operator=(TextLayoutResult&&) noexcept;
    TextLayoutResult(const TextLayoutResult&) = delete;
    TextLayoutResult& operator=(const TextLayoutResult&) = delete;
    ~TextLayoutResult();

    std::vector<PlacedLine> lines;  // the lines that are shown
    double lineHeight = 0.0;
    // Size of the laid-out text, padding included, in the platform's
    // measuring convention (see LayoutText).
    double measuredWidth = 0.0;
    double measuredHeight = 0.0;
    PangoLayout* layout = nullptr;  // one reference held
};

// Lays `text` (UTF-8; cut at the first NUL, invalid bytes replaced) out in the box.
// measuredWidth = widest shown line + padding (0 when nothing shows), cut to
// a bounded width; measuredHeight = shown lines * pitch, except that without
// lineLimit a bounded height cuts it.
TextLayoutResult LayoutText(const std::string& text, const Font& font, const TextLayoutOptions& options);

// What LayoutText measures (measuredWidth, measuredHeight), without a
// layout to paint. A long text of many paragraphs is laid out a few
// paragraphs at a time, since one layout of it costs time in proportion to
// the square of its length; the result is the same.
struct TextMeasure {
    double width = 0.0;
    double height = 0.0;
};
TextMeasure MeasureTextLayout(const std::string& text, const Font& font, const TextLayoutOptions& options);

// Paints the shown lines with the context's current source; (x, y) is the
// box's top-left corner in user space.
void PaintTextLayout(cairo_t* cr, const TextLayoutResult& result, double x, double y);

}  // namespace System::Drawing::Detail
