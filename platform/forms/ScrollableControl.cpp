#include "platform/forms/ScrollableControl.h"

#include <algorithm>

#include "platform/forms/Detail/BorderStyleBits.h"
#include "platform/native/NativeConstants.h"

namespace System::Windows::Forms {

ORVA_DEFINE_TYPE(ScrollableControl)

using System::Drawing::Rectangle;
using System::Drawing::Size;

ScrollableControl::ScrollableControl() {
    SetStyle(ControlStyles::ContainerControl, true);
    SetStyle(ControlStyles::AllPaintingInWmPaint, false);
}

ScrollableControl::~ScrollableControl() = default;

Rectangle ScrollableControl::GetDisplayRectangle() const {
    Rectangle r = GetClientRectangle();
    r.X = displayRect_.X;
    r.Y = displayRect_.Y;
    r.Width = std::max(r.Width, displayRect_.Width);
    r.Height = std::max(r.Height, displayRect_.Height);
    Padding p = GetPadding();
    return {r.X + p.Left, r.Y + p.Top, std::max(0, r.Width - p.GetHorizontal()),
            std::max(0, r.Height - p.GetVertical())};
}

Size ScrollableControl::GetPreferredSizeCore(Size proposedSize) {
    if (!HasChildren()) return GetSize();
    int right = 0, bottom = 0;
    for (Control* c : Controls()) {
        if (!c->GetVisibleCore()) continue;
        Padding m = c->GetMargin();
        right = std::max(right, c->GetRight() + m.Right);
        bottom = std::max(bottom, c->GetBottom() + m.Bottom);
    }
    Padding nc = GetNonClientEdge();
    Padding p = GetPadding();
    return {right + p.Right + nc.GetHorizontal(), bottom + p.Bottom + nc.GetVertical()};
}

void ScrollableControl::OnPaddingChanged(EventArgs& e) { Control::OnPaddingChanged(e); }

void ScrollableControl::ApplyBorderStyle(CreateParams& cp, BorderStyle style) { Detail::ApplyBorderStyle(cp, style); }

}  // namespace System::Windows::Forms
