#pragma once
// What a mouse event reports: the button, how many clicks, where (client
// coordinates of the control that raises the event) and how far the wheel
// turned (120 a notch; positive away from the user).
#include "platform/drawing/Point.h"
#include "platform/forms/MouseButtons.h"
#include "platform/system/Event.h"

namespace System::Windows::Forms {

class MouseEventArgs : public System::EventArgs {
public:
    MouseEventArgs(MouseButtons button, int clicks, int x, int y, int delta)
        : button_(button), clicks_(clicks), x_(x), y_(y), delta_(delta) {}

    MouseButtons GetButton() const { return button_; }
    int GetClicks() const { return clicks_; }
    int GetX() const { return x_; }
    int GetY() const { return y_; }
    int GetDelta() const { return delta_; }
    System::Drawing::Point GetLocation() const { return {x_, y_}; }

private:
    MouseButtons button_;
    int clicks_;
    int x_;
    int y_;
    int delta_;
};

// A wheel event that a handler marks as handled to stop it from going on to
// the parent control.
class HandledMouseEventArgs : public MouseEventArgs {
public:
    HandledMouseEventArgs(MouseButtons button, int clicks, int x, int y, int delta, bool defaultHandledValue = false)
        : MouseEventArgs(button, clicks, x, y, delta), handled_(defaultHandledValue) {}
    bool GetHandled() const { return handled_; }
    void SetHandled(bool value) { handled_ = value; }

private:
    bool handled_;
};

}  // namespace System::Windows::Forms
