/*
 * Keeps a scroll bar's range, steps and position, and turns mouse, wheel, key and scroll-message
 * input into changes of that position. The input handlers pick a ScrollEventType and call
 * DoScroll, which raises Scroll and then passes the event's NewValue to SetValue. Changes to the
 * range, page or position go through UpdateScrollInfo, which copies the state to the handle and
 * repaints. Measure supplies the layout for hit testing and dragging, and a drag's state lasts
 * from OnMouseDown through OnMouseMove to OnMouseUp.
 */
#include "platform/forms/ScrollBar.h"

#include <algorithm>
#include <cstdint>

#include "platform/drawing/Drawing2D/Matrix.h"
#include "platform/drawing/Graphics.h"
#include "platform/forms/Detail/ScrollRange.h"
#include "platform/forms/SystemInformation.h"
#include "platform/native/HandleTable.h"
#include "platform/native/NativeConstants.h"
#include "platform/system/WeakRef.h"

namespace System::Windows::Forms {

namespace N = System::Native;
using System::Drawing::Point;
using System::Drawing::Rectangle;

ORVA_DEFINE_TYPE(ScrollBar)

namespace {
constexpr std::int32_t kVerticalStyle = 0x0001;  // SBS_VERT
constexpr int kWheelDelta = 120;
}  // namespace

ScrollBar::ScrollBar(ScrollOrientation orientation) : orientation_(orientation) {
    SetTabStop(false);
    SetStyle(ControlStyles::UserPaint | ControlStyles::AllPaintingInWmPaint | ControlStyles::OptimizedDoubleBuffer,
             true);
    // A press acts on an arrow, the track or the thumb, so the base control's ordinary click and
    // double-click handling is switched off.
    SetStyle(ControlStyles::StandardClick | ControlStyles::StandardDoubleClick, false);
}

ScrollBar::~ScrollBar() = default;

// ---- value model -------------------------------------------------------------

void ScrollBar::SetMinimum(int value) {
    if (value == Minimum_) return;
    // Both ends of the range are settled before SetValue runs, because it checks against them and
    // its ValueChanged handlers can read them.
    if (Maximum_ < value) Maximum_ = value;
    Minimum_ = value;
    if (Value_ < value) {
        // SetValue already calls UpdateScrollInfo, hence the early return. With Value 5, raising
        // Minimum from 0 to 20 moves Value to 20 and raises ValueChanged.
        SetValue(value);
        return;
    }
    UpdateScrollInfo();
}

void ScrollBar::SetMaximum(int value) {
    if (value == Maximum_) return;
    if (Minimum_ > value) Minimum_ = value;
    Maximum_ = value;
    // Mirrors SetMinimum: with Value 80, lowering Maximum to 50 takes Value to 50 through
    // SetValue, so listeners hear of the move.
    if (Value_ > value) {
        SetValue(value);
        return;
    }
    UpdateScrollInfo();
}

int ScrollBar::GetLargeChange() const {
    // The range counts both ends, so 0 .. 100 gives 101. It is taken in 64 bits because the full
    // int range would overflow; the setters keep Minimum_ at or below Maximum_, so it is at least
    // 1.
    const std::int64_t range = static_cast<std::int64_t>(Maximum_) - Minimum_ + 1;
    return static_cast<int>(std::min<std::int64_t>(LargeChange_, range));
}

void ScrollBar::SetLargeChange(int value) {
    Detail::CheckNotNegative(value, "LargeChange");
    if (value == LargeChange_) return;
    // Stored as given and capped only when read, so a page larger than the range takes full effect
    // again once the range grows.
    LargeChange_ = value;
    UpdateScrollInfo();
}

int ScrollBar::GetSmallChange() const { return std::min(SmallChange_, GetLargeChange()); }

void ScrollBar::SetSmallChange(int value) {
    Detail::CheckNotNegative(value, "SmallChange");
    SmallChange_ = value;
}

void ScrollBar::SetValue(int value) {
    Detail::CheckScrollValue(value, Minimum_, Maximum_);
    if (value == Value_) return;
    // The field and the native state are both updated before the event, so a ValueChanged handler
    // sees the new position in either place.
    Value_ = value;
    UpdateScrollInfo();
    EventArgs e;
    OnValueChanged(e);
}

void ScrollBar::SetBoundValue(int value) { SetValue(std::clamp(value, Minimum_, Maximum_)); }

int ScrollBar::LastPosition() const {
    // With the defaults this is 100 - 10 + 1 = 91, where the last page covers 91 .. 100. A
    // LargeChange of 0 would give 101, which the clamp brings back to Maximum.
    const std::int64_t last = static_cast<std::int64_t>(Maximum_) - GetLargeChange() + 1;
    return static_cast<int>(std::clamp<std::int64_t>(last, Minimum_, Maximum_));
}

void ScrollBar::OnScroll(ScrollEventArgs& e) { RaiseEvent(Scroll, e); }
void ScrollBar::OnValueChanged(EventArgs& e) { RaiseEvent(ValueChanged, e); }

void ScrollBar::DoScroll(ScrollEventType type, int thumbPosition) {
    // Steps are added in 64 bits so that a value near either end of int cannot overflow before it
    // is clamped.
    const std::int64_t value = Value_;
    std::int64_t next = value;
    switch (type) {
        case ScrollEventType::First: next = Minimum_; break;
        case ScrollEventType::Last: next = LastPosition(); break;
        case ScrollEventType::SmallDecrement: next = value - GetSmallChange(); break;
        case ScrollEventType::SmallIncrement: next = value + GetSmallChange(); break;
        case ScrollEventType::LargeDecrement: next = value - GetLargeChange(); break;
        case ScrollEventType::LargeIncrement: next = value + GetLargeChange(); break;
        case ScrollEventType::ThumbPosition:
        case ScrollEventType::ThumbTrack: next = thumbPosition; break;
        case ScrollEventType::EndScroll: break;
    }
    const int clamped = Detail::ClampScrollPosition(next, Minimum_, LastPosition());
    // EndScroll reports the current value unclamped. Code may have set Value to 95 while
    // LastPosition is 91, and merely ending an action must not pull it back to 91.
    ScrollEventArgs e(type, Value_, type == ScrollEventType::EndScroll ? Value_ : clamped, orientation_);
    // A Scroll handler may destroy or dispose the bar, so members are touched again only after
    // this check.
    System::WeakRef<ScrollBar> self(this);
    OnScroll(e);
    if (!self.Get() || IsDisposed()) return;
    // NewValue is not clamped again here: a handler may choose a position past the last page, up
    // to Maximum, but one outside the range throws.
    SetValue(e.GetNewValue());
}

// ---- native state and painting ----------------------------------------------------

CreateParams ScrollBar::GetCreateParams() const {
    CreateParams cp = Control::GetCreateParams();
    if (orientation_ == ScrollOrientation::VerticalScroll) cp.Style |= kVerticalStyle;
    return cp;
}

void ScrollBar::OnHandleCreated(EventArgs& e) {
    Control::OnHandleCreated(e);
    // Values set before the handle existed were held only in the fields; this gives them to the
    // new handle.
    UpdateScrollInfo();
}

void ScrollBar::UpdateScrollInfo() {
    if (IsHandleCreated()) {
        N::SCROLLINFO si;
        si.fMask = N::SIF_RANGE | N::SIF_PAGE | N::SIF_POS;
        si.nMin = Minimum_;
        si.nMax = Maximum_;
        si.nPage = GetLargeChange();
        si.nPos = Value_;
        N::HandleTable::Instance().SetScrollInfo(GetHandle(), N::SB_CTL, si, true, false);
    }
    Invalidate();
}

void ScrollBar::OnPaint(PaintEventArgs& e) {
    // The native bar's look, drawn from the SB_CTL state; a vertical bar is
    // the horizontal one mirrored across the diagonal.
    auto& g = e.GetGraphics();
    Rectangle r = GetClientRectangle();
    if (orientation_ == ScrollOrientation::VerticalScroll) {
        auto saved = g.GetTransform();
        // This matrix swaps x and y, so the rectangle is passed with its sides swapped too: a 17
        // by 200 bar is drawn as one 200 wide and 17 high.
        g.MultiplyTransform(System::Drawing::Drawing2D::Matrix(0, 1, 1, 0, 0, 0));
        DrawNativeScrollBar(g, N::SB_CTL, Rectangle(r.Y, r.X, r.Height, r.Width));
        g.SetTransform(saved);
    } else {
        DrawNativeScrollBar(g, N::SB_CTL, r);
    }
    Control::OnPaint(e);
}

ScrollBar::Geometry ScrollBar::Measure() const {
    // The same layout as the native bar's drawing: two square-ish arrows,
    // the thumb as the page's share of the track.
    const bool vertical = orientation_ == ScrollOrientation::VerticalScroll;
    Geometry g;
    g.length = vertical ? GetClientSize().Height : GetClientSize().Width;
    const int thickness = vertical ? GetClientSize().Width : GetClientSize().Height;
    // On a short bar the arrows share the length: at length 20 each gets at most 10, and the track
    // length never turns negative.
    g.arrow = std::min(SystemInformation::GetHorizontalScrollBarArrowWidth(), g.length / 2);
    g.thumbStart = g.arrow;
    const Detail::ThumbSpan thumb = Detail::MeasureThumb(g.length - 2 * g.arrow, thickness, Minimum_, Maximum_,
                                                         GetLargeChange(), Value_, GetEnabled());
    if (thumb.length == 0) return g;
    g.thumbLength = thumb.length;
    g.thumbStart = g.arrow + thumb.offset;
    return g;
}

int ScrollBar::Along(Point p) const { return orientation_ == ScrollOrientation::VerticalScroll ? p.Y : p.X; }

// ---- user input -----------------------------------------------------------------------

void ScrollBar::OnMouseDown(MouseEventArgs& e) {
    Control::OnMouseDown(e);
    if (e.GetButton() != MouseButtons::Left || !GetEnabled()) return;
    const Geometry g = Measure();
    const int at = Along(e.GetLocation());
    if (at < g.arrow)
        DoScroll(ScrollEventType::SmallDecrement);
    else if (at >= g.length - g.arrow)
        DoScroll(ScrollEventType::SmallIncrement);
    else if (g.thumbLength == 0)
        return;
    else if (at < g.thumbStart)
        DoScroll(ScrollEventType::LargeDecrement);
    else if (at >= g.thumbStart + g.thumbLength)
        DoScroll(ScrollEventType::LargeIncrement);
    else {
        dragging_ = true;
        // Remembers the grip so the thumb does not jump to the pointer: a press at 30 on a thumb
        // starting at 25 keeps 5 pixels between them.
        dragGrip_ = at - g.thumbStart;
        trackValue_ = Value_;
    }
}

void ScrollBar::OnMouseMove(MouseEventArgs& e) {
    Control::OnMouseMove(e);
    if (!dragging_) return;
    const Geometry g = Measure();
    const int room = g.length - 2 * g.arrow - g.thumbLength;
    if (room <= 0) return;
    const int offset = std::clamp(Along(e.GetLocation()) - dragGrip_ - g.arrow, 0, room);
    const std::int64_t span = static_cast<std::int64_t>(LastPosition()) - Minimum_;
    // Maps the thumb's pixel offset to a position, adding half of room to round to nearest. With
    // span 91, room 50, offset 25 and Minimum 0 this is (2275 + 25) / 50 = 46.
    const int value = static_cast<int>(Minimum_ + (span * offset + room / 2) / room);
    // Several pixels can map to one position, so ThumbTrack is raised only when the position
    // differs from the last one tracked.
    if (value == trackValue_) return;
    trackValue_ = value;
    if (IsHandleCreated()) N::HandleTable::Instance().SetScrollTrackPos(GetHandle(), N::SB_CTL, value, false);
    DoScroll(ScrollEventType::ThumbTrack, value);
}

void ScrollBar::OnMouseUp(MouseEventArgs& e) {
    Control::OnMouseUp(e);
    if (e.GetButton() != MouseButtons::Left) return;
    System::WeakRef<ScrollBar> self(this);
    if (dragging_) {
        // Cleared before the event, so a mouse move handled while a Scroll handler runs no longer
        // drags.
        dragging_ = false;
        DoScroll(ScrollEventType::ThumbPosition, trackValue_);
        if (!self.Get()) return;
    }
    // Ends arrow and track presses as well as drags, and for a drag it follows ThumbPosition.
    DoScroll(ScrollEventType::EndScroll);
}

void ScrollBar::OnMouseWheel(MouseEventArgs& e) {
    Control::OnMouseWheel(e);
    auto* handled = dynamic_cast<HandledMouseEventArgs*>(&e);
    if (handled && handled->GetHandled()) return;
    // Partial notches add up across events: a total of 300 makes two small steps and leaves 60 for
    // the next event. A positive delta scrolls towards Minimum.
    wheelDelta_ += e.GetDelta();
    System::WeakRef<ScrollBar> self(this);
    bool scrolled = false;
    while (self.Get() && std::abs(wheelDelta_) >= kWheelDelta) {
        const bool up = wheelDelta_ > 0;
        wheelDelta_ += up ? -kWheelDelta : kWheelDelta;
        DoScroll(up ? ScrollEventType::SmallDecrement : ScrollEventType::SmallIncrement);
        scrolled = true;
    }
    if (!self.Get()) return;
    if (scrolled) DoScroll(ScrollEventType::EndScroll);
    if (handled) handled->SetHandled(true);
}

bool ScrollBar::IsInputKey(Keys keyData) {
    // Claims the navigation keys as input so they reach OnKeyDown instead of moving the focus. The
    // mask drops modifiers, so Shift+Left counts as Left.
    switch (keyData & Keys::KeyCode) {
        case Keys::Left:
        case Keys::Right:
        case Keys::Up:
        case Keys::Down:
        case Keys::PageUp:
        case Keys::PageDown:
        case Keys::Home:
        case Keys::End: return true;
        default: return Control::IsInputKey(keyData);
    }
}

void ScrollBar::OnKeyDown(KeyEventArgs& e) {
    Control::OnKeyDown(e);
    if (e.GetHandled()) return;
    switch (e.GetKeyCode()) {
        case Keys::Left:
        case Keys::Up: DoScroll(ScrollEventType::SmallDecrement); break;
        case Keys::Right:
        case Keys::Down: DoScroll(ScrollEventType::SmallIncrement); break;
        case Keys::PageUp: DoScroll(ScrollEventType::LargeDecrement); break;
        case Keys::PageDown: DoScroll(ScrollEventType::LargeIncrement); break;
        case Keys::Home: DoScroll(ScrollEventType::First); break;
        case Keys::End: DoScroll(ScrollEventType::Last); break;
        // Other keys stay unhandled so that they can be processed elsewhere.
        default: return;
    }
    e.SetHandled(true);
}

void ScrollBar::WmHScroll(Message& m) { WmScroll(m); }
void ScrollBar::WmVScroll(Message& m) { WmScroll(m); }

void ScrollBar::WmScroll(Message& m) {
    const int code = N::LOWORD(m.WParam);
    if (code < N::SB_LINEUP || code > N::SB_ENDSCROLL) {
        DefWndProc(m);
        return;
    }
    int thumb = 0;
    if (code == N::SB_THUMBPOSITION || code == N::SB_THUMBTRACK)
        thumb = Detail::ThumbPositionOf(IsHandleCreated() ? GetHandle() : 0, N::SB_CTL, m.WParam);
    m.Result = 0;
    // The cast relies on ScrollEventType having the same numbers as the SB_ commands, from
    // SB_LINEUP = 0 to SB_ENDSCROLL = 8; renumbering the enum would break it.
    DoScroll(static_cast<ScrollEventType>(code), thumb);
}

}  // namespace System::Windows::Forms
