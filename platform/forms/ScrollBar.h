#pragma once
// The platform's scroll bar control, the base of HScrollBar and VScrollBar:
// a value model (Minimum 0, Maximum 100, SmallChange 1, LargeChange 10,
// Value 0) kept in the handle's SB_CTL SCROLLINFO, painted as the native bar
// (arrows, track, thumb) and driven by the user.
//
// Writing Value checks the range (outside Minimum .. Maximum throws
// ArgumentOutOfRangeException) and raises ValueChanged, never Scroll.
// Scroll is raised for every user action, before the value changes: the
// arrows and the track (a press on an arrow is a small step, on the track a
// page), a thumb drag (ThumbTrack while moving, ThumbPosition and EndScroll
// at the release), the keys (arrows, Page Up, Page Down, Home, End), the
// wheel (a small step per notch) and WM_HSCROLL / WM_VSCROLL sent to the bar
// with an SB_ command. A handler may change NewValue; the bar then takes it
// (and throws as the Value setter does). The user reaches at most
// Maximum - LargeChange + 1, the start of the last full page.
//
// A scroll binder drives the bar through IBindableScrollBar; a position it
// copies from its host is taken at the nearest end of the range when it lies
// outside.
#include "platform/forms/Control.h"
#include "platform/forms/IBindableScrollBar.h"
#include "platform/forms/ScrollEventArgs.h"
#include "platform/forms/ScrollOrientation.h"

namespace System::Windows::Forms {

class ScrollBar : public Control, public IBindableScrollBar {
    ORVA_OBJECT(ScrollBar, Control, "System.Windows.Forms.ScrollBar")

public:
    ~ScrollBar() override;

    int GetMinimum() const override { return Minimum_; }
    // Raises Maximum and Value to the new minimum when they are below it.
    void SetMinimum(int value) override;
    int GetMaximum() const override { return Maximum_; }
    // Lowers Minimum and Value to the new maximum when they are above it.
    void SetMaximum(int value) override;
    // Never more than LargeChange.
    int GetSmallChange() const override;
    // Negative throws ArgumentOutOfRangeException.
    void SetSmallChange(int value) override;
    // Never more than the range (Maximum - Minimum + 1).
    int GetLargeChange() const override;
    // Negative throws ArgumentOutOfRangeException.
    void SetLargeChange(int value) override;
    int GetValue() const override { return Value_; }
    void SetValue(int value);
    // The Value setter at the nearest end of the range.
    void SetBoundValue(int value) override;
    ScrollEventHandler& GetScrollEvent() override { return Scroll; }

    ScrollOrientation GetOrientation() const { return orientation_; }

    ScrollEventHandler Scroll;
    EventHandler ValueChanged;

protected:
    explicit ScrollBar(ScrollOrientation orientation);

    virtual void OnScroll(ScrollEventArgs& e);
    virtual void OnValueChanged(EventArgs& e);
    // Runs one user action: computes the new value, raises Scroll, then
    // takes the (possibly changed) NewValue.
    void DoScroll(ScrollEventType type, int thumbPosition = 0);

    CreateParams GetCreateParams() const override;
    void OnHandleCreated(EventArgs& e) override;
    void OnPaint(PaintEventArgs& e) override;
    void OnMouseDown(MouseEventArgs& e) override;
    void OnMouseMove(MouseEventArgs& e) override;
    void OnMouseUp(MouseEventArgs& e) override;
    void OnMouseWheel(MouseEventArgs& e) override;
    void OnKeyDown(KeyEventArgs& e) override;
    bool IsInputKey(Keys keyData) override;
    void WmHScroll(Message& m) override;
    void WmVScroll(Message& m) override;

private:
    struct Geometry {
        int length = 0;      // along the bar
        int arrow = 0;       // each arrow button
        int thumbStart = 0;  // from the bar's start
        int thumbLength = 0; // 0: no thumb
    };
    Geometry Measure() const;
    int LastPosition() const;
    void UpdateScrollInfo();
    void WmScroll(Message& m);
    int Along(System::Drawing::Point p) const;

    ScrollOrientation orientation_;
    int Minimum_ = 0;
    int Maximum_ = 100;
    int SmallChange_ = 1;
    int LargeChange_ = 10;
    int Value_ = 0;
    int wheelDelta_ = 0;
    bool dragging_ = false;
    int dragGrip_ = 0;  // where in the thumb it was grabbed
    int trackValue_ = 0;
};

}  // namespace System::Windows::Forms
