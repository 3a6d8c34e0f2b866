/*
 * Publishes the panel's two properties and places its visible children in a single pass. A changed
 * property or a child's changed bounds asks for a layout, and LayoutChildren computes every
 * position afresh from the collection order, keeping nothing between runs.
 */
#include "platform/forms/FlowLayoutPanel.h"

#include <algorithm>
#include <cstdint>

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Detail/Saturate.h"
#include "platform/forms/Detail/EnumArgument.h"

namespace System::Windows::Forms {

using System::Drawing::Rectangle;
using System::Drawing::Size;

ORVA_REGISTER_TYPE(FlowLayoutPanel) {
    System::ComponentModel::RegisterEnum<FlowDirection>({{FlowDirection::LeftToRight, "LeftToRight"},
                                                         {FlowDirection::TopDown, "TopDown"},
                                                         {FlowDirection::RightToLeft, "RightToLeft"},
                                                         {FlowDirection::BottomUp, "BottomUp"}});
    // The declared defaults repeat the field initialisers in the header, so change both together.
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
    // Checked before anything is stored, so a rejected value leaves the direction as it was.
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
    // In 64 bits, saturated at the end: sizes and margins may be extreme.
    using I64 = std::int64_t;
    // A client width of 200 with padding 10 on both sides gives 180; padding larger than the
    // client gives 0, not a negative limit.
    const I64 limit = std::max<I64>(0, horizontal ? I64{client.Width} - padding.Left - padding.Right
                                                  : I64{client.Height} - padding.Top - padding.Bottom);
    // u is the place on the current line, v where that line starts, and lineExtent its depth so
    // far.
    I64 u = 0, v = 0, lineExtent = 0;
    for (Control* c : Controls().ToVector()) {
        // A hidden child takes no room and leaves no gap.
        if (!c->GetVisibleCore()) continue;
        Size s = c->GetAutoSize() ? c->GetPreferredSize(Size()) : c->GetSize();
        const Padding m = c->GetMargin();
        const I64 along = horizontal ? I64{s.Width} + m.Left + m.Right : I64{s.Height} + m.Top + m.Bottom;
        const I64 across = horizontal ? I64{s.Height} + m.Top + m.Bottom : I64{s.Width} + m.Left + m.Right;
        // With a limit of 180, children of 100 and 70 share a line (170), and one of 50 wraps
        // because 220 is too much. The test u > 0 keeps an oversized first child where it is
        // instead of wrapping before it.
        if (WrapContents_ && u > 0 && u + along > limit) {
            u = 0;
            // The bound of 2^40 lies far outside the int range yet keeps the running sums from
            // overflowing 64 bits, however many children there are.
            v = std::clamp<I64>(v + lineExtent, -(I64{1} << 40), I64{1} << 40);
            lineExtent = 0;
        }
        // Reversed flow counts back from the far edge: limit 180, u 0 and along 50 start at 130.
        // Without wrapping the start can become negative.
        const I64 start = reversed ? limit - u - along : u;
        using System::Drawing::Detail::SaturateToInt;
        Rectangle b;
        if (horizontal)
            b = {SaturateToInt(display.X + start + m.Left), SaturateToInt(display.Y + v + m.Top), s.Width, s.Height};
        else
            b = {SaturateToInt(display.X + v + m.Left), SaturateToInt(display.Y + start + m.Top), s.Width, s.Height};
        // Setting bounds asks for another layout, so a child already in place must be left alone
        // for the flow to settle.
        if (b != c->GetBounds()) c->SetBounds(b.X, b.Y, b.Width, b.Height);
        u = std::clamp<I64>(u + along, -(I64{1} << 40), I64{1} << 40);
        lineExtent = std::max(lineExtent, across);
    }
}

}  // namespace System::Windows::Forms
