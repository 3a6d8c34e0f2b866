#pragma once
// The custom-drawn scroll bar inside the public bars: a plain control with
// its own value model (Minimum, Maximum, SmallChange, LargeChange, Value),
// one thumb along a track without arrow buttons, thumb dragging, paging by
// holding a press on the track (one page at once, the next after 600 ms,
// then one every 10 ms), the wheel, the arrow, page, Home and End keys, and
// a flat or rounded look in idle, hover and pressed colours.
//
// Value model: a setter ignores, silently, a value that would break the
// range (Minimum >= 0 and below Maximum, Maximum >= 1, 1 <= SmallChange <
// LargeChange, LargeChange >= 2, Value within Minimum..Maximum); only
// MouseWheelBarPartitions throws. Maximum is the highest value Value can
// reach (it is not reduced by LargeChange).
//
// Geometry: the thumb length is LargeChange * track / Maximum (at least
// ThumbSize, at most the track) and its offset (Value - Minimum) /
// (Maximum - Minimum) * track, capped at the track end less the thumb; both
// in single precision, rounded with halves to even.
//
// Events: ValueChanged, then Scroll, for every change of the value, whether
// by the user or by the Value setter (old value -1 there), and once more at
// the end of a thumb drag. Both timers belong to the bar and stop with it.
#include <cstdint>
#include <memory>
#include <string>

#include "controls/containers/RoundedShape.h"
#include "controls/containers/scrolling/ScrollBarLook.h"
#include "foundation/Enums/ThumbStyle.h"
#include "foundation/Suite/CustomizableEdges.h"
#include "foundation/Suite/ScrollBarState.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Rectangle.h"
#include "platform/forms/Control.h"
#include "platform/forms/ScrollEventArgs.h"
#include "platform/forms/ScrollOrientation.h"
#include "platform/forms/Timer.h"

namespace Orva::Qiv::WinForms {

class InnerScrollBar : public System::Windows::Forms::Control {
    ORVA_OBJECT(InnerScrollBar, System::Windows::Forms::Control, "Orva.Qiv.WinForms.InnerScrollBar")

public:
    // The values a new bar starts with.
    struct Initial {
        static constexpr int Minimum = 0;
        static constexpr int Maximum = 100;
        static constexpr int SmallChange = 1;
        static constexpr int LargeChange = 10;
        static constexpr int Value = 0;
        static constexpr float ThumbSize = 10.0f;
        static constexpr Enums::ThumbStyle ThumbStyle = Enums::ThumbStyle::Default;
        static constexpr int MouseWheelBarPartitions = 10;
        static constexpr int BorderRadius = 0;
        static constexpr bool AutoRoundedCorners = false;
        static constexpr bool HighlightOnWheel = false;
        static constexpr bool Updating = false;
        static System::Drawing::Color ThumbColor() { return Suite::SuitePalette::Slate(); }
        static System::Drawing::Color FillColor() { return Suite::SuitePalette::Cloud(); }
        static System::Drawing::Color BorderColor() { return System::Drawing::Color::Empty; }
    };

    // Horizontal, unless bit 0 of the window style is set.
    InnerScrollBar();
    ~InnerScrollBar() override;
    using Control::Dispose;

    // ---- value model --------------------------------------------------------------
    int GetMinimum() const { return Minimum_; }
    void SetMinimum(int value);
    int GetMaximum() const { return Maximum_; }
    void SetMaximum(int value);
    int GetSmallChange() const { return SmallChange_; }
    void SetSmallChange(int value);
    int GetLargeChange() const { return LargeChange_; }
    void SetLargeChange(int value);
    int GetValue() const { return Value_; }
    void SetValue(int value);

    // ---- look ------------------------------------------------------------------------
    // The smallest thumb length; a value longer than the track is stored as
    // the track length.
    float GetThumbSize() const { return ThumbSize_; }
    void SetThumbSize(float value);
    System::Drawing::Color GetThumbColor() const { return ThumbColor_; }
    void SetThumbColor(System::Drawing::Color value);
    // The track's shape: the rounded-shape part without a shadow.
    System::Drawing::Color GetFillColor() const { return Shape_.GetFillColor(); }
    void SetFillColor(System::Drawing::Color value) { Shape_.SetFillColor(value); }
    System::Drawing::Color GetBorderColor() const { return Shape_.GetBorderColor(); }
    void SetBorderColor(System::Drawing::Color value) { Shape_.SetBorderColor(value); }
    // With AutoRoundedCorners: half the smaller side less 1.
    int GetBorderRadius() const { return Shape_.GetBorderRadius(); }
    void SetBorderRadius(int value) { Shape_.SetBorderRadius(value); }
    bool GetAutoRoundedCorners() const { return Shape_.GetAutoRoundedCorners(); }
    void SetAutoRoundedCorners(bool value) { Shape_.SetAutoRoundedCorners(value); }
    std::shared_ptr<Suite::CustomizableEdges> GetCustomizableEdges() const { return Shape_.GetCustomizableEdges(); }
    void SetCustomizableEdges(std::shared_ptr<Suite::CustomizableEdges> value) {
        Shape_.SetCustomizableEdges(std::move(value));
    }
    Enums::ThumbStyle GetThumbStyle() const { return ThumbStyle_; }
    void SetThumbStyle(Enums::ThumbStyle value);
    // The colours while the hover and the pressed look are on; Empty
    // colours fall back to the state below. Replacing one repaints nothing.
    std::shared_ptr<Suite::ScrollBarState> GetHoverState() const { return HoverState_; }
    void SetHoverState(std::shared_ptr<Suite::ScrollBarState> value);
    std::shared_ptr<Suite::ScrollBarState> GetPressedState() const { return PressedState_; }
    void SetPressedState(std::shared_ptr<Suite::ScrollBarState> value);

    // ---- behaviour -------------------------------------------------------------------
    // How many wheel notches cross the whole range. 0 or less throws
    // ArgumentOutOfRangeException and keeps the stored value.
    int GetMouseWheelBarPartitions() const { return MouseWheelBarPartitions_; }
    void SetMouseWheelBarPartitions(int value);
    // A change of Value through its setter shows the hover look for 1000 ms.
    bool GetHighlightOnWheel() const { return HighlightOnWheel_; }
    void SetHighlightOnWheel(bool value) { HighlightOnWheel_ = value; }
    // The thickness: the width of a vertical bar, the height of a horizontal one.
    int GetScrollbarSize() const;
    void SetScrollbarSize(int value);

    System::Windows::Forms::ScrollOrientation GetOrientation() const { return orientation_; }
    void SetOrientation(System::Windows::Forms::ScrollOrientation value);
    // Whether the point (client coordinates) lies on the thumb.
    bool IsPointInThumb(System::Drawing::Point p) const { return thumbBounds_.Contains(p); }
    // The thumb's rectangle in client coordinates.
    System::Drawing::Rectangle GetThumbBounds() const { return thumbBounds_; }

    // Stops redraw (WM_SETREDRAW false) and thumb layout until EndUpdate,
    // which restores redraw, lays the thumb out and repaints.
    void BeginUpdate();
    void EndUpdate();
    // The update flag alone, without the redraw message or the layout.
    bool GetUpdating() const { return updating_; }
    void SetUpdating(bool value) { updating_ = value; }

    // Hidden from the designer; they are the control's own.
    System::Drawing::Font GetFont() const override { return Control::GetFont(); }
    void SetFont(const System::Drawing::Font& value) override { Control::SetFont(value); }
    const std::string& GetText() const override { return Control::GetText(); }
    void SetText(const std::string& value) override { Control::SetText(value); }
    System::Drawing::Color GetForeColor() const override { return Control::GetForeColor(); }
    void SetForeColor(System::Drawing::Color value) override { Control::SetForeColor(value); }

    System::EventHandler ValueChanged;
    System::Windows::Forms::ScrollEventHandler Scroll;

protected:
    void Dispose(bool disposing) override;
    void OnPaint(System::Windows::Forms::PaintEventArgs& e) override;
    void OnSizeChanged(System::EventArgs& e) override;
    void SetBoundsCore(int x, int y, int width, int height, System::Windows::Forms::BoundsSpecified specified) override;
    void OnMouseDown(System::Windows::Forms::MouseEventArgs& e) override;
    void OnMouseMove(System::Windows::Forms::MouseEventArgs& e) override;
    void OnMouseUp(System::Windows::Forms::MouseEventArgs& e) override;
    void OnMouseWheel(System::Windows::Forms::MouseEventArgs& e) override;
    void OnMouseEnter(System::EventArgs& e) override;
    void OnMouseLeave(System::EventArgs& e) override;
    void OnKeyDown(System::Windows::Forms::KeyEventArgs& e) override;
    void OnKeyUp(System::Windows::Forms::KeyEventArgs& e) override;
    bool ProcessDialogKey(System::Windows::Forms::Keys keyData) override;
    void OnGotFocus(System::EventArgs& e) override;
    void OnLostFocus(System::EventArgs& e) override;
    void OnEnter(System::EventArgs& e) override;
    void OnLeave(System::EventArgs& e) override;
    void OnEnabledChanged(System::EventArgs& e) override;

    virtual void OnValueChanged(System::EventArgs& e);
    virtual void OnScroll(System::Windows::Forms::ScrollEventArgs& e);

private:
    bool IsVertical() const { return orientation_ == System::Windows::Forms::ScrollOrientation::VerticalScroll; }
    int TrackLength() const;
    int ThumbOffset() const { return IsVertical() ? thumbBounds_.Y : thumbBounds_.X; }
    int ThumbLength() const { return IsVertical() ? thumbBounds_.Height : thumbBounds_.Width; }
    int AlongTrack(System::Drawing::Point p) const { return IsVertical() ? p.Y : p.X; }

    int ThumbLengthForRange() const;
    void LayoutThumb();
    int ThumbOffsetForValue() const;
    void MoveThumbTo(int offset);
    // Lays the thumb at the value's offset and asks for a repaint (setters
    // and layout never paint synchronously: a setter that lays the thumb out
    // twice still paints once).
    void PlaceThumbAndInvalidate();
    void NotifyScroll(System::Windows::Forms::ScrollEventType type, int oldValue, int newValue);
    // The value setter's rule for a target computed in 64 bits: a target
    // outside the range is ignored.
    void SetValueChecked(std::int64_t value);
    void PageTowardsPress(bool rearm);
    void ArmRepeatTimer();
    void StopRepeatTimer();
    void RepeatTimerTick();
    void HighlightTimerTick();
    void CancelTrackPaging();
    void StartHighlight();
    // This paint's state: the colours after the hover and pressed looks, the
    // thumb after its style.
    ScrollBarLook GatherLook() const;

    int Minimum_ = Initial::Minimum;
    int Maximum_ = Initial::Maximum;
    int SmallChange_ = Initial::SmallChange;
    int LargeChange_ = Initial::LargeChange;
    int Value_ = Initial::Value;
    float ThumbSize_ = Initial::ThumbSize;
    RoundedShape Shape_;
    System::Drawing::Color ThumbColor_;
    Enums::ThumbStyle ThumbStyle_ = Initial::ThumbStyle;
    std::shared_ptr<Suite::ScrollBarState> HoverState_;
    std::shared_ptr<Suite::ScrollBarState> PressedState_;
    int MouseWheelBarPartitions_ = Initial::MouseWheelBarPartitions;
    bool HighlightOnWheel_ = Initial::HighlightOnWheel;

    System::Windows::Forms::ScrollOrientation orientation_ = System::Windows::Forms::ScrollOrientation::HorizontalScroll;
    System::Drawing::Rectangle thumbBounds_;
    int thumbMinOffset_ = 0;
    int thumbMaxOffset_ = 0;
    int grabOffset_ = 0;
    int pressOffset_ = 0;
    bool dragging_ = false;
    bool pagingBackward_ = false;
    bool pagingForward_ = false;
    bool hoverLook_ = false;
    bool pressedLook_ = false;
    bool updating_ = false;
    bool suppressHighlight_ = false;
    // Made at the first press on the track, the highlight timer at the
    // first highlight.
    std::unique_ptr<System::Windows::Forms::Timer> repeatTimer_;
    std::unique_ptr<System::Windows::Forms::Timer> highlightTimer_;

    // The rounded outlines of the last paint.
    ScrollBarLook::PathCache paths_;
};

}  // namespace Orva::Qiv::WinForms
