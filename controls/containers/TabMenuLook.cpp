/*
 * Paints a tab menu from a prepared state, back to front: the band, the page area, then each
 * button with its bar, separator and content. Geometry comes from two pure helpers that turn a
 * button's bounds and the alignment into a strip. All flat areas go through Fill, which drops
 * invisible colours and empty rectangles, so the callers pass them on unchecked.
 */
#include "controls/containers/TabMenuLook.h"

#include "foundation/Helpers/GraphicsHelper.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/forms/Padding.h"

namespace Orva::Qiv::WinForms {

using System::Drawing::Color;
using System::Drawing::Graphics;
using System::Drawing::Rectangle;
using System::Windows::Forms::TabAlignment;

namespace {

constexpr int kInnerBar = 4;
constexpr int kSeparator = 1;

void Fill(Graphics& g, Color color, const Rectangle& r) {
    // An Empty or fully transparent colour leaves the pixels as they are.
    if (color.GetA() == 0 || r.Width <= 0 || r.Height <= 0) return;
    System::Drawing::SolidBrush brush(color);
    g.FillRectangle(brush, r);
}

// The strip lies inside the button: on top, bounds of (0, 0, 180, 40) give (0, 36, 180, 4).
Rectangle InnerBar(const Rectangle& b, TabAlignment alignment) {
    switch (alignment) {
        case TabAlignment::Top: return Rectangle(b.X, b.Y + b.Height - kInnerBar, b.Width, kInnerBar);
        case TabAlignment::Bottom: return Rectangle(b.X, b.Y, b.Width, kInnerBar);
        case TabAlignment::Left: return Rectangle(b.X, b.Y, kInnerBar, b.Height);
        case TabAlignment::Right: return Rectangle(b.X + b.Width - kInnerBar, b.Y, kInnerBar, b.Height);
    }
    // Reached only for a value outside the four sides; Fill skips the empty rectangle.
    return Rectangle();
}

Rectangle Separator(const Rectangle& b, TabAlignment alignment, bool mirrored) {
    if (alignment == TabAlignment::Top || alignment == TabAlignment::Bottom)
        return Rectangle(mirrored ? b.X : b.X + b.Width - kSeparator, b.Y, kSeparator, b.Height);
    // Buttons on the left or right are stacked, so mirroring does not matter here.
    return Rectangle(b.X, b.Y + b.Height - kSeparator, b.Width, kSeparator);
}

}  // namespace

void PaintTabMenu(Graphics& g, const TabMenuLook& look) {
    Fill(g, look.bandColor, look.band);
    if (look.hasPage) Fill(g, look.pageColor, look.pageArea);
    for (const TabButtonLook& button : look.buttons) {
        Fill(g, button.fillColor, button.bounds);
        Fill(g, button.innerColor, InnerBar(button.bounds, look.alignment));
        // Painted after the bar because the two strips cross at a corner, where the separator's
        // colour has to win.
        Fill(g, button.borderColor, Separator(button.bounds, look.alignment, look.mirrored));
        // The fills above are already done; only the content, which dereferences the font, is left
        // out.
        if (!button.font) continue;
        Helpers::GraphicsHelper::DrawTextImage(g, button.text, button.foreColor, *button.font, look.textAlign,
                                               look.textRenderingHint, look.textOffset, button.image.get(),
                                               look.imageSize, look.imageAlign, look.imageOffset, false,
                                               System::Windows::Forms::Padding(0), button.bounds);
    }
}

}  // namespace Orva::Qiv::WinForms
