/*
 * Implements a scroll bar that keeps a value within a range, draws a thumb for it and reports its
 * changes. Range and size changes go through LayoutThumb, which works out the thumb's length and
 * limits before placing it. Keys, the wheel and calling code change the value through SetValue,
 * while dragging and track paging write it directly; both routes report through NotifyScroll.
 * Handlers may destroy or dispose of the bar, so code that goes on after an event checks for that
 * first. Painting works from a snapshot of colours and geometry taken by GatherLook.
 */
#include "controls/containers/scrolling/InnerScrollBar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "foundation/Helpers/ControlProperty.h"
#include "foundation/Helpers/DesignMode.h"
#include "foundation/Helpers/DroppedException.h"
#include "foundation/Native/WinApi.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Detail/Saturate.h"
#include "platform/drawing/Graphics.h"
#include "platform/system/Exception.h"

namespace Orva::Qiv::WinForms {

using System::Drawing::Color;
using System::Drawing::Detail::AddSaturated;
using System::Drawing::Detail::SubtractSaturated;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Windows::Forms::BoundsSpecified;
using System::Windows::Forms::ControlStyles;
using System::Windows::Forms::Keys;
using System::Windows::Forms::MouseButtons;
using System::Windows::Forms::MouseEventArgs;
using System::Windows::Forms::ScrollEventArgs;
using System::Windows::Forms::ScrollEventType;
using System::Windows::Forms::ScrollOrientation;
using System::Windows::Forms::Timer;

ORVA_REGISTER_TYPE(InnerScrollBar) {
    t.Property("Font", &InnerScrollBar::GetFont, &InnerScrollBar::SetFont).Browsable(false);
    t.Property("Text", &InnerScrollBar::GetText, &InnerScrollBar::SetText).Browsable(false);
    t.Property("ForeColor", &InnerScrollBar::GetForeColor, &InnerScrollBar::SetForeColor).Browsable(false);
    t.Event("ValueChanged");
    t.Event("Scroll");
}

namespace {

// Single-precision results are rounded to the nearest integer, halves to
// even, and kept within the int range.
int RoundToInt(float value) {
    const double r = std::nearbyint(static_cast<double>(value));
    // The negated test also catches NaN, for which each comparison is false, so the cast below
    // never sees it. Halves go to the even side: 2.5 gives 2 and 3.5 gives 4.
    if (!(r >= -2147483648.0)) return std::numeric_limits<int>::min();
    if (r > 2147483647.0) return std::numeric_limits<int>::max();
    return static_cast<int>(r);
}

// An empty state colour means "not set" and lets the base colour through.
Color StateColor(Color base, Color state) { return state == Color::Empty ? base : state; }

}  // namespace

InnerScrollBar::InnerScrollBar()
    : Shape_(*this, nullptr), ThumbColor_(Initial::ThumbColor()) {
    Shape_.SetFillColor(Initial::FillColor());
    SetStyle(ControlStyles::UserPaint | ControlStyles::ResizeRedraw | ControlStyles::Selectable |
                 ControlStyles::SupportsTransparentBackColor | ControlStyles::OptimizedDoubleBuffer,
             true);
    HoverState_ = std::make_shared<Suite::ScrollBarState>();
    PressedState_ = std::make_shared<Suite::ScrollBarState>();
    // Constructors do not dispatch to a derived GetCreateParams: this reads
    // the bar's own style, so a plain instance starts horizontal.
    orientation_ = (Control::GetCreateParams().Style & 1) != 0 ? ScrollOrientation::VerticalScroll
                                                                : ScrollOrientation::HorizontalScroll;
    // Comes last because the layout depends on orientation_, which decides the side the thumb runs
    // along.
    LayoutThumb();
}

// Weak references are expired here so that a method still waiting on an event handler finds
// self.Get() null and leaves without touching members.
InnerScrollBar::~InnerScrollBar() {
    Dispose();
    ExpireWeakReferences();
}

void InnerScrollBar::Dispose(bool disposing) {
    if (disposing) {
        // A disposed timer never ticks again, and cannot be started again
        // by a handler that runs later in this turn.
        if (repeatTimer_) repeatTimer_->Dispose();
        if (highlightTimer_) highlightTimer_->Dispose();
        // With the flags down, a mouse move that still arrives neither drags the thumb nor pages.
        dragging_ = pagingBackward_ = pagingForward_ = false;
    }
    Control::Dispose(disposing);
}

// ============================================================================
// Value model
// ============================================================================

void InnerScrollBar::SetMinimum(int value) {
    // An unusable value is ignored without an error, so the order of calls matters: to go from
    // 0..100 to 200..300, set Maximum first, since a Minimum of 200 is refused while Maximum is
    // 100. Keeping Minimum below Maximum also keeps the divisor in ThumbOffsetForValue above zero.
    if (value == Minimum_ || value < 0 || value >= Maximum_) return;
    Minimum_ = value;
    // The value is raised directly, so this clamp raises no ValueChanged or Scroll, unlike the one
    // in SetMaximum.
    if (Value_ < Minimum_) Value_ = Minimum_;
    if (LargeChange_ > Maximum_ - Minimum_) LargeChange_ = Maximum_ - Minimum_;
    LayoutThumb();
    // LayoutThumb returns at once between BeginUpdate and EndUpdate; this call still moves the
    // thumb to its new place then.
    PlaceThumbAndInvalidate();
}

void InnerScrollBar::SetMaximum(int value) {
    if (value == Maximum_ || value < 1 || value <= Minimum_) return;
    Maximum_ = value;
    if (LargeChange_ > Maximum_ - Minimum_) LargeChange_ = Maximum_ - Minimum_;
    LayoutThumb();
    if (Value_ > Maximum_) {
        // The clamp goes through the setter (and raises its events) but is
        // no user change: it starts no highlight.
        suppressHighlight_ = true;
        // Value_ is above Maximum_ here and Maximum_ lies in the range, so SetValue cannot return
        // early and leave suppressHighlight_ set for a later change.
        SetValue(Maximum_);
    } else {
        PlaceThumbAndInvalidate();
    }
}

void InnerScrollBar::SetSmallChange(int value) {
    // SmallChange has to stay below LargeChange, so when raising both, set LargeChange first: with
    // LargeChange at 10, a SmallChange of 20 is ignored.
    if (value == SmallChange_ || value < 1 || value >= LargeChange_) return;
    SmallChange_ = value;
    LayoutThumb();
}

void InnerScrollBar::SetLargeChange(int value) {
    // LargeChange is not held to the range here; ThumbLengthForRange limits the thumb to the track
    // if the value is larger.
    if (value == LargeChange_ || value < SmallChange_ || value < 2) return;
    LargeChange_ = value;
    LayoutThumb();
}

void InnerScrollBar::SetValue(int value) {
    // Out-of-range values are dropped, not clamped, so a caller that wants to stop at an end must
    // clamp first.
    if (value == Value_ || value < Minimum_ || value > Maximum_) return;
    Value_ = value;
    MoveThumbTo(ThumbOffsetForValue());
    System::WeakRef<InnerScrollBar> self(this);
    // The old value is passed as -1, not as the previous value. SetMinimum refuses negatives, so
    // -1 differs from an accepted value and NotifyScroll raises ValueChanged before Scroll.
    NotifyScroll(ScrollEventType::ThumbPosition, -1, value);
    if (!self.Get()) return;
    if (suppressHighlight_) {
        // The flag serves one change only and is cleared as it is used.
        suppressHighlight_ = false;
        Invalidate();
        return;
    }
    // The setting governs each change made through SetValue, so keys and calling code start the
    // highlight as well as the wheel.
    if (!HighlightOnWheel_) {
        Invalidate();
        return;
    }
    StartHighlight();
    Invalidate();
}

// Takes 64 bits so that a sum such as Value_ + SmallChange_ is tested before it is narrowed; in
// int it could wrap round to a value that looks valid.
void InnerScrollBar::SetValueChecked(std::int64_t value) {
    if (value < Minimum_ || value > Maximum_) return;
    SetValue(static_cast<int>(value));
}

void InnerScrollBar::StartHighlight() {
    // A handler of the events raised by SetValue may have disposed of the bar, and no new timer
    // may be made after that.
    if (IsDisposed()) return;
    hoverLook_ = true;
    if (!highlightTimer_) {
        highlightTimer_ = std::make_unique<Timer>();
        highlightTimer_->SetInterval(1000);
        highlightTimer_->Tick += [this] { HighlightTimerTick(); };
        highlightTimer_->Start();
    } else {
        // The second counts from the latest change.
        highlightTimer_->Stop();
        highlightTimer_->Start();
    }
}

void InnerScrollBar::HighlightTimerTick() {
    hoverLook_ = false;
    Invalidate();
    // Stopping at the first tick makes the highlight timer fire once per start.
    highlightTimer_->Stop();
}

// ============================================================================
// Look and behaviour properties
// ============================================================================

void InnerScrollBar::SetThumbSize(float value) {
    // ThumbSize is the least length of the thumb, capped by the bar's length at this moment. Size
    // the bar first: a value cut down here does not grow back when the bar does.
    const float limit = static_cast<float>(IsVertical() ? GetHeight() : GetWidth());
    ThumbSize_ = value > limit ? limit : value;
    LayoutThumb();
    PlaceThumbAndInvalidate();
}

void InnerScrollBar::SetThumbColor(Color value) { Helpers::ControlProperty::Store(*this, ThumbColor_, value); }

void InnerScrollBar::SetThumbStyle(Enums::ThumbStyle value) {
    Helpers::ControlProperty::Store(*this, ThumbStyle_, value);
}

// Null is accepted, and GatherLook then uses the idle colours. Nothing is invalidated, so new
// colours show at the next paint.
void InnerScrollBar::SetHoverState(std::shared_ptr<Suite::ScrollBarState> value) {
    if (value != HoverState_) HoverState_ = std::move(value);
}

void InnerScrollBar::SetPressedState(std::shared_ptr<Suite::ScrollBarState> value) {
    if (value != PressedState_) PressedState_ = std::move(value);
}

void InnerScrollBar::SetMouseWheelBarPartitions(int value) {
    // OnMouseWheel divides by this number, so zero must not get in, and a negative number would
    // turn the wheel's direction round.
    if (value <= 0)
        throw System::ArgumentOutOfRangeException("value", "MouseWheelBarPartitions has to be greather than zero");
    MouseWheelBarPartitions_ = value;
}

// The size meant here is the thickness across the track, not the length along it.
int InnerScrollBar::GetScrollbarSize() const { return IsVertical() ? GetWidth() : GetHeight(); }

void InnerScrollBar::SetScrollbarSize(int value) {
    if (IsVertical())
        SetWidth(value);
    else
        SetHeight(value);
}

// A value other than VerticalScroll counts as horizontal. Width and height are not swapped; only
// the thumb is laid out anew for the other axis.
void InnerScrollBar::SetOrientation(ScrollOrientation value) {
    orientation_ = value == ScrollOrientation::VerticalScroll ? ScrollOrientation::VerticalScroll
                                                              : ScrollOrientation::HorizontalScroll;
    LayoutThumb();
}

// Stops both painting and thumb layout until EndUpdate. Calls are not counted, so the first
// EndUpdate ends the pause however many times this was called.
void InnerScrollBar::BeginUpdate() {
    Native::WinApi::SendMessage(GetHandle(), Native::WinApi::WM_SETREDRAW, false, 0);
    updating_ = true;
}

void InnerScrollBar::EndUpdate() {
    Native::WinApi::SendMessage(GetHandle(), Native::WinApi::WM_SETREDRAW, true, 0);
    // Must be cleared before LayoutThumb, which otherwise returns at once and leaves the thumb
    // with its old length and limits. Refresh then draws what was held back.
    updating_ = false;
    LayoutThumb();
    Refresh();
}

// ============================================================================
// Geometry
// ============================================================================

int InnerScrollBar::TrackLength() const {
    // The whole client length is track; no room is set aside for arrow buttons.
    const Rectangle client = GetClientRectangle();
    return IsVertical() ? client.Height : client.Width;
}

int InnerScrollBar::ThumbLengthForRange() const {
    const float track = static_cast<float>(TrackLength());
    // The thumb's share of the track is LargeChange / Maximum: on a track of 200, a LargeChange of
    // 10 with Maximum 100 gives 20. A ThumbSize of 30 raises that to 30, and the track length has
    // the last word, so the thumb cannot outgrow the bar. SetMaximum refuses values below 1, which
    // keeps the division valid.
    const float t = static_cast<float>(LargeChange_) * track / static_cast<float>(Maximum_);
    return RoundToInt(std::min(track, std::max(t, ThumbSize_)));
}

void InnerScrollBar::LayoutThumb() {
    if (updating_) return;
    const Rectangle client = GetClientRectangle();
    const int length = ThumbLengthForRange();
    int width, height;
    if (IsVertical()) {
        width = client.Width > 0 ? client.Width : 10;
        height = length;
    } else {
        height = GetHeight() > 0 ? GetHeight() : 10;
        width = length;
    }
    thumbBounds_ = Rectangle(client.X, client.Y, width, height);
    // Half the length is only a starting value; a press on the thumb replaces it with the real
    // distance from the thumb's edge.
    grabOffset_ = length / 2;
    if (IsVertical()) {
        // The furthest offset leaves room for the whole thumb: a track of 200 with a thumb of 30
        // gives 170.
        thumbMaxOffset_ = SubtractSaturated(client.GetBottom(), length);
        thumbMinOffset_ = client.Y;
    } else {
        thumbMaxOffset_ = SubtractSaturated(client.GetRight(), length);
        thumbMinOffset_ = client.X;
    }
    PlaceThumbAndInvalidate();
}

int InnerScrollBar::ThumbOffsetForValue() const {
    if (thumbBounds_.Width == 0 || thumbBounds_.Height == 0) return 0;
    // Differences in 64 bits: the range may be wider than int holds.
    const float p = static_cast<float>(static_cast<std::int64_t>(Value_) - Minimum_) /
                    static_cast<float>(static_cast<std::int64_t>(Maximum_) - Minimum_);
    // The fraction is taken of the whole track and then held to the limits. With a track of 200, a
    // thumb of 30 and a range of 0..100, value 50 gives 100, while 90 gives 180 and is held at
    // 170. Values from 85 up therefore share the last position, and OnMouseMove has to treat the
    // ends separately.
    const int offset = RoundToInt(p * static_cast<float>(TrackLength()));
    return std::max(thumbMinOffset_, std::min(thumbMaxOffset_, offset));
}

// Changes the stored bounds only; the caller must see to the repaint.
void InnerScrollBar::MoveThumbTo(int offset) {
    if (IsVertical())
        thumbBounds_.Y = offset;
    else
        thumbBounds_.X = offset;
}

void InnerScrollBar::PlaceThumbAndInvalidate() {
    MoveThumbTo(ThumbOffsetForValue());
    Invalidate();
}

void InnerScrollBar::OnSizeChanged(System::EventArgs& e) {
    // Laid out before the base call so that SizeChanged handlers already find the thumb fitted to
    // the new size.
    LayoutThumb();
    Control::OnSizeChanged(e);
}

void InnerScrollBar::SetBoundsCore(int x, int y, int width, int height, BoundsSpecified specified) {
    Control::SetBoundsCore(x, y, width, height, specified);
    // In design mode the thumb is laid out at each bounds call, even one that moves the bar
    // without resizing it and so brings no OnSizeChanged.
    if (Helpers::DesignMode::FromSite(*this)) LayoutThumb();
}

// ============================================================================
// Events
// ============================================================================

void InnerScrollBar::NotifyScroll(ScrollEventType type, int oldValue, int newValue) {
    // Value_ must already hold the new value when this is called, since handlers may read it.
    // ValueChanged comes before Scroll and is left out when both values are equal. A ValueChanged
    // handler may destroy the bar, so the reference is checked before Scroll; callers need a check
    // of their own because a Scroll handler may do the same.
    System::WeakRef<InnerScrollBar> self(this);
    if (oldValue != newValue) {
        OnValueChanged(System::EventArgs::Empty);
        if (!self.Get()) return;
    }
    ScrollEventArgs e(type, oldValue, newValue, orientation_);
    OnScroll(e);
}

void InnerScrollBar::OnValueChanged(System::EventArgs& e) { RaiseEvent(ValueChanged, e); }

void InnerScrollBar::OnScroll(ScrollEventArgs& e) { RaiseEvent(Scroll, e); }

// ============================================================================
// Mouse
// ============================================================================

void InnerScrollBar::OnMouseDown(MouseEventArgs& e) {
    const bool left = e.GetButton() == MouseButtons::Left;
    if (left) {
        pressedLook_ = true;
        Invalidate();
    }
    Control::OnMouseDown(e);
    if (IsDisposed()) return;
    Focus();
    // Checked a second time because taking the focus also runs handlers, which may dispose of the
    // bar.
    if (!left || IsDisposed()) return;
    const Point p = e.GetLocation();
    if (thumbBounds_.Contains(p)) {
        dragging_ = true;
        // Remembers where on the thumb it was caught: a press at 50 on a thumb starting at 40
        // gives 10. OnMouseMove subtracts this, so the thumb does not jump to the pointer.
        grabOffset_ = AlongTrack(p) - ThumbOffset();
        Invalidate(thumbBounds_);
        return;
    }
    pressOffset_ = AlongTrack(p);
    // The press missed the thumb, so a point not before its start lies beyond its end.
    if (pressOffset_ >= ThumbOffset())
        pagingForward_ = true;
    else
        pagingBackward_ = true;
    PageTowardsPress(true);
}

void InnerScrollBar::OnMouseMove(MouseEventArgs& e) {
    Control::OnMouseMove(e);
    if (IsDisposed()) return;
    const bool left = HasFlag(e.GetButton(), MouseButtons::Left);
    const bool inside = GetClientRectangle().Contains(e.GetLocation());
    if (left) {
        // A held press on the track is left to the repeat timer; moving the pointer does not
        // change pressOffset_.
        if (!dragging_) return;
        const int old = Value_;
        const int pos = AlongTrack(e.GetLocation());
        if (pos <= thumbMinOffset_ + grabOffset_) {
            MoveThumbTo(thumbMinOffset_);
            Value_ = Minimum_;
            Invalidate();
        } else if (pos >= thumbMaxOffset_ + grabOffset_) {
            // The end is set outright because the proportional formula below cannot reach it: with
            // a track of 200, a thumb of 30 and a range of 0..100, the last offset of 170 would
            // stand for 85 and not 100.
            MoveThumbTo(thumbMaxOffset_);
            Value_ = Maximum_;
            Invalidate();
        } else {
            MoveThumbTo(pos - grabOffset_);
            // The inverse of ThumbOffsetForValue, measured against the whole track as well: offset
            // 100 on a track of 200 with a range of 0..100 gives 50.
            const float fraction = static_cast<float>(ThumbOffset()) / static_cast<float>(TrackLength());
            const float v = fraction * static_cast<float>(Maximum_ - Minimum_) + static_cast<float>(Minimum_);
            Value_ = std::clamp(RoundToInt(v), Minimum_, Maximum_);
        }
        // Several pixels can stand for one value, so ThumbTrack is raised only when the value
        // differs. Refresh waits until the handlers are done and the bar is known to exist.
        if (Value_ != old) {
            System::WeakRef<InnerScrollBar> self(this);
            NotifyScroll(ScrollEventType::ThumbTrack, old, Value_);
            if (self.Get()) Refresh();
        }
        return;
    }
    if (!inside) {
        CancelTrackPaging();
        return;
    }
    if (e.GetButton() == MouseButtons::None) {
        if (thumbBounds_.Contains(e.GetLocation()))
            Invalidate(thumbBounds_);
        else
            Invalidate();
    }
}

void InnerScrollBar::OnMouseUp(MouseEventArgs& e) {
    pressedLook_ = false;
    Control::OnMouseUp(e);
    if (IsDisposed()) return;
    if (e.GetButton() == MouseButtons::Left) {
        if (dragging_) {
            dragging_ = false;
            System::WeakRef<InnerScrollBar> self(this);
            // The old value of -1 makes NotifyScroll raise ValueChanged along with EndScroll, even
            // after a drag that ended where it began.
            NotifyScroll(ScrollEventType::EndScroll, -1, Value_);
            if (!self.Get()) return;
        } else if (pagingBackward_) {
            pagingBackward_ = false;
            StopRepeatTimer();
        } else if (pagingForward_) {
            pagingForward_ = false;
            StopRepeatTimer();
        }
    }
    Invalidate();
}

void InnerScrollBar::OnMouseWheel(MouseEventArgs& e) {
    Control::OnMouseWheel(e);
    if (IsDisposed()) return;
    // 64 bits: a large range times many notches overflows 32.
    const std::int64_t range = static_cast<std::int64_t>(Maximum_) - Minimum_;
    // One full notch is a delta of 120, and smaller deltas count as none. A notch moves range /
    // partitions: 10 for a range of 0..100 in 10 parts. Multiplying before dividing keeps small
    // ranges moving on fast turns: two notches over a range of 5 in 10 parts give 1, where one
    // notch gives 0. Turning up has a positive delta and lowers the value.
    const std::int64_t d = (static_cast<std::int64_t>(e.GetDelta() / 120) * range) / MouseWheelBarPartitions_;
    SetValueChecked(static_cast<std::int64_t>(Value_) - d);
}

void InnerScrollBar::OnMouseEnter(System::EventArgs& e) {
    hoverLook_ = true;
    Invalidate();
    Control::OnMouseEnter(e);
}

void InnerScrollBar::OnMouseLeave(System::EventArgs& e) {
    hoverLook_ = false;
    Invalidate();
    Control::OnMouseLeave(e);
    // Leaving the bar ends paging, so the repeat timer does not go on scrolling behind the
    // pointer's back.
    if (!IsDisposed()) CancelTrackPaging();
}

// ============================================================================
// Track paging
// ============================================================================

void InnerScrollBar::PageTowardsPress(bool rearm) {
    const int old = Value_;
    const int offset = ThumbOffset();
    const int length = ThumbLength();
    ScrollEventType type = ScrollEventType::LargeIncrement;
    // Pages until the thumb reaches the press. With a track of 200, a thumb of 30, a range of
    // 0..100 and a LargeChange of 10, a press at 150 pages on at value 50 (thumb end 130) and
    // stops at 60 (thumb end 150). After that neither branch applies, and further ticks change
    // nothing.
    if (pagingForward_ && static_cast<std::int64_t>(offset) + length < pressOffset_) {
        // Added in 64 bits, since Value_ + LargeChange_ may pass the int range before it is held
        // to Maximum_.
        Value_ = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(Value_) + LargeChange_, Maximum_));
        if (Value_ == Maximum_) {
            MoveThumbTo(thumbMaxOffset_);
            type = ScrollEventType::Last;
        } else {
            MoveThumbTo(std::min(thumbMaxOffset_, ThumbOffsetForValue()));
            type = ScrollEventType::LargeIncrement;
        }
    } else if (pagingBackward_ && offset > pressOffset_) {
        Value_ = static_cast<int>(std::max<std::int64_t>(static_cast<std::int64_t>(Value_) - LargeChange_, Minimum_));
        // Reaching an end is reported as First, or Last on the other side, in place of the page
        // step.
        if (Value_ == Minimum_) {
            MoveThumbTo(thumbMinOffset_);
            type = ScrollEventType::First;
        } else {
            MoveThumbTo(std::max(thumbMinOffset_, ThumbOffsetForValue()));
            type = ScrollEventType::LargeDecrement;
        }
    }
    if (Value_ == old) return;
    System::WeakRef<InnerScrollBar> self(this);
    NotifyScroll(type, old, Value_);
    // A handler may have destroyed the bar or merely disposed of it; in both cases the timer must
    // not be armed again.
    if (!self.Get() || IsDisposed()) return;
    Invalidate();
    if (rearm) ArmRepeatTimer();
}

// Called after each page step. The first call starts a wait of 600 ms; the next, made from the
// tick, finds the timer running and shortens the interval to 10 ms. A single click thus pages
// once, while a held button repeats quickly. StopRepeatTimer makes the next press begin with the
// long wait again.
void InnerScrollBar::ArmRepeatTimer() {
    if (!repeatTimer_) {
        // Made at the first press on the track; a disposed bar makes none.
        if (IsDisposed()) return;
        repeatTimer_ = std::make_unique<Timer>();
        repeatTimer_->Tick += [this] { RepeatTimerTick(); };
    }
    if (!repeatTimer_->GetEnabled()) {
        repeatTimer_->SetInterval(600);
        repeatTimer_->Start();
    } else {
        repeatTimer_->SetInterval(10);
    }
}

void InnerScrollBar::StopRepeatTimer() {
    if (repeatTimer_) repeatTimer_->Stop();
}

void InnerScrollBar::RepeatTimerTick() { PageTowardsPress(true); }

void InnerScrollBar::CancelTrackPaging() {
    // Clearing the flags as well as stopping the timer means that a call to PageTowardsPress finds
    // no direction to move in.
    pagingBackward_ = pagingForward_ = false;
    StopRepeatTimer();
    Refresh();
}

// ============================================================================
// Keyboard and focus
// ============================================================================

void InnerScrollBar::OnKeyDown(System::Windows::Forms::KeyEventArgs& e) {
    hoverLook_ = pressedLook_ = true;
    Invalidate();
    Control::OnKeyDown(e);
}

void InnerScrollBar::OnKeyUp(System::Windows::Forms::KeyEventArgs& e) {
    hoverLook_ = pressedLook_ = false;
    Invalidate();
    Control::OnKeyUp(e);
}

bool InnerScrollBar::ProcessDialogKey(Keys keyData) {
    // The whole key value is compared: modified keys are not ours.
    const Keys decrease = IsVertical() ? Keys::Up : Keys::Left;
    const Keys increase = IsVertical() ? Keys::Down : Keys::Right;
    const std::int64_t value = Value_;
    if (keyData == decrease) {
        SetValueChecked(value - SmallChange_);
    } else if (keyData == increase) {
        SetValueChecked(value + SmallChange_);
    } else if (keyData == Keys::PageUp) {
        // Page keys stop at the end, but an arrow step that would pass it is dropped by
        // SetValueChecked. At 95 in 0..100, PageDown with a LargeChange of 20 goes to 100, while a
        // SmallChange of 10 leaves the value at 95.
        SetValueChecked(std::max<std::int64_t>(value - LargeChange_, Minimum_));
    } else if (keyData == Keys::PageDown) {
        SetValueChecked(std::min<std::int64_t>(value + LargeChange_, Maximum_));
    } else if (keyData == Keys::Home) {
        SetValue(Minimum_);
    } else if (keyData == Keys::End) {
        SetValue(Maximum_);
    } else {
        return Control::ProcessDialogKey(keyData);
    }
    // The key counts as handled even if the value did not move, so an arrow pressed at the end of
    // the range is not passed to the base.
    return true;
}

void InnerScrollBar::OnGotFocus(System::EventArgs& e) {
    Invalidate();
    Control::OnGotFocus(e);
}

void InnerScrollBar::OnEnter(System::EventArgs& e) {
    Invalidate();
    Control::OnEnter(e);
}

void InnerScrollBar::OnLostFocus(System::EventArgs& e) {
    // Once the focus is gone, the key-up that would clear these looks may go to another control,
    // so they are cleared here.
    hoverLook_ = pressedLook_ = false;
    Invalidate();
    Control::OnLostFocus(e);
}

void InnerScrollBar::OnLeave(System::EventArgs& e) {
    hoverLook_ = pressedLook_ = false;
    Invalidate();
    Control::OnLeave(e);
}

void InnerScrollBar::OnEnabledChanged(System::EventArgs& e) {
    Invalidate();
    Control::OnEnabledChanged(e);
}

// ============================================================================
// Painting
// ============================================================================

ScrollBarLook InnerScrollBar::GatherLook() const {
    ScrollBarLook look;
    Color thumb = ThumbColor_, fill = Shape_.GetFillColor(), border = Shape_.GetBorderColor();
    const Suite::ScrollBarState* hover = HoverState_.get();
    const Suite::ScrollBarState* pressed = PressedState_.get();
    // The hover colours are worked out even when the bar is not hovered, because the pressed look
    // below falls back to them.
    const Color hThumb = hover ? StateColor(thumb, hover->GetThumbColor()) : thumb;
    const Color hFill = hover ? StateColor(fill, hover->GetFillColor()) : fill;
    const Color hBorder = hover ? StateColor(border, hover->GetBorderColor()) : border;
    if (hoverLook_) {
        thumb = hThumb;
        fill = hFill;
        border = hBorder;
    }
    // The pressed look falls back to the hover colours, then to the idle ones.
    if (pressedLook_) {
        thumb = pressed ? StateColor(hThumb, pressed->GetThumbColor()) : hThumb;
        fill = pressed ? StateColor(hFill, pressed->GetFillColor()) : hFill;
        border = pressed ? StateColor(hBorder, pressed->GetBorderColor()) : hBorder;
    }
    look.thumbColor = thumb;
    look.fillColor = fill;
    look.borderColor = border;

    Rectangle r = thumbBounds_;
    // The inset style leaves 2 pixels free on each side: a vertical thumb 12 wide and 30 high at Y
    // 40 becomes 8 by 26 at X 2, Y 42. Only the drawn rectangle shrinks; hit tests still use
    // thumbBounds_.
    if (ThumbStyle_ == Enums::ThumbStyle::Inset) {
        if (IsVertical())
            r = Rectangle(2, AddSaturated(r.Y, 2), SubtractSaturated(r.Width, 4), SubtractSaturated(r.Height, 4));
        else
            r = Rectangle(AddSaturated(r.X, 2), 2, SubtractSaturated(r.Width, 4), SubtractSaturated(r.Height, 4));
    }
    look.thumb = r;
    look.client = GetClientRectangle();
    look.radius = GetBorderRadius();
    // In 64 bits, saturated: the radius may be extreme.
    const std::int64_t radius = look.radius;
    // The inset thumb's radius is 2 less than the bar's, to follow the smaller shape, but at least
    // 1: a radius of 6 gives a diameter of 8, and 0 gives 2. Otherwise a radius of 6 gives 12.
    look.thumbDiameter = System::Drawing::Detail::SaturateToInt(
        ThumbStyle_ == Enums::ThumbStyle::Inset ? std::max<std::int64_t>(1, radius - 2) * 2 : radius * 2);
    look.edges = Shape_.Edges();
    return look;
}

void InnerScrollBar::OnPaint(System::Windows::Forms::PaintEventArgs& e) {
    try {
        PaintScrollBar(e.GetGraphics(), GatherLook(), paths_);
    } catch (...) {
        // A failed paint leaves the frame as far as it got.
        Helpers::DroppedException::Report("InnerScrollBar::OnPaint");
    }
    // Runs after the bar is drawn, and also after a failed paint, so Paint handlers still get
    // their turn and draw on top.
    Control::OnPaint(e);
}

}  // namespace Orva::Qiv::WinForms
