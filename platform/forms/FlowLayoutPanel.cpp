#include "platform/forms/FlowLayoutPanel.h"

#include <algorithm>

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/forms/Detail/EnumArgument.h"

namespace System::Windows::Forms {

using System::Drawing::Rectangle;
using System::Drawing::Size;

ORVA_REGISTER_TYPE(FlowLayoutPanel) {
    t.Property("FlowDirection", &FlowLayoutPanel::GetFlowDirection, &FlowLayoutPanel::SetFlowDirection)
        .Category("Layout")
        .DefaultValue(FlowDirection::LeftToRight);
    t.Property("WrapContents", &FlowLayoutPanel::GetWrapContents, &FlowLayoutPanel::SetWrapContents)
        .Category("Layout")
        .DefaultValue(true);
}

FlowLayoutPanel::FlowLayoutPanel() = default;
FlowLayoutPanel::~FlowLayoutPanel() = default;

void FlowLayoutPanel::SetFlowDirection(FlowDirection value) {
    Detail::CheckEnumArgument(value, FlowDirection::LeftToRight, FlowDirection::BottomUp, "value", "FlowDirection");
    if (value == FlowDirection_) return;
    FlowDirection_ = value;
    PerformLayout(this, "FlowDirection");
}

void FlowLayoutPanel::SetWrapContents(bool value) {
    if (value == WrapContents_) return;
    WrapContents_ = value;
    PerformLayout(this, "WrapContents");
}

void FlowLayoutPanel::OnChildBoundsChanged(Control&) { PerformLayout(this, "Bounds"); }

void FlowLayoutPanel::LayoutChildren() {
    const Rectangle display = GetDisplayRectangle();
    const Padding padding = GetPadding();
    const Size client = GetClientSize();
    const bool horizontal = FlowDirection_ == FlowDirection::LeftToRight || FlowDirection_ == FlowDirection::RightToLeft;
    const bool reversed = FlowDirection_ == FlowDirection::RightToLeft || FlowDirection_ == FlowDirection::BottomUp;
    // The flow runs along u and wraps across v; the limit is the visible
    // client area, not the scroll area, so wrapping does not feed on itself.
    const int limit = std::max(0, horizontal ? client.Width - padding.GetHorizontal()
                                             : client.Height - padding.GetVertical());
    int u = 0, v = 0, lineExtent = 0;
    for (Control* c : Controls().ToVector()) {
        if (!c->GetVisibleCore()) continue;
        Size s = c->GetAutoSize() ? c->GetPreferredSize(Size()) : c->GetSize();
        const Padding m = c->GetMargin();
        const int along = horizontal ? s.Width + m.GetHorizontal() : s.Height + m.GetVertical();
        const int across = horizontal ? s.Height + m.GetVertical() : s.Width + m.GetHorizontal();
        if (WrapContents_ && u > 0 && u + along > limit) {
            u = 0;
            v += lineExtent;
            lineExtent = 0;
        }
        const int start = reversed ? limit - u - along : u;
        Rectangle b;
        if (horizontal)
            b = {display.X + start + m.Left, display.Y + v + m.Top, s.Width, s.Height};
        else
            b = {display.X + v + m.Left, display.Y + start + m.Top, s.Width, s.Height};
        if (b != c->GetBounds()) c->SetBounds(b.X, b.Y, b.Width, b.Height);
        u += along;
        lineExtent = std::max(lineExtent, across);
    }
}

}  // namespace System::Windows::Forms
