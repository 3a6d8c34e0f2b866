#pragma once
// The mouse on the native scroll bars that a control draws in its
// non-client edge (WS_VSCROLL / WS_HSCROLL): the layout the drawing and the
// hit-testing share, and the tracking of one press, as the window system
// does it for every window that keeps native scroll state.
//
// A left press on an arrow sends the control SB_LINEUP / SB_LINEDOWN, on the
// track beside the thumb SB_PAGEUP / SB_PAGEDOWN; holding the button
// repeats the command (first after 4/5 of the double-click time, then every
// tenth of it, on a forms Timer) while the pointer stays on that arrow, or
// on the track on the same side of the thumb. A press on the thumb drags
// it: each move that changes the position publishes the track position and
// sends SB_THUMBTRACK; the release sends SB_THUMBPOSITION. Every press ends
// with SB_ENDSCROLL at the release. The commands go as WM_VSCROLL /
// WM_HSCROLL through the control's window procedure, so any control that
// answers them (the scrollable panel, an auto-scrolling form, list boxes,
// tree views, text boxes, ...) scrolls by the mouse with no code of its own.
//
// While a press is tracked the pointer's moves and the release go to the
// tracking, not to the controls under the pointer. The control is held
// weakly: destroying or disposing it ends the tracking silently.
#include "platform/drawing/Point.h"
#include "platform/drawing/Rectangle.h"
#include "platform/forms/Detail/ScrollRange.h"
#include "platform/native/NativeTypes.h"

namespace System::Windows::Forms {
class Control;
}

namespace System::Windows::Forms::Detail {

// Where the parts of a native bar lie in `bounds`: an arrow button at each
// end (each at most half the length), the thumb on the track between them.
struct NativeBarLayout {
    System::Drawing::Rectangle bounds;
    bool vertical = false;
    int length = 0;     // along the bar
    int thickness = 0;  // across it
    int arrow = 0;      // each arrow button
    ThumbSpan thumb;    // on the track; length 0: no thumb
    System::Native::SCROLLINFO info;

    int TrackLength() const { return length - 2 * arrow; }
    int ThumbStart() const { return arrow + thumb.offset; }
    // The part of the bar at `along` pixels from its start.
    int Along(System::Drawing::Point window) const {
        return vertical ? window.Y - bounds.Y : window.X - bounds.X;
    }
    // A rectangle `offset` pixels along the bar, `len` long, the bar's thickness.
    System::Drawing::Rectangle Box(int offset, int len) const {
        return vertical ? System::Drawing::Rectangle(bounds.X, bounds.Y + offset, thickness, len)
                        : System::Drawing::Rectangle(bounds.X + offset, bounds.Y, len, thickness);
    }
    // The position the thumb shows when its start lies `offset` pixels into
    // the room it can travel (nMin .. the start of the last full page).
    int PositionAt(int offset) const;
};

// The layout of the handle's bar (SB_HORZ, SB_VERT or SB_CTL drawn
// horizontally) in `bounds`, from its SCROLLINFO and its disabled arrows.
NativeBarLayout MeasureNativeBar(System::IntPtr handle, int bar, System::Drawing::Rectangle bounds);

class NativeScrollBarInput {
public:
    NativeScrollBarInput() = delete;

    // A left press at `window` (window coordinates of the control) on its
    // bar SB_HORZ or SB_VERT: starts tracking. False when the point is not
    // on that bar or the bar is disabled.
    static bool Press(Control& control, int bar, System::Drawing::Point window);
    // True while a press is tracked on a live control.
    static bool IsTracking();
    // The pointer moved (screen coordinates).
    static void Move(System::Drawing::Point screen);
    // The left button went up: ends the press.
    static void Release();
};

}  // namespace System::Windows::Forms::Detail
