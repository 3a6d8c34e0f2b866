#pragma once
// Text drawing and measuring with the conventions of the platform's GDI text
// (what the forms layer's standard controls use): integer sizes, a line pitch
// of Font::GetHeight() pixels, '&' marking a mnemonic unless NoPrefix, colour
// without alpha, and a padding of 1/6 em (rounded up to whole pixels) on the
// left and on the right unless NoPadding.
//
// The device context is a Graphics: text is drawn in its current user space,
// with its transform and clip (the Preserve* flags change nothing).
#include <string>

#include "platform/drawing/Color.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/Rectangle.h"
#include "platform/drawing/Size.h"
#include "platform/drawing/TextFormatFlags.h"

namespace System::Drawing {
class Font;
class Graphics;
}  // namespace System::Drawing

namespace System::Windows::Forms {

class TextRenderer {
public:
    TextRenderer() = delete;

    // At a point: the text starts there (alignment flags do not apply) and is
    // not clipped.
    static void DrawText(Drawing::Graphics& dc, const std::string& text, const Drawing::Font& font, Drawing::Point pt,
                         Drawing::Color foreColor);
    static void DrawText(Drawing::Graphics& dc, const std::string& text, const Drawing::Font& font, Drawing::Point pt,
                         Drawing::Color foreColor, TextFormatFlags flags);
    static void DrawText(Drawing::Graphics& dc, const std::string& text, const Drawing::Font& font, Drawing::Point pt,
                         Drawing::Color foreColor, Drawing::Color backColor);
    static void DrawText(Drawing::Graphics& dc, const std::string& text, const Drawing::Font& font, Drawing::Point pt,
                         Drawing::Color foreColor, Drawing::Color backColor, TextFormatFlags flags);
    // In a rectangle; without flags the text is centred both ways
    // (HorizontalCenter | VerticalCenter), as on the platform.
    static void DrawText(Drawing::Graphics& dc, const std::string& text, const Drawing::Font& font,
                         const Drawing::Rectangle& bounds, Drawing::Color foreColor);
    static void DrawText(Drawing::Graphics& dc, const std::string& text, const Drawing::Font& font,
                         const Drawing::Rectangle& bounds, Drawing::Color foreColor, TextFormatFlags flags);
    static void DrawText(Drawing::Graphics& dc, const std::string& text, const Drawing::Font& font,
                         const Drawing::Rectangle& bounds, Drawing::Color foreColor, Drawing::Color backColor);
    static void DrawText(Drawing::Graphics& dc, const std::string& text, const Drawing::Font& font,
                         const Drawing::Rectangle& bounds, Drawing::Color foreColor, Drawing::Color backColor,
                         TextFormatFlags flags);

    // Size of the text with padding; an empty text measures Size(0, 0). The
    // proposed width matters only with WordBreak (a width of 0 or less is
    // unbounded); the proposed height never limits the result.
    static Drawing::Size MeasureText(const std::string& text, const Drawing::Font& font);
    static Drawing::Size MeasureText(const std::string& text, const Drawing::Font& font, Drawing::Size proposedSize);
    static Drawing::Size MeasureText(const std::string& text, const Drawing::Font& font, Drawing::Size proposedSize,
                                     TextFormatFlags flags);
    static Drawing::Size MeasureText(Drawing::Graphics& dc, const std::string& text, const Drawing::Font& font);
    static Drawing::Size MeasureText(Drawing::Graphics& dc, const std::string& text, const Drawing::Font& font,
                                     Drawing::Size proposedSize);
    static Drawing::Size MeasureText(Drawing::Graphics& dc, const std::string& text, const Drawing::Font& font,
                                     Drawing::Size proposedSize, TextFormatFlags flags);

    // The padding on each side for these flags and this font, in pixels.
    static int GetPadding(const Drawing::Font& font, TextFormatFlags flags);
};

}  // namespace System::Windows::Forms
