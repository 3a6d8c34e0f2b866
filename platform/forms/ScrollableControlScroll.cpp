// ScrollableControl's scrolling: measuring the content, the native bars and
// their state, the scroll position and the messages that change it.
#include <algorithm>
#include <cstdint>

#include "platform/forms/Compositor.h"
#include "platform/forms/Detail/ScrollRange.h"
#include "platform/forms/ScrollableControl.h"
#include "platform/forms/SystemInformation.h"
#include "platform/native/HandleTable.h"
#include "platform/native/NativeConstants.h"
#include "platform/native/User32.h"

namespace System::Windows::Forms {

namespace N = System::Native;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;

namespace {

struct FlagScope {
    explicit FlagScope(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = old_; }
    bool& flag_;
    bool old_;
};

}  // namespace

void ScrollableControl::SetAutoScroll(bool value) {
    if (value == AutoScroll_) return;
    AutoScroll_ = value;
    if (!value) {
        // Back to the origin with both bars gone.
        HorizontalScroll_.visible_ = false;
        VerticalScroll_.visible_ = false;
    }
    if (!value) AdjustFormScrollbars(false);
    PerformLayout(this, "AutoScroll");
    // A suspended layout still shows the new bars now.
    if (value && IsLayoutSuspended()) AdjustFormScrollbars(true);
}

Point ScrollableControl::GetAutoScrollPosition() const {
    return {-HorizontalScroll_.value_, -VerticalScroll_.value_};
}

void ScrollableControl::SetAutoScrollPosition(Point value) { ScrollToPosition(value.X, value.Y); }

void ScrollableControl::SetAutoScrollMinSize(Size value) {
    if (value == AutoScrollMinSize_) return;
    AutoScrollMinSize_ = value;
    if (!value.IsEmpty()) AutoScroll_ = true;
    PerformLayout(this, "AutoScrollMinSize");
}

void ScrollableControl::SetAutoScrollMargin(Size value) {
    if (value.Width < 0 || value.Height < 0)
        throw System::ArgumentOutOfRangeException(
            "AutoScrollMargin", "Value of '" + value.ToString() + "' is not valid for 'AutoScrollMargin'.");
    if (value == AutoScrollMargin_) return;
    AutoScrollMargin_ = value;
    PerformLayout(this, "AutoScrollMargin");
}

void ScrollableControl::ScrollPropertyChanged() { AdjustFormScrollbars(AutoScroll_); }

Size ScrollableControl::MeasureContent() const {
    // In unscrolled coordinates. Docked children follow the display
    // rectangle along their docked side, so they only count across it.
    int right = 0, bottom = 0;
    for (Control* c : Controls()) {
        if (!c->GetVisibleCore()) continue;
        DockStyle dock = c->GetDock();
        if (dock == DockStyle::None || dock == DockStyle::Left || dock == DockStyle::Right)
            right = std::max(right, c->GetRight() - displayRect_.X);
        if (dock == DockStyle::None || dock == DockStyle::Top || dock == DockStyle::Bottom)
            bottom = std::max(bottom, c->GetBottom() - displayRect_.Y);
    }
    if (right > 0) right += AutoScrollMargin_.Width;
    if (bottom > 0) bottom += AutoScrollMargin_.Height;
    return {std::max(right, AutoScrollMinSize_.Width), std::max(bottom, AutoScrollMinSize_.Height)};
}

void ScrollableControl::AdjustFormScrollbars(bool displayScrollbars) {
    if (adjusting_ || IsDisposed()) return;
    FlagScope scope(adjusting_);
    // The client area without bars: the bounds less the border.
    const int border = GetNonClientEdge().Left;
    const int fullW = std::max(0, GetWidth() - 2 * border);
    const int fullH = std::max(0, GetHeight() - 2 * border);
    const int barW = SystemInformation::GetVerticalScrollBarWidth();
    const int barH = SystemInformation::GetHorizontalScrollBarHeight();
    ScrollProperties& h = HorizontalScroll_;
    ScrollProperties& v = VerticalScroll_;

    bool needH = h.visible_, needV = v.visible_;
    Size content;
    if (displayScrollbars) {
        content = MeasureContent();
        needH = content.Width > fullW;
        needV = content.Height > fullH;
        // One bar takes room from the other direction.
        if (needH && !needV) needV = content.Height > fullH - barH;
        if (needV && !needH) needH = content.Width > fullW - barW;
    }
    const int cw = std::max(0, fullW - (needV ? barW : 0));
    const int ch = std::max(0, fullH - (needH ? barH : 0));
    if (displayScrollbars) {
        const int dw = needH ? std::max(content.Width, cw) : cw;
        const int dh = needV ? std::max(content.Height, ch) : ch;
        h.minimum_ = 0;
        v.minimum_ = 0;
        if (needH) {
            h.maximum_ = std::max(0, dw - 1);
            h.largeChange_ = cw;
        }
        if (needV) {
            v.maximum_ = std::max(0, dh - 1);
            v.largeChange_ = ch;
        }
        h.enabled_ = true;
        v.enabled_ = true;
        displayRect_.Width = dw;
        displayRect_.Height = dh;
    } else {
        displayRect_.Width = 0;
        displayRect_.Height = 0;
    }
    const bool clientChanged = ApplyBarVisibility(needH, needV);
    ScrollToPosition(h.value_, v.value_);
    // Inside a layout pass the new client size reaches the children only
    // through another round of the layout.
    if (clientChanged && layingOut_) LayoutChildren();
}

bool ScrollableControl::ApplyBarVisibility(bool horizontal, bool vertical) {
    const bool changed = HorizontalScroll_.visible_ != horizontal || VerticalScroll_.visible_ != vertical;
    HorizontalScroll_.visible_ = horizontal;
    VerticalScroll_.visible_ = vertical;
    if (IsHandleCreated()) {
        auto& table = N::HandleTable::Instance();
        const System::IntPtr hwnd = GetHandle();
        table.ShowScrollBar(hwnd, N::SB_HORZ, horizontal, false);
        table.ShowScrollBar(hwnd, N::SB_VERT, vertical, false);
    }
    if (!changed) return false;
    // Re-reads the style bits, the client size and repaints the edge.
    UpdateStyles();
    return true;
}

void ScrollableControl::UpdateNativeScrollInfo() {
    if (!IsHandleCreated()) return;
    auto& table = N::HandleTable::Instance();
    const System::IntPtr hwnd = GetHandle();
    for (const ScrollProperties* p : {&HorizontalScroll_, &VerticalScroll_}) {
        const int bar = p->orientation_ == ScrollOrientation::HorizontalScroll ? N::SB_HORZ : N::SB_VERT;
        N::SCROLLINFO si;
        si.fMask = N::SIF_RANGE | N::SIF_PAGE | N::SIF_POS;
        si.nMin = p->minimum_;
        si.nMax = p->maximum_;
        si.nPage = p->GetLargeChange();
        si.nPos = p->value_;
        table.SetScrollInfo(hwnd, bar, si, true, false);
        // SetScrollInfo shows and hides the bar by its range; the control
        // decides that itself.
        table.ShowScrollBar(hwnd, bar, p->visible_, false);
        table.EnableScrollBar(hwnd, bar, p->enabled_ ? N::ESB_ENABLE_BOTH : N::ESB_DISABLE_BOTH, false);
    }
}

void ScrollableControl::ScrollToPosition(std::int64_t x, std::int64_t y) {
    ScrollProperties& h = HorizontalScroll_;
    ScrollProperties& v = VerticalScroll_;
    const int nx = h.visible_ ? Detail::ClampScrollPosition(x, h.minimum_, h.GetMaximumPosition()) : h.minimum_;
    const int ny = v.visible_ ? Detail::ClampScrollPosition(y, v.minimum_, v.GetMaximumPosition()) : v.minimum_;
    h.value_ = nx;
    v.value_ = ny;
    SetDisplayRectLocation(-nx, -ny);
    UpdateNativeScrollInfo();
}

void ScrollableControl::SetDisplayRectLocation(int x, int y) {
    const std::int64_t dx = static_cast<std::int64_t>(x) - displayRect_.X;
    const std::int64_t dy = static_cast<std::int64_t>(y) - displayRect_.Y;
    if (dx == 0 && dy == 0) return;
    displayRect_.X = x;
    displayRect_.Y = y;
    // The children's own invalidations are held back while they move. Then
    // either the pixels that stay in view move inside the form's back
    // buffer and only what comes into view is repainted (where the
    // container's own painting does not depend on the scroll position, see
    // Compositor::CanScrollByCopy), or the whole area is repainted.
    const bool hold = IsHandleCreated() && !IsRedrawSuspended() && HasChildren();
    System::Drawing::Rectangle visible;
    const bool copy = hold && Detail::Compositor::CanScrollByCopy(*this, visible);
    if (copy)
        Detail::Compositor::HoldRedraw(*this, true);
    else if (hold)
        N::SendMessage(GetHandle(), N::WM_SETREDRAW, 0, 0);
    {
        FlagScope scope(movingChildren_);
        for (Control* c : Controls().ToVector())
            c->SetLocation(Point(static_cast<int>(c->GetLeft() + dx), static_cast<int>(c->GetTop() + dy)));
    }
    if (copy) {
        Detail::Compositor::HoldRedraw(*this, false);
        if (IsDisposed()) return;
        if (Detail::Compositor::ScrollByCopy(*this, visible, static_cast<int>(dx), static_cast<int>(dy))) {
            // Raised as for the repaint it stands for.
            InvalidateEventArgs e(GetClientRectangle());
            OnInvalidated(e);
        } else {
            Invalidate(true);
        }
    } else if (hold) {
        N::SendMessage(GetHandle(), N::WM_SETREDRAW, 1, 0);  // repaints everything
    } else {
        Invalidate();
    }
}

CreateParams ScrollableControl::GetCreateParams() const {
    CreateParams cp = Control::GetCreateParams();
    if (HorizontalScroll_.visible_) cp.Style |= N::WS_HSCROLL;
    if (VerticalScroll_.visible_) cp.Style |= N::WS_VSCROLL;
    return cp;
}

void ScrollableControl::OnHandleCreated(EventArgs& e) {
    UpdateNativeScrollInfo();
    Control::OnHandleCreated(e);
}

void ScrollableControl::OnLayout(LayoutEventArgs& e) {
    {
        FlagScope scope(layingOut_);
        Control::OnLayout(e);
        // Without AutoScroll the bars are the application's (through the
        // scroll properties) or whoever set the window's bits.
        if (AutoScroll_) AdjustFormScrollbars(true);
    }
}

void ScrollableControl::OnControlAdded(ControlEventArgs& e) {
    // ControlAdded and ControlRemoved handlers see the new range.
    AdjustWithoutLayout();
    Control::OnControlAdded(e);
}

void ScrollableControl::OnControlRemoved(ControlEventArgs& e) {
    AdjustWithoutLayout();
    Control::OnControlRemoved(e);
}

void ScrollableControl::OnChildLocationOrSizeChanged(Control& child) {
    if (!movingChildren_ && !layingOut_ && !adjusting_) OnChildBoundsChanged(child);
}

void ScrollableControl::OnChildBoundsChanged(Control&) { AdjustWithoutLayout(); }

void ScrollableControl::AdjustWithoutLayout() {
    if (!AutoScroll_ || IsLayoutSuspended() || layingOut_ || adjusting_) return;
    // A child reports its move before it records its anchor distances: a
    // layout now would put it back. The bars and the range follow at once;
    // the children keep their places until the next layout.
    SuspendLayout();
    AdjustFormScrollbars(true);
    ResumeLayout(false);
}

void ScrollableControl::OnScroll(ScrollEventArgs& e) { RaiseEvent(Scroll, e); }

void ScrollableControl::OnMouseWheel(MouseEventArgs& e) {
    auto* handled = dynamic_cast<HandledMouseEventArgs*>(&e);
    if (!(handled && handled->GetHandled()) && e.GetDelta() != 0) {
        ScrollProperties& h = HorizontalScroll_;
        ScrollProperties& v = VerticalScroll_;
        bool scrolled = false;
        if (v.visible_ && v.enabled_) {
            ScrollToPosition(h.value_, static_cast<std::int64_t>(v.value_) - e.GetDelta());
            scrolled = true;
        } else if (h.visible_ && h.enabled_) {
            ScrollToPosition(static_cast<std::int64_t>(h.value_) - e.GetDelta(), v.value_);
            scrolled = true;
        }
        if (scrolled && handled) handled->SetHandled(true);
    }
    Control::OnMouseWheel(e);
}

void ScrollableControl::WmHScroll(Message& m) { WmScroll(m, ScrollOrientation::HorizontalScroll); }
void ScrollableControl::WmVScroll(Message& m) { WmScroll(m, ScrollOrientation::VerticalScroll); }

void ScrollableControl::WmScroll(Message& m, ScrollOrientation orientation) {
    // A scroll bar control's notification (lParam is its handle) is not
    // about this control's own bars.
    if (m.LParam != 0) {
        DefWndProc(m);
        return;
    }
    const bool horizontal = orientation == ScrollOrientation::HorizontalScroll;
    ScrollProperties& p = horizontal ? HorizontalScroll_ : VerticalScroll_;
    const int code = N::LOWORD(m.WParam);
    const int oldValue = p.value_;
    std::int64_t pos = oldValue;
    switch (code) {
        case N::SB_LINEUP: pos -= p.GetSmallChange(); break;
        case N::SB_LINEDOWN: pos += p.GetSmallChange(); break;
        case N::SB_PAGEUP: pos -= p.GetLargeChange(); break;
        case N::SB_PAGEDOWN: pos += p.GetLargeChange(); break;
        case N::SB_THUMBPOSITION:
        case N::SB_THUMBTRACK: {
            pos = Detail::ThumbPositionOf(IsHandleCreated() ? GetHandle() : 0, horizontal ? N::SB_HORZ : N::SB_VERT,
                                          m.WParam);
            break;
        }
        case N::SB_TOP: pos = p.minimum_; break;
        case N::SB_BOTTOM: pos = p.GetMaximumPosition(); break;
        case N::SB_ENDSCROLL: break;
        default:
            DefWndProc(m);
            return;
    }
    if (horizontal)
        ScrollToPosition(pos, VerticalScroll_.value_);
    else
        ScrollToPosition(HorizontalScroll_.value_, pos);
    m.Result = 0;
    ScrollEventArgs e(static_cast<ScrollEventType>(code), oldValue, p.value_, orientation);
    OnScroll(e);
}

}  // namespace System::Windows::Forms
