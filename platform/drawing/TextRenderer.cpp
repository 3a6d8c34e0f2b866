/*
 * Lays out text, paints it on a Cairo context and measures it. The DrawText overloads fill in
 * missing arguments and end in Draw, either at a point or in a rectangle; the MeasureText
 * overloads end in the one that takes a size and flags without a Graphics. Both paths turn flags
 * into layout options with MakeOptions and take padding from GetPadding, so a change in either
 * affects drawing and measuring alike. No state is kept between calls.
 */
#include "platform/drawing/TextRenderer.h"

#include <climits>
#include <cmath>

#include "platform/drawing/Detail/CairoPtr.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/textengine/TextLayoutEngine.h"

namespace System::Windows::Forms {
namespace {

using Drawing::Color;
using Drawing::Font;
using Drawing::Graphics;
using Drawing::Size;
namespace Detail = Drawing::Detail;

// GDI text pads by a glyph overhang of 1/6 em on each side.
constexpr double kOverhangEm = 1.0 / 6.0;

// Where flags conflict, the order of the tests decides: HorizontalCenter wins over Right, and
// VerticalCenter over Bottom.
Detail::TextLayoutOptions MakeOptions(const Font& font, TextFormatFlags flags, double width, double height) {
    Detail::TextLayoutOptions options;
    options.width = width;
    options.height = height;
    options.padLeft = options.padRight = TextRenderer::GetPadding(font, flags);
    options.hAlign = HasFlag(flags, TextFormatFlags::HorizontalCenter) ? 0.5 : HasFlag(flags, TextFormatFlags::Right) ? 1.0 : 0.0;
    options.vAlign = HasFlag(flags, TextFormatFlags::VerticalCenter) ? 0.5 : HasFlag(flags, TextFormatFlags::Bottom) ? 1.0 : 0.0;
    options.singleLine = HasFlag(flags, TextFormatFlags::SingleLine);
    // SingleLine overrides WordBreak, so both together give one unwrapped line.
    options.wrap = !options.singleLine && HasFlag(flags, TextFormatFlags::WordBreak);
    options.lineLimit = HasFlag(flags, TextFormatFlags::TextBoxControl);
    options.rightToLeft = HasFlag(flags, TextFormatFlags::RightToLeft);
    options.integerMetrics = true;
    options.antialias = true;
    // Only one trimming mode can apply; with several ellipsis flags set, PathEllipsis comes first,
    // then WordEllipsis, then EndEllipsis.
    if (HasFlag(flags, TextFormatFlags::PathEllipsis)) {
        options.trim = Detail::TextTrim::EllipsisPath;
    } else if (HasFlag(flags, TextFormatFlags::WordEllipsis)) {
        options.trim = Detail::TextTrim::EllipsisWord;
    } else if (HasFlag(flags, TextFormatFlags::EndEllipsis)) {
        options.trim = Detail::TextTrim::EllipsisCharacter;
    }
    // NoPrefix wins over the other prefix flags. With none of them set, mnemonics are shown.
    if (HasFlag(flags, TextFormatFlags::NoPrefix)) {
        options.hotkey = Detail::TextHotkey::None;
    } else if (HasFlag(flags, TextFormatFlags::HidePrefix) || HasFlag(flags, TextFormatFlags::PrefixOnly)) {
        options.hotkey = Detail::TextHotkey::Hide;
    } else {
        options.hotkey = Detail::TextHotkey::Show;
    }
    return options;
}

// With atPoint, width and height are ignored as bounds and no clip is set; otherwise a box without
// area draws nothing.
void Draw(Graphics& dc, const std::string& text, const Font& font, double x, double y, double width, double height,
          Color foreColor, Color backColor, TextFormatFlags flags, bool atPoint) {
    if (text.empty()) return;
    if (atPoint) {
        // A point gives no box to align in, so the alignment bits are removed before the options
        // are built.
        flags = flags & ~(TextFormatFlags::HorizontalCenter | TextFormatFlags::Right | TextFormatFlags::VerticalCenter |
                          TextFormatFlags::Bottom);
    } else if (width <= 0.0 || height <= 0.0) {
        return;
    }
    // Layout comes before any use of the context, so text that yields no lines leaves the context
    // untouched.
    Detail::TextLayoutResult layout = Detail::LayoutText(text, font, MakeOptions(font, flags, width, height));
    if (layout.lines.empty()) return;

    cairo_t* cr = dc.GetNativeContext();
    if (!cr || cairo_status(cr) != CAIRO_STATUS_SUCCESS) return;
    // Must precede the matrix, clip and source changes below, so that the caller's state returns
    // on leaving the function.
    Detail::CairoSaveGuard guard(cr);
    Drawing::PointF offset = dc.GetPixelOffset();
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // x0 and y0 are the matrix's device-space translation, so the offset is taken out in device
    // pixels whatever the scale. Under a scale of 2, an offset of 0.5 moves the text by half a
    // device pixel, not a whole one.
    m.x0 -= offset.X;
    m.y0 -= offset.Y;
    cairo_set_matrix(cr, &m);
    // Set after the matrix change, so the clip shifts together with the text.
    if (!atPoint && !HasFlag(flags, TextFormatFlags::NoClipping)) {
        cairo_rectangle(cr, x, y, width, height);
        cairo_clip(cr);
    }
    // Alpha only decides whether a background is painted; any alpha above 0 gives an opaque one,
    // because the source is set without alpha.
    if (!backColor.IsEmpty() && backColor.GetA() > 0) {
        // The cells of the shown lines, padding included.
        const Color back = dc.MapColor(backColor);
        cairo_set_source_rgb(cr, back.GetR() / 255.0, back.GetG() / 255.0, back.GetB() / 255.0);
        cairo_antialias_t aa = cairo_get_antialias(cr);
        // Hard edges keep neighbouring line cells from blending into a visible seam. The previous
        // mode is put back before the text is painted.
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        const int pad = TextRenderer::GetPadding(font, flags);
        for (const Detail::PlacedLine& line : layout.lines) {
            // Widens the line by the padding on both sides: with pad 3, a line at left 3 and 40
            // wide gives a cell that starts at x and is 46 wide. The cells gather in one path and
            // are filled together.
            cairo_rectangle(cr, x + line.left - pad, y + line.top, line.width + 2.0 * pad, layout.lineHeight);
        }
        cairo_fill(cr);
        cairo_set_antialias(cr, aa);
    }
    // GDI text has no alpha: the colour is drawn opaque.
    const Color fore = dc.MapColor(foreColor);
    cairo_set_source_rgb(cr, fore.GetR() / 255.0, fore.GetG() / 255.0, fore.GetB() / 255.0);
    Detail::PaintTextLayout(cr, layout, x, y);
}

}  // namespace

// NoPadding is tested first and so beats LeftAndRightPadding.
int TextRenderer::GetPadding(const Font& font, TextFormatFlags flags) {
    if (HasFlag(flags, TextFormatFlags::NoPadding)) return 0;
    // Rounds up to whole pixels; the small subtraction keeps a product just above a whole number
    // from gaining a pixel. A 12 pixel font gives 2, a 13 pixel font (2.17) gives 3, or 6 with
    // LeftAndRightPadding.
    int overhang = static_cast<int>(std::ceil(font.GetSizeInPixels() * kOverhangEm - 1e-4));
    if (HasFlag(flags, TextFormatFlags::LeftAndRightPadding)) return 2 * overhang;
    return overhang;
}

void TextRenderer::DrawText(Graphics& dc, const std::string& text, const Font& font, Drawing::Point pt,
                            Color foreColor) {
    DrawText(dc, text, font, pt, foreColor, Color::Empty, TextFormatFlags::Default);
}
void TextRenderer::DrawText(Graphics& dc, const std::string& text, const Font& font, Drawing::Point pt,
                            Color foreColor, TextFormatFlags flags) {
    DrawText(dc, text, font, pt, foreColor, Color::Empty, flags);
}
void TextRenderer::DrawText(Graphics& dc, const std::string& text, const Font& font, Drawing::Point pt,
                            Color foreColor, Color backColor) {
    DrawText(dc, text, font, pt, foreColor, backColor, TextFormatFlags::Default);
}
void TextRenderer::DrawText(Graphics& dc, const std::string& text, const Font& font, Drawing::Point pt,
                            Color foreColor, Color backColor, TextFormatFlags flags) {
    // The zero width and height are placeholders; passing true for atPoint keeps Draw from
    // treating them as an empty box.
    Draw(dc, text, font, pt.X, pt.Y, 0.0, 0.0, foreColor, backColor, flags, true);
}

void TextRenderer::DrawText(Graphics& dc, const std::string& text, const Font& font, const Drawing::Rectangle& bounds,
                            Color foreColor) {
    DrawText(dc, text, font, bounds, foreColor, Color::Empty,
             TextFormatFlags::HorizontalCenter | TextFormatFlags::VerticalCenter);
}
void TextRenderer::DrawText(Graphics& dc, const std::string& text, const Font& font, const Drawing::Rectangle& bounds,
                            Color foreColor, TextFormatFlags flags) {
    DrawText(dc, text, font, bounds, foreColor, Color::Empty, flags);
}
void TextRenderer::DrawText(Graphics& dc, const std::string& text, const Font& font, const Drawing::Rectangle& bounds,
                            Color foreColor, Color backColor) {
    DrawText(dc, text, font, bounds, foreColor, backColor,
             TextFormatFlags::HorizontalCenter | TextFormatFlags::VerticalCenter);
}
void TextRenderer::DrawText(Graphics& dc, const std::string& text, const Font& font, const Drawing::Rectangle& bounds,
                            Color foreColor, Color backColor, TextFormatFlags flags) {
    // Passing false makes the bounds count: they align the text, limit it and, unless NoClipping
    // is set, clip it.
    Draw(dc, text, font, bounds.X, bounds.Y, bounds.Width, bounds.Height, foreColor, backColor, flags, false);
}

Size TextRenderer::MeasureText(const std::string& text, const Font& font) {
    return MeasureText(text, font, Size(), TextFormatFlags::Default);
}
Size TextRenderer::MeasureText(const std::string& text, const Font& font, Size proposedSize) {
    return MeasureText(text, font, proposedSize, TextFormatFlags::Default);
}
Size TextRenderer::MeasureText(const std::string& text, const Font& font, Size proposedSize, TextFormatFlags flags) {
    if (text.empty()) return Size();
    double width = 0.0;
    // INT_MAX is treated as no limit, like a width of 0, so callers can pass it for an unbounded
    // size.
    if (HasFlag(flags, TextFormatFlags::WordBreak) && proposedSize.Width > 0 && proposedSize.Width < INT_MAX) {
        width = proposedSize.Width;
    }
    // The options match those for drawing, except that the height is 0 and trimming is switched
    // off next.
    Detail::TextLayoutOptions options = MakeOptions(font, flags, width, 0.0);
    options.trim = Detail::TextTrim::None;  // measuring reports the whole text
    const Detail::TextMeasure m = Detail::MeasureTextLayout(text, font, options);
    // Rounds to the nearest pixel, with halves away from zero: 41.5 becomes 42.
    return Size(static_cast<int>(std::lround(m.width)), static_cast<int>(std::lround(m.height)));
}
// The Graphics overloads ignore the context, so its transform has no effect on the result.
Size TextRenderer::MeasureText(Graphics&, const std::string& text, const Font& font) {
    return MeasureText(text, font);
}
Size TextRenderer::MeasureText(Graphics&, const std::string& text, const Font& font, Size proposedSize) {
    return MeasureText(text, font, proposedSize);
}
Size TextRenderer::MeasureText(Graphics&, const std::string& text, const Font& font, Size proposedSize,
                               TextFormatFlags flags) {
    return MeasureText(text, font, proposedSize, flags);
}

}  // namespace System::Windows::Forms
