#pragma once
// Names the child control that was added to or removed from a parent.
#include "platform/system/Event.h"

namespace System::Windows::Forms {

class Control;

class ControlEventArgs : public System::EventArgs {
public:
    explicit ControlEventArgs(Control* control) : control_(control) {}
    Control* GetControl() const { return control_; }

private:
    Control* control_;
};

}  // namespace System::Windows::Forms
