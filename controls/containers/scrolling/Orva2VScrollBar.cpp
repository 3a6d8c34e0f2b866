/*
 * Sets up the vertical bar: the base constructor builds everything for the vertical orientation,
 * and the overrides adjust host binding and window style.
 */
#include "controls/containers/scrolling/Orva2VScrollBar.h"

#include "platform/componentmodel/TypeRegistry.h"

namespace Orva::Qiv::WinForms {

ORVA_REGISTER_TYPE(Orva2VScrollBar) {
    using B = Orva2VScrollBar;
    t.ToolboxBitmap("System.Windows.Forms.VScrollBar").Description("A VScrollBar control.");
    // Declared anew, with the same attributes, for the vertical setter.
    t.Property("BindingContainer", &B::GetBindingContainer, &B::SetBindingContainer)
        .Description(B::BindingContainerDescription)
        .DefaultValue(nullptr);
}

Orva2VScrollBar::Orva2VScrollBar() : Orva2HScrollBar(System::Windows::Forms::ScrollOrientation::VerticalScroll) {
    SuspendLayout();
    SetName("Orva2VScrollBar");
    // Set while layout is suspended; ResumeLayout(false) then lifts the suspension without forcing
    // a layout pass.
    SetThumbStyle(Enums::ThumbStyle::Default);
    ResumeLayout(false);
}

Orva2VScrollBar::~Orva2VScrollBar() = default;

void Orva2VScrollBar::SetBindingContainer(System::Windows::Forms::Control* value) {
    // Also catches null on an unbound bar. A different value goes to the base, which ends the old
    // binding before it starts a new one.
    if (value == GetBindingContainer()) return;
    Orva2HScrollBar::SetBindingContainer(value);
}

System::Windows::Forms::CreateParams Orva2VScrollBar::GetCreateParams() const {
    System::Windows::Forms::CreateParams cp = Orva2HScrollBar::GetCreateParams();
    cp.Style |= 1;
    return cp;
}

}  // namespace Orva::Qiv::WinForms
