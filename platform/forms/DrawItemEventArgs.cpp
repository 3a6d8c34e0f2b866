/*
 * Chooses an item's colours from its state and paints the background and focus rectangle with
 * them. Both drawing methods go through the colour getters, so selection overrides the colours
 * given to the constructor there too.
 */
#include "platform/forms/DrawItemEventArgs.h"

#include "platform/drawing/KnownColor.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/forms/ControlPaint.h"

namespace System::Windows::Forms {

using System::Drawing::Color;
using System::Drawing::KnownColor;

namespace {
// Compares with the whole flag, not with zero, so None would match every state.
bool Has(DrawItemState state, DrawItemState flag) { return (state & flag) == flag; }
}  // namespace

Color DrawItemEventArgs::GetForeColor() const {
    if (Has(state_, DrawItemState::Selected)) return Color::FromKnownColor(KnownColor::HighlightText);
    // An empty colour, which the shorter constructor passes, means no choice was made.
    return foreColor_.IsEmpty() ? Color::FromKnownColor(KnownColor::WindowText) : foreColor_;
}

Color DrawItemEventArgs::GetBackColor() const {
    if (Has(state_, DrawItemState::Selected)) return Color::FromKnownColor(KnownColor::Highlight);
    return backColor_.IsEmpty() ? Color::FromKnownColor(KnownColor::Window) : backColor_;
}

void DrawItemEventArgs::DrawBackground() const {
    System::Drawing::SolidBrush brush(GetBackColor());
    graphics_.FillRectangle(brush, bounds_);
}

void DrawItemEventArgs::DrawFocusRectangle() const {
    // NoFocusRect beats Focus: 16 draws, 16 + 512 does not.
    if (Has(state_, DrawItemState::Focus) && !Has(state_, DrawItemState::NoFocusRect))
        ControlPaint::DrawFocusRectangle(graphics_, bounds_, GetForeColor(), GetBackColor());
}

}  // namespace System::Windows::Forms
