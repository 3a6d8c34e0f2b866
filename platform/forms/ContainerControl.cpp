/*
 * Holds the active control as a weak reference, which GetActiveControl checks again on each read,
 * and hands a requested change to FocusManager once the target is known to lie inside the
 * container.
 */
#include "platform/forms/ContainerControl.h"

#include "platform/forms/FocusManager.h"

namespace System::Windows::Forms {

ORVA_DEFINE_TYPE(ContainerControl)

ContainerControl::ContainerControl() {
    SetStyle(ControlStyles::AllPaintingInWmPaint, false);
    SetStyle(ControlStyles::ContainerControl, true);
}

ContainerControl::~ContainerControl() = default;

Control* ContainerControl::GetActiveControl() const {
    Control* c = activeControl_.Get();
    // A control that left the container or was disposed is not active.
    if (c && (c->IsDisposed() || !Contains(c))) return nullptr;
    return c;
}

void ContainerControl::SetActiveControl(Control* value) {
    if (value == this) throw ArgumentException("A container control cannot be its own active control.", "value");
    if (value && !Contains(value))
        throw ArgumentException("The control to activate must be a child of this container.", "value");
    Detail::FocusManager::SetActiveControl(*this, value);
}

void ContainerControl::OnControlRemoved(ControlEventArgs& e) {
    Control* active = activeControl_.Get();
    Control* removed = e.GetControl();
    // Contains covers deeper nesting: when a panel leaves with the active text box inside it, the
    // reference is cleared too, before ControlRemoved handlers run.
    if (active && removed && (active == removed || removed->Contains(active))) activeControl_ = nullptr;
    ScrollableControl::OnControlRemoved(e);
}

}  // namespace System::Windows::Forms
