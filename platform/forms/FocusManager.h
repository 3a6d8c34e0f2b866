#pragma once
// The keyboard focus of one user-interface thread: which control has it,
// which top-level control (form) is active, and, per top-level control, the
// chain of controls that were entered (raised Enter and not yet Leave).
//
// A focus move raises, for the control that loses the focus and the one that
// gains it, the platform's events in the platform's orders:
//   Focus path (Focus(), a mouse press):   old LostFocus, Leave on the left
//     chain (innermost first), Enter on the entered chain (outermost first),
//     new GotFocus;
//   Select path (Select(), Tab, ActiveControl): Leave ..., Enter ...,
//     old LostFocus, new GotFocus.
// GotFocus and LostFocus arrive as WM_SETFOCUS and WM_KILLFOCUS through the
// handle table. A handler that moves the focus again ends the current move;
// disposed controls get no events.
#include <cstdint>

namespace System::Windows::Forms {

class Control;
class ContainerControl;

namespace Detail {

class FocusManager {
public:
    FocusManager() = delete;

    enum class Path { Focus, Select };

    // The control with the focus on this thread (alive, not disposed), or null.
    static Control* GetFocused();
    // The top-level control whose window has the keyboard, or null.
    static Control* GetActiveRoot();

    // Moves the focus to `target`, or to the active control a container
    // passes it on to. False when nothing could take it.
    static bool MoveFocus(Control& target, Path path);

    // The window of `root` gained the keyboard: its active control gets the
    // focus back, else the first control in tab order, else root itself.
    static void ActivateRoot(Control& root);
    // The window of `root` lost the keyboard: the focused control gets
    // LostFocus; the active controls stay for the next activation.
    static void DeactivateRoot(Control& root);

    // Where focus follows a control that became hidden or disabled, or that
    // left its parent (see InputRouter).
    static void OnControlUnavailable(Control& control);
    static void OnControlRemoved(Control& owner, Control& removed);

    // ContainerControl::SetActiveControl: focuses `value` when the
    // container's window is active, else records it for the next activation.
    static void SetActiveControl(ContainerControl& container, Control* value);
    // Stores a container's active control without moving the focus (a
    // control that is not a ContainerControl keeps none).
    static void StoreActiveControl(Control* container, Control* value);
};

}  // namespace Detail
}  // namespace System::Windows::Forms
