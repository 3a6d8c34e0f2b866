// Graphics' string drawing and measuring, on the drawing layer's Pango engine.
#include <cmath>

#include "platform/drawing/Brush.h"
#include "platform/drawing/Detail/CairoPtr.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/StringFormat.h"
#include "platform/drawing/textengine/TextLayoutEngine.h"

namespace System::Drawing {
namespace {

// The generic default format pads every line by this fraction of the em on
// the left and on the right, as the platform's string drawing does; the
// typographic format does not pad.
constexpr double kGenericPaddingEm = 1.0 / 6.0;

// Stands in for a null format pointer in both DrawText and Measure. The static is built once, on
// the first call, and initialised safely even if threads race for it; later calls share the same
// const object.
const StringFormat& DefaultFormat() {
    static const StringFormat format = StringFormat::GenericDefault();
    return format;
}

// Turns an alignment into a fraction for the layout options: Near is 0, Center 0.5 and Far 1. A
// value outside the enum leaves the switch and counts as Near.
double AlignmentFactor(StringAlignment a) {
    switch (a) {
        case StringAlignment::Center: return 0.5;
        case StringAlignment::Far: return 1.0;
        case StringAlignment::Near: break;
    }
    return 0.0;
}

// Only the two single-bit hints switch smoothing off; every other hint, the default one included,
// counts as antialiased.
bool Antialiased(Text::TextRenderingHint hint) {
    return hint != Text::TextRenderingHint::SingleBitPerPixel &&
           hint != Text::TextRenderingHint::SingleBitPerPixelGridFit;
}

// Translates a Font, a StringFormat and the rendering hint into the layout engine's options.
// DrawText and Measure both build their options here, so a change in this function alters drawn
// and measured text alike and the two cannot drift apart.
Detail::TextLayoutOptions MakeOptions(const Font& font, const StringFormat& format, double width, double height,
                                Text::TextRenderingHint hint) {
    Detail::TextLayoutOptions options;
    options.width = width;
    options.height = height;
    // Padding grows with the font's pixel size: a 24 px font gets 24 / 6 = 4 px on each side, and
    // a typographic format gets 0.
    double pad = format.IsTypographic() ? 0.0 : font.GetSizeInPixels() * kGenericPaddingEm;
    options.padLeft = pad;
    options.padRight = pad;
    options.hAlign = AlignmentFactor(format.GetAlignment());
    options.vAlign = AlignmentFactor(format.GetLineAlignment());
    StringFormatFlags flags = format.GetFormatFlags();
    options.wrap = !HasFlag(flags, StringFormatFlags::NoWrap);
    options.lineLimit = HasFlag(flags, StringFormatFlags::LineLimit);
    options.measureTrailingSpaces = HasFlag(flags, StringFormatFlags::MeasureTrailingSpaces);
    options.rightToLeft = HasFlag(flags, StringFormatFlags::DirectionRightToLeft);
    // Neither this switch nor the one for hotkeys has a default case, so a value outside the enum
    // leaves the option as TextLayoutOptions initialised it.
    switch (format.GetTrimming()) {
        case StringTrimming::None: options.trim = Detail::TextTrim::None; break;
        case StringTrimming::Character: options.trim = Detail::TextTrim::Character; break;
        case StringTrimming::Word: options.trim = Detail::TextTrim::Word; break;
        case StringTrimming::EllipsisCharacter: options.trim = Detail::TextTrim::EllipsisCharacter; break;
        case StringTrimming::EllipsisWord: options.trim = Detail::TextTrim::EllipsisWord; break;
        case StringTrimming::EllipsisPath: options.trim = Detail::TextTrim::EllipsisPath; break;
    }
    switch (format.GetHotkeyPrefix()) {
        case Text::HotkeyPrefix::None: options.hotkey = Detail::TextHotkey::None; break;
        case Text::HotkeyPrefix::Show: options.hotkey = Detail::TextHotkey::Show; break;
        case Text::HotkeyPrefix::Hide: options.hotkey = Detail::TextHotkey::Hide; break;
    }
    options.antialias = Antialiased(hint);
    return options;
}

// True only for a solid brush with alpha 0. Any other brush type answers false and goes through
// the full drawing path, whatever its colours are.
bool BrushPaintsNothing(const Brush& brush) {
    if (auto* solid = dynamic_cast<const SolidBrush*>(&brush)) return solid->GetColor().GetA() == 0;
    return false;
}

// Common path of the three DrawString overloads. All the early returns come before the native
// context is changed, so a call that draws nothing leaves it as it was.
void DrawText(Graphics& g, const std::string& s, const Font& font, const Brush& brush, double x, double y,
              double width, double height, const StringFormat* format) {
    if (s.empty() || !std::isfinite(x) || !std::isfinite(y)) return;
    // A negative or NaN extent is an empty box; +infinity is unbounded.
    if (!(width >= 0.0) || !(height >= 0.0)) return;
    if (BrushPaintsNothing(brush)) return;
    const StringFormat& f = format ? *format : DefaultFormat();
    Detail::TextLayoutResult layout = Detail::LayoutText(s, font, MakeOptions(font, f, width, height, g.GetTextRenderingHint()));
    if (layout.lines.empty()) return;

    cairo_t* cr = g.GetNativeContext();
    if (!cr || cairo_status(cr) != CAIRO_STATUS_SUCCESS) return;
    // Taken before the matrix and clip are changed. A Cairo clip can only be narrowed, so
    // restoring the saved state is what brings the caller's clip back.
    Detail::CairoSaveGuard guard(cr);
    // Glyphs are outlines on the pixel grid, like image edges: the platform
    // does not shift text by the half-pixel offset of its line drawing.
    PointF offset = g.GetPixelOffset();
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // x0 and y0 are the translation part of the matrix, applied after scaling and rotation, so the
    // offset is removed in device pixels whatever transform is active.
    m.x0 -= offset.X;
    m.y0 -= offset.Y;
    cairo_set_matrix(cr, &m);

    // A zero or infinite extent does not bound its axis for clipping; the point overloads rely on
    // this by passing 0 for both.
    const bool boundedW = std::isfinite(width) && width > 0.0;
    const bool boundedH = std::isfinite(height) && height > 0.0;
    if (!HasFlag(f.GetFormatFlags(), StringFormatFlags::NoClip) && (boundedW || boundedH)) {
        double cx1, cy1, cx2, cy2;
        // An unbounded axis borrows the edges of the current clip. With x = 10, width = 100 and
        // height = 0 the clip runs from 10 to 110 across and from cy1 to cy2 down. The extents are
        // in user space, so they must be read after the matrix has been shifted.
        cairo_clip_extents(cr, &cx1, &cy1, &cx2, &cy2);
        double left = boundedW ? x : cx1, right = boundedW ? x + width : cx2;
        double top = boundedH ? y : cy1, bottom = boundedH ? y + height : cy2;
        cairo_rectangle(cr, left, top, right - left, bottom - top);
        cairo_clip(cr);
    }
    g.SetNativeSourcePlain(cr, brush);
    Detail::PaintTextLayout(cr, layout, x, y);
}

// Common path of the MeasureString overloads. It takes only the rendering hint from the Graphics
// and never touches the native context; an empty string returns a default SizeF without running
// the layout.
SizeF Measure(Graphics& g, const std::string& s, const Font& font, double width, double height,
              const StringFormat* format) {
    if (s.empty()) return SizeF();
    const StringFormat& f = format ? *format : DefaultFormat();
    const Detail::TextMeasure m =
        Detail::MeasureTextLayout(s, font, MakeOptions(font, f, width, height, g.GetTextRenderingHint()));
    return SizeF(static_cast<float>(m.width), static_cast<float>(m.height));
}

}  // namespace

void Graphics::DrawString(const std::string& s, const Font& font, const Brush& brush, const RectangleF& layoutRectangle,
                          const StringFormat* format) {
    DrawText(*this, s, font, brush, layoutRectangle.X, layoutRectangle.Y, layoutRectangle.Width,
             layoutRectangle.Height, format);
}

// A point has no box, so both extents are 0 and DrawText adds no clip.
void Graphics::DrawString(const std::string& s, const Font& font, const Brush& brush, const PointF& point,
                          const StringFormat* format) {
    DrawText(*this, s, font, brush, point.X, point.Y, 0.0, 0.0, format);
}

void Graphics::DrawString(const std::string& s, const Font& font, const Brush& brush, float x, float y,
                          const StringFormat* format) {
    DrawText(*this, s, font, brush, x, y, 0.0, 0.0, format);
}

SizeF Graphics::MeasureString(const std::string& s, const Font& font) { return Measure(*this, s, font, 0, 0, nullptr); }

// Only the width is given; the height goes in as 0, the same value the overload without any area
// uses for both extents.
SizeF Graphics::MeasureString(const std::string& s, const Font& font, int width, const StringFormat* format) {
    return Measure(*this, s, font, width, 0, format);
}

SizeF Graphics::MeasureString(const std::string& s, const Font& font, const SizeF& layoutArea,
                              const StringFormat* format) {
    return Measure(*this, s, font, layoutArea.Width, layoutArea.Height, format);
}

// The origin has no influence on the result, which equals measuring with zero extents.
SizeF Graphics::MeasureString(const std::string& s, const Font& font, const PointF& origin,
                              const StringFormat* format) {
    (void)origin;
    return Measure(*this, s, font, 0, 0, format);
}

}  // namespace System::Drawing
