#include "foundation/Helpers/Repaint.h"

#include "platform/forms/Control.h"

namespace Orva::Qiv::WinForms::Helpers {

bool Repaint::WouldShow(System::Windows::Forms::Control& control) {
    if (control.IsDisposed() || control.GetWidth() <= 0 || control.GetHeight() <= 0) return false;
    // GetVisible asks every level up to the top, the form's own flag
    // included, and a form's flag is set only once it is shown.
    if (!control.GetVisible()) return false;
    return control.GetTopLevelControl()->IsTopLevelControl();
}

}  // namespace Orva::Qiv::WinForms::Helpers
