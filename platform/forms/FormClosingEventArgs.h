#pragma once
// Raised before a form closes; setting Cancel keeps it open.
#include "platform/forms/FormEnums.h"
#include "platform/system/Event.h"

namespace System::Windows::Forms {

class FormClosingEventArgs : public System::ComponentModel::CancelEventArgs {
public:
    FormClosingEventArgs(CloseReason reason, bool cancel) : CancelEventArgs(cancel), reason_(reason) {}
    CloseReason GetCloseReason() const { return reason_; }

private:
    CloseReason reason_;
};

}  // namespace System::Windows::Forms
