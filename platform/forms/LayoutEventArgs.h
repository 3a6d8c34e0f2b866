#pragma once
// Says which control and which of its properties caused a layout pass.
#include <string>

#include "platform/system/Event.h"

namespace System::Windows::Forms {

class Control;

class LayoutEventArgs : public System::EventArgs {
public:
    LayoutEventArgs(Control* affectedControl, std::string affectedProperty)
        : affectedControl_(affectedControl), affectedProperty_(std::move(affectedProperty)) {}
    Control* GetAffectedControl() const { return affectedControl_; }
    const std::string& GetAffectedProperty() const { return affectedProperty_; }

private:
    Control* affectedControl_;
    std::string affectedProperty_;
};

}  // namespace System::Windows::Forms
