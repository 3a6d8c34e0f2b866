#pragma once
// The base of composite controls made by applications.
#include "platform/forms/ContainerControl.h"

namespace System::Windows::Forms {

class UserControl : public ContainerControl {
    ORVA_OBJECT(UserControl, ContainerControl, "System.Windows.Forms.UserControl")

public:
    UserControl();
    ~UserControl() override;

    static constexpr System::Drawing::Size DefaultSize{150, 150};

    EventHandler Load;

protected:
    virtual void OnLoad(EventArgs& e);
    void OnCreateControl() override;

private:
    bool loaded_ = false;
};

}  // namespace System::Windows::Forms
