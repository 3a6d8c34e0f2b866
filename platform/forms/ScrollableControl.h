#pragma once
// A control that scrolls its children: the base of the containers.
//
// With AutoScroll the control measures its content (the visible, undocked
// children, in unscrolled coordinates, plus AutoScrollMargin, at least
// AutoScrollMinSize) and shows a native scroll bar in its non-client edge
// for each direction that overflows the client area; a horizontal bar that
// takes height can make the vertical one necessary and the other way round.
// The display rectangle then has the content's size and lies at the negative
// scroll position; scrolling moves every child by the change.
//
// The native state follows: the handle's SCROLLINFO of SB_HORZ and SB_VERT
// (range 0 .. Maximum, page LargeChange, position Value) and its WS_HSCROLL
// and WS_VSCROLL bits (also in CreateParams before the handle exists).
// WM_HSCROLL and WM_VSCROLL with lParam 0 take every SB_ command and raise
// Scroll; SB_THUMBPOSITION and SB_THUMBTRACK carry a 16-bit position in the
// high word, extended to 32 bits by the bar's track position when the two
// agree in their low 16 bits.
//
// The wheel: the control scrolls first (vertically while the vertical bar
// shows, else horizontally while the horizontal bar shows, by the wheel
// delta in pixels, marking the wheel handled), then raises MouseWheel, so a
// MouseWheel handler sees the new position. Writing AutoScrollPosition or a
// bar's Value scrolls without raising Scroll.
#include <memory>

#include "platform/drawing/Point.h"
#include "platform/drawing/Size.h"
#include "platform/forms/BorderStyle.h"
#include "platform/forms/Control.h"
#include "platform/forms/ScrollEventArgs.h"
#include "platform/forms/ScrollProperties.h"

namespace System::Windows::Forms {

class ScrollableControl : public Control {
    ORVA_OBJECT(ScrollableControl, Control, "System.Windows.Forms.ScrollableControl")

public:
    ScrollableControl();
    ~ScrollableControl() override;

    // The scroll area and its position (negative when scrolled) less Padding;
    // without scrolling, the client rectangle less Padding (never negative).
    System::Drawing::Rectangle GetDisplayRectangle() const override;

    virtual bool GetAutoScroll() const { return AutoScroll_; }
    // Turning it off scrolls back to the origin and hides the bars.
    virtual void SetAutoScroll(bool value);
    // The negated scroll position: (-HorizontalScroll.Value, -VerticalScroll.Value).
    System::Drawing::Point GetAutoScrollPosition() const;
    // Scrolls to the (positive) position, clamped into the scroll range.
    void SetAutoScrollPosition(System::Drawing::Point value);
    System::Drawing::Size GetAutoScrollMinSize() const { return AutoScrollMinSize_; }
    // Setting a non-empty size turns AutoScroll on.
    void SetAutoScrollMinSize(System::Drawing::Size value);
    System::Drawing::Size GetAutoScrollMargin() const { return AutoScrollMargin_; }
    // A negative side throws ArgumentOutOfRangeException.
    void SetAutoScrollMargin(System::Drawing::Size value);

    ScrollProperties& GetHorizontalScroll() { return HorizontalScroll_; }
    const ScrollProperties& GetHorizontalScroll() const { return HorizontalScroll_; }
    ScrollProperties& GetVerticalScroll() { return VerticalScroll_; }
    const ScrollProperties& GetVerticalScroll() const { return VerticalScroll_; }

    // Raised for every WM_HSCROLL / WM_VSCROLL command the control acted on.
    ScrollEventHandler Scroll;

protected:
    // A container's preferred size holds its children (with their margins
    // and its padding).
    System::Drawing::Size GetPreferredSizeCore(System::Drawing::Size proposedSize) override;
    void OnPaddingChanged(EventArgs& e) override;

    // Whether the native bars show.
    bool GetHScroll() const { return HorizontalScroll_.visible_; }
    bool GetVScroll() const { return VerticalScroll_.visible_; }

    virtual void OnScroll(ScrollEventArgs& e);
    // Moves the display rectangle's origin (0 or negative) and the children
    // with it.
    void SetDisplayRectLocation(int x, int y);
    // Measures the content, decides which bars show, and brings the scroll
    // properties, the position and the native state up to date.
    void AdjustFormScrollbars(bool displayScrollbars);
    // A child moved or changed its size outside a layout pass.
    virtual void OnChildBoundsChanged(Control& child);

    // WS_BORDER / WS_EX_CLIENTEDGE for a BorderStyle (shared by the
    // bordered containers).
    static void ApplyBorderStyle(CreateParams& cp, BorderStyle style);

    CreateParams GetCreateParams() const override;
    void OnHandleCreated(EventArgs& e) override;
    void OnLayout(LayoutEventArgs& e) override;
    void OnControlAdded(ControlEventArgs& e) override;
    void OnControlRemoved(ControlEventArgs& e) override;
    // Calls OnChildBoundsChanged outside a scroll, a layout pass or an
    // adjustment of the bars.
    void OnChildLocationOrSizeChanged(Control& child) override;
    void OnMouseWheel(MouseEventArgs& e) override;
    void WmHScroll(Message& m) override;
    void WmVScroll(Message& m) override;

private:
    friend class ScrollProperties;

    // Scrolls to the positions (clamped per bar), updating properties, the
    // children and the native state.
    void ScrollToPosition(std::int64_t x, std::int64_t y);
    void WmScroll(Message& m, ScrollOrientation orientation);
    void UpdateNativeScrollInfo();
    // Shows or hides the bars; true when that changed the client area.
    bool ApplyBarVisibility(bool horizontal, bool vertical);
    System::Drawing::Size MeasureContent() const;
    void ScrollPropertyChanged();
    // AdjustFormScrollbars outside a layout pass, leaving the children put.
    void AdjustWithoutLayout();

    bool AutoScroll_ = false;
    System::Drawing::Size AutoScrollMinSize_;
    System::Drawing::Size AutoScrollMargin_;
    ScrollProperties HorizontalScroll_{*this, ScrollOrientation::HorizontalScroll};
    ScrollProperties VerticalScroll_{*this, ScrollOrientation::VerticalScroll};
    // Origin (the negated scroll position) and size of the scroll area; an
    // empty size means the client area.
    System::Drawing::Rectangle displayRect_;
    bool adjusting_ = false;
    bool movingChildren_ = false;
    bool layingOut_ = false;
};

}  // namespace System::Windows::Forms
