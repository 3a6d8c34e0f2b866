#pragma once
// Where a window back end (and the synthetic input driver) hands the raw
// input of one top-level window: pointer motion, buttons, wheel, keys and
// the window's keyboard focus. Points are in the window's client
// coordinates; `modifiers` are the Shift, Control and Alt bits held when the
// event happened (for the event of a modifier key itself: after it).
// The forms layer does hit-testing, capture, hover, double-click timing,
// focus and the key pipeline from here on, so every source of input takes
// the same path.
#include <string>

#include "platform/drawing/Point.h"
#include "platform/forms/Keys.h"
#include "platform/forms/MouseButtons.h"

namespace System::Windows::Forms {

class INativeInputSink {
public:
    virtual ~INativeInputSink() = default;
    // The pointer is at `client` (it moved there, or entered the window there).
    virtual void OnNativeMouseMove(System::Drawing::Point client, Keys modifiers) = 0;
    // One button went down or up at `client`.
    virtual void OnNativeMouseButton(MouseButtons button, bool down, System::Drawing::Point client, Keys modifiers) = 0;
    // The wheel turned by delta (120 a notch, positive away from the user or
    // to the right for a horizontal wheel).
    virtual void OnNativeMouseWheel(int delta, bool horizontal, System::Drawing::Point client, Keys modifiers) = 0;
    // The pointer left the window.
    virtual void OnNativeMouseLeave() = 0;
    // A key went down (repeat: again, by auto-repeat) or up. keyCode carries
    // no modifier bits; text is what the key types (UTF-8, control
    // characters included), empty for none, and only on a key down.
    virtual void OnNativeKey(Keys keyCode, bool down, bool repeat, const std::string& text, Keys modifiers) = 0;
    // The window gained or lost the keyboard focus.
    virtual void OnNativeFocus(bool focused) = 0;
};

}  // namespace System::Windows::Forms
