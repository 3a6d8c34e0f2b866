#include "controls/containers/Orva2VProgressBar.h"

#include "platform/componentmodel/TypeRegistry.h"

namespace Orva::Qiv::WinForms {

ORVA_REGISTER_TYPE(Orva2VProgressBar) {
    t.Description("A vertical ProgressBar Control")
        .ToolboxItem(true)
        .ToolboxBitmap("System.Windows.Forms.ProgressBar");
}

// C++ does not dispatch to GetCreateParams below while the base is being
// built, so the orientation is handed to the base constructor.
Orva2VProgressBar::Orva2VProgressBar() : Orva2ProgressBar(System::Windows::Forms::Orientation::Vertical) {}

Orva2VProgressBar::~Orva2VProgressBar() = default;

System::Windows::Forms::CreateParams Orva2VProgressBar::GetCreateParams() const {
    System::Windows::Forms::CreateParams cp = Orva2ProgressBar::GetCreateParams();
    cp.Style |= VerticalStyle;
    return cp;
}

}  // namespace Orva::Qiv::WinForms
