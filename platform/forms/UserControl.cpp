/*
 * Raises Load a single time per control, after the base class's creation step, and carries the
 * chosen border into the window's creation parameters.
 */
#include "platform/forms/UserControl.h"

#include "platform/forms/Detail/EnumArgument.h"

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
        // Set before OnLoad, so a Load handler that leads back into this method does not raise
        // Load again.
        loaded_ = true;
        EventArgs e;
        OnLoad(e);
    }
}

void UserControl::OnLoad(EventArgs& e) { RaiseEvent(Load, e); }

void UserControl::SetBorderStyle(BorderStyle value) {
    Detail::CheckEnumArgument(value, BorderStyle::None, BorderStyle::Fixed3D, "value", "BorderStyle");
    if (value == BorderStyle_) return;
    // Stored first because GetCreateParams reads this field.
    BorderStyle_ = value;
    UpdateStyles();
}

CreateParams UserControl::GetCreateParams() const {
    CreateParams cp = ContainerControl::GetCreateParams();
    ApplyBorderStyle(cp, BorderStyle_);
    return cp;
}

}  // namespace System::Windows::Forms
