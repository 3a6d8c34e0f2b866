#pragma once
// The mouse and keyboard state of one user-interface thread and the routing
// of raw window input to controls: hit-testing, implicit and explicit
// capture, MouseEnter/MouseLeave/MouseHover tracking, double-click timing on
// the Application clock, the wheel (to the focused control), and the key
// pipeline (PreviewKeyDown, PreProcessMessage, then WM_KEYDOWN / WM_CHAR /
// WM_KEYUP to the focused control). Controls receive window messages through
// the handle table, as they would from a native window system.
//
// Every reference to a control is weak and a disposed control counts as
// gone: input for it is dropped, and a capture it held is released.
#include <string>

#include "platform/drawing/Point.h"
#include "platform/forms/Keys.h"
#include "platform/forms/MouseButtons.h"

namespace System::Windows::Forms {

class Control;
class Form;
class INativeInputSink;
class PreviewKeyDownEventArgs;

namespace Detail {

class InputRouter {
public:
    InputRouter() = delete;

    // The sink that a back end (or the synthetic driver) feeds with the raw
    // input of the form's window. Valid until the form is destroyed; fetch
    // it again for each event rather than keeping it.
    static INativeInputSink* SinkFor(Form& form);

    // Thread state behind Control's statics.
    static MouseButtons GetMouseButtons();
    static System::Drawing::Point GetMousePosition();
    static Keys GetModifierKeys();

    // Capture (Control::Capture).
    static Control* GetCapture();
    static void SetCapture(Control* control);

    // A control (or an ancestor) became hidden or disabled: a capture inside
    // it ends and a focus inside it moves on.
    static void OnControlUnavailable(Control& control);
    // `removed` left `owner`'s collection (to be disposed, handed back or
    // moved to another parent).
    static void OnControlRemoved(Control& owner, Control& removed);
    // The control is being disposed: its capture and hover tracking end (the
    // focus moves on when it leaves its parent).
    static void OnControlDisposing(Control& control);

    // A control that is alive and not disposed, else null.
    static Control* Live(Control* control);

    // The parts of Control the routing reaches into.
    static void RaiseMouseEnter(Control& control);
    static void RaisePreviewKeyDown(Control& control, PreviewKeyDownEventArgs& e);
    static void SetSuppressKeyPress(Control& control, bool value);
    static bool GetSuppressKeyPress(const Control& control);
    // The press of `button` on the control will not end in a click.
    static void ForgetPress(Control& control, MouseButtons button);
};

}  // namespace Detail
}  // namespace System::Windows::Forms
