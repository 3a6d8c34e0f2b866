#pragma once
// A control whose display rectangle is its client area less Padding; the
// base of the containers. AutoScroll and the scroll position come with the
// scrolling support: GetDisplayRectangle is the place they plug into.
#include "platform/forms/Control.h"

namespace System::Windows::Forms {

class ScrollableControl : public Control {
    ORVA_OBJECT(ScrollableControl, Control, "System.Windows.Forms.ScrollableControl")

public:
    ScrollableControl();
    ~ScrollableControl() override;

    // The client rectangle less Padding (never negative).
    System::Drawing::Rectangle GetDisplayRectangle() const override;

protected:
    // A container's preferred size holds its children (with their margins
    // and its padding).
    System::Drawing::Size GetPreferredSizeCore(System::Drawing::Size proposedSize) override;
    void OnPaddingChanged(EventArgs& e) override;
};

}  // namespace System::Windows::Forms
