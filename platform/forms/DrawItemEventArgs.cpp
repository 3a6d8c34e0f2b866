#include "platform/forms/DrawItemEventArgs.h"

#include "platform/drawing/Graphics.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/forms/ControlPaint.h"

namespace System::Windows::Forms {

using System::Drawing::Color;
using System::Drawing::KnownColor;

Color DrawItemEventArgs::GetForeColor() const {
    return HasFlag(state_, DrawItemState::Selected) ? Color::FromKnownColor(KnownColor::HighlightText) : foreColor_;
}

Color DrawItemEventArgs::GetBackColor() const {
    return HasFlag(state_, DrawItemState::Selected) ? Color::FromKnownColor(KnownColor::Highlight) : backColor_;
}

void DrawItemEventArgs::DrawBackground() const {
    System::Drawing::SolidBrush brush(GetBackColor());
    graphics_.FillRectangle(brush, bounds_);
}

void DrawItemEventArgs::DrawFocusRectangle() const {
    if (HasFlag(state_, DrawItemState::Focus) && !HasFlag(state_, DrawItemState::NoFocusRect))
        ControlPaint::DrawFocusRectangle(graphics_, bounds_, GetForeColor(), GetBackColor());
}

}  // namespace System::Windows::Forms
