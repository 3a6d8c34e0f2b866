#include "platform/forms/UserControl.h"

namespace System::Windows::Forms {

ORVA_DEFINE_TYPE(UserControl)

UserControl::UserControl() {
    InitializeDefaultSize(DefaultSize);
    SetStyle(ControlStyles::SupportsTransparentBackColor, true);
}

UserControl::~UserControl() = default;

void UserControl::OnCreateControl() {
    ContainerControl::OnCreateControl();
    if (!loaded_) {
        loaded_ = true;
        EventArgs e;
        OnLoad(e);
    }
}

void UserControl::OnLoad(EventArgs& e) { RaiseEvent(Load, e); }

}  // namespace System::Windows::Forms
