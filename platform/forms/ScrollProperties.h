#pragma once
// One of the two scroll bars of a ScrollableControl, as the control's
// HorizontalScroll and VerticalScroll expose it: its range, steps, position,
// visibility and enabled state.
//
// Under AutoScroll the container computes the range itself (Minimum 0,
// Maximum = the scrollable width or height - 1, LargeChange = the client
// width or height) and shows the bar while its content overflows; writes of
// Minimum, Maximum, LargeChange, Visible and Enabled are then ignored,
// because the next layout would undo them. SmallChange (5 for a container)
// is always the application's. Without AutoScroll the application sets them
// all and shows the bar itself.
//
// Value scrolls the container at once (its children move by the change);
// it must lie within Minimum .. Maximum, and the container stops at the last
// full page (Maximum - LargeChange + 1).
#include "platform/forms/ScrollOrientation.h"

namespace System::Windows::Forms {

class ScrollableControl;

class ScrollProperties {
public:
    ScrollProperties(ScrollableControl& container, ScrollOrientation orientation)
        : container_(container), orientation_(orientation) {}
    ScrollProperties(const ScrollProperties&) = delete;
    ScrollProperties& operator=(const ScrollProperties&) = delete;

    int GetMinimum() const { return minimum_; }
    // Negative throws ArgumentOutOfRangeException. A Maximum below the new
    // minimum, and a Value below it, are raised to it.
    void SetMinimum(int value);
    int GetMaximum() const { return maximum_; }
    // A Minimum above the new maximum, and a Value above it, are lowered to it.
    void SetMaximum(int value);
    // Outside Minimum .. Maximum throws ArgumentOutOfRangeException.
    int GetValue() const { return value_; }
    void SetValue(int value);
    // Never more than LargeChange.
    int GetSmallChange() const;
    // Negative throws ArgumentOutOfRangeException.
    void SetSmallChange(int value);
    // Never more than the range (Maximum - Minimum + 1).
    int GetLargeChange() const;
    // Negative throws ArgumentOutOfRangeException.
    void SetLargeChange(int value);
    bool GetVisible() const { return visible_; }
    void SetVisible(bool value);
    bool GetEnabled() const { return enabled_; }
    void SetEnabled(bool value);

    ScrollOrientation GetOrientation() const { return orientation_; }
    // The highest position the container scrolls to: Maximum - LargeChange
    // + 1, never below Minimum.
    int GetMaximumPosition() const;

private:
    friend class ScrollableControl;

    ScrollableControl& container_;
    ScrollOrientation orientation_;
    int minimum_ = 0;
    int maximum_ = 100;
    int smallChange_ = 5;
    int largeChange_ = 10;
    int value_ = 0;
    bool visible_ = false;
    bool enabled_ = true;
};

}  // namespace System::Windows::Forms
