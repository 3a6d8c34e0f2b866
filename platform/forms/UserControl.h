#pragma once
// The base of composite controls made by applications.
#include "platform/forms/BorderStyle.h"
#include "platform/forms/ContainerControl.h"

namespace System::Windows::Forms {

class UserControl : public ContainerControl {
    ORVA_OBJECT(UserControl, ContainerControl, "System.Windows.Forms.UserControl")

public:
    UserControl();
    ~UserControl() override;

    static constexpr System::Drawing::Size DefaultSize{150, 150};

    // As Panel's: FixedSingle a 1-pixel border, Fixed3D a 2-pixel sunken edge.
    BorderStyle GetBorderStyle() const { return BorderStyle_; }
    void SetBorderStyle(BorderStyle value);

    EventHandler Load;

protected:
    virtual void OnLoad(EventArgs& e);
    CreateParams GetCreateParams() const override;
    void OnCreateControl() override;

private:
    bool loaded_ = false;
    BorderStyle BorderStyle_ = BorderStyle::None;
};

}  // namespace System::Windows::Forms
