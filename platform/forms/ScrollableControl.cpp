/*
 * Works out the layout area a container offers its children and the size it would need to hold
 * them. Both calculations include padding and saturate instead of overflowing.
 */
#include "platform/forms/ScrollableControl.h"

#include <algorithm>

#include "platform/drawing/Detail/Saturate.h"
#include "platform/forms/Detail/BorderStyleBits.h"
#include "platform/native/NativeConstants.h"

namespace System::Windows::Forms {

ORVA_DEFINE_TYPE(ScrollableControl)

using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Drawing::Detail::AddSaturated;
using System::Drawing::Detail::SaturateToInt;

ScrollableControl::ScrollableControl() {
    SetStyle(ControlStyles::ContainerControl, true);
    SetStyle(ControlStyles::AllPaintingInWmPaint, false);
}

ScrollableControl::~ScrollableControl() = default;

Rectangle ScrollableControl::GetDisplayRectangle() const {
    Rectangle r = GetClientRectangle();
    r.X = displayRect_.X;
    r.Y = displayRect_.Y;
    // An empty displayRect_ size falls back to the client size here. With client 200 by 100,
    // displayRect_ (-30, 0, 500, 100) and padding 10 on every side, the result is (-20, 10, 480,
    // 80).
    r.Width = std::max(r.Width, displayRect_.Width);
    r.Height = std::max(r.Height, displayRect_.Height);
    Padding p = GetPadding();
    // Paddings of any value: the sums are taken in 64 bits and saturated.
    return {AddSaturated(r.X, p.Left), AddSaturated(r.Y, p.Top),
            SaturateToInt(std::max<std::int64_t>(0, std::int64_t{r.Width} - p.Left - p.Right)),
            SaturateToInt(std::max<std::int64_t>(0, std::int64_t{r.Height} - p.Top - p.Bottom))};
}

Size ScrollableControl::GetPreferredSizeCore(Size proposedSize) {
    if (!HasChildren()) return GetSize();
    int right = 0, bottom = 0;
    for (Control* c : Controls()) {
        // Hidden children take no room.
        if (!c->GetVisibleCore()) continue;
        Padding m = c->GetMargin();
        right = std::max(right, AddSaturated(c->GetRight(), m.Right));
        bottom = std::max(bottom, AddSaturated(c->GetBottom(), m.Bottom));
    }
    Padding nc = GetNonClientEdge();
    Padding p = GetPadding();
    // Left and top padding are not added, because child edges are measured from the client origin.
    // A right edge of 90 with margin 3, padding 10 and non-client width 4 gives 107.
    return {SaturateToInt(std::int64_t{right} + p.Right + nc.GetHorizontal()),
            SaturateToInt(std::int64_t{bottom} + p.Bottom + nc.GetVertical())};
}

void ScrollableControl::OnPaddingChanged(EventArgs& e) { Control::OnPaddingChanged(e); }

void ScrollableControl::ApplyBorderStyle(CreateParams& cp, BorderStyle style) { Detail::ApplyBorderStyle(cp, style); }

}  // namespace System::Windows::Forms
