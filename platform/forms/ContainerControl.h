#pragma once
// A container that keeps track of its active (focused) child. Focus moves
// arrive with the input layer; here the active control is stored and
// forgotten when it leaves the container or is destroyed.
#include "platform/forms/ScrollableControl.h"
#include "platform/system/WeakRef.h"

namespace System::Windows::Forms {

class ContainerControl : public ScrollableControl {
    ORVA_OBJECT(ContainerControl, ScrollableControl, "System.Windows.Forms.ContainerControl")

public:
    ContainerControl();
    ~ContainerControl() override;

    // The active child (or deeper descendant), null when none.
    Control* GetActiveControl() const;
    // Null clears it. A control that is not inside this container throws
    // ArgumentException; so does the container itself.
    void SetActiveControl(Control* value);

protected:
    void OnControlRemoved(ControlEventArgs& e) override;

private:
    System::WeakRef<Control> activeControl_;

    // ---- input and focus ----
    // (ContainerControlFocus.cpp)
public:
    using ScrollableControl::Select;

protected:
    // Tab and Shift+Tab (without Control or Alt) go to ProcessTabKey.
    bool ProcessDialogKey(Keys keyData) override;
    // Selects the next control in tab order after the focused one; an inner
    // container stops at its end, the top-level one wraps around.
    virtual bool ProcessTabKey(bool forward);
    // A directed selection (by Tab) goes to the first control inside, or
    // the last one going backwards.
    void Select(bool directed, bool forward) override;

private:
    friend class Detail::FocusManager;
    // ---- end input and focus ----
};

}  // namespace System::Windows::Forms
