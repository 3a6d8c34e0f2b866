/*
 * Carries the reason a form closed to the handlers of FormClosed; fixed at construction, with
 * nothing to cancel.
 */
#pragma once
// Raised after a form closed.
#include "platform/forms/FormEnums.h"
#include "platform/system/Event.h"

namespace System::Windows::Forms {

class FormClosedEventArgs : public System::EventArgs {
public:
    explicit FormClosedEventArgs(CloseReason reason) : reason_(reason) {}
    CloseReason GetCloseReason() const { return reason_; }

private:
    CloseReason reason_;
};

}  // namespace System::Windows::Forms
