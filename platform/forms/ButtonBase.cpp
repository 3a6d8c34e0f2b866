/*
 * Supplies the layout, text painting and keyboard click that glyph buttons share. Derived classes
 * draw their glyph in GetGlyphRectangle and then call PaintText, which uses the area
 * GetTextRectangle leaves beside it. The space bar goes through the virtual OnClick, so a derived
 * class's click action runs for it too.
 */
#include "platform/forms/ButtonBase.h"

#include <algorithm>

#include "platform/drawing/KnownColor.h"
#include "platform/drawing/TextRenderer.h"
#include "platform/drawing/TextFormatFlags.h"

namespace System::Windows::Forms {

using System::Drawing::Color;
using System::Drawing::Rectangle;

ORVA_DEFINE_TYPE(ButtonBase)

ButtonBase::ButtonBase() {
    SetStyle(ControlStyles::StandardDoubleClick, false);
    SetStyle(ControlStyles::SupportsTransparentBackColor | ControlStyles::OptimizedDoubleBuffer |
                 ControlStyles::ResizeRedraw,
             true);
}

ButtonBase::~ButtonBase() = default;

// One pixel in from the left. In a client area 24 high the glyph starts at (24 - 13) / 2 = 5.
Rectangle ButtonBase::GetGlyphRectangle() const {
    const Rectangle client = GetClientRectangle();
    return Rectangle(client.X + 1, client.Y + (client.Height - GlyphSize) / 2, GlyphSize, GlyphSize);
}

Rectangle ButtonBase::GetTextRectangle() const {
    const Rectangle client = GetClientRectangle();
    // The glyph ends at 1 + 13 = 14, so text starting at 17 leaves a 3 pixel gap. The width is
    // held at 0 when the control is narrower than that.
    const int left = GlyphSize + 4;
    return Rectangle(client.X + left, client.Y, std::max(0, client.Width - left), client.Height);
}

void ButtonBase::PaintText(System::Drawing::Graphics& g) {
    if (GetText().empty()) return;
    const Color color = GetEnabled() ? GetForeColor() : Color::FromKnownColor(System::Drawing::KnownColor::GrayText);
    TextRenderer::DrawText(g, GetText(), GetFont(), GetTextRectangle(), color,
                           TextFormatFlags::Left | TextFormatFlags::VerticalCenter | TextFormatFlags::SingleLine |
                               TextFormatFlags::EndEllipsis);
}

void ButtonBase::OnKeyUp(KeyEventArgs& e) {
    // The base goes first, so a key it leaves marked as handled does not click.
    Control::OnKeyUp(e);
    if (!e.GetHandled() && e.GetKeyCode() == Keys::Space && GetEnabled()) {
        EventArgs click;
        OnClick(click);
        e.SetHandled(true);
    }
}

void ButtonBase::OnTextChanged(EventArgs& e) {
    Invalidate();
    Control::OnTextChanged(e);
}

}  // namespace System::Windows::Forms
