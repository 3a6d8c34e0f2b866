/*
 * Both overloads hand the control to DesignMode::FromSiteUpParents and keep nothing, so each call
 * gives the answer for the parent chain at that moment.
 */
#include "controls/containers/scrolling/DesignModeHelper.h"

#include "foundation/Helpers/DesignMode.h"
#include "platform/forms/UserControl.h"

namespace Orva::Qiv::WinForms::Helpers {

using System::Windows::Forms::Control;

bool DesignModeHelper::IsInDesignMode(Control* control) { return DesignMode::FromSiteUpParents(control); }

bool DesignModeHelper::IsInDesignMode(System::Windows::Forms::UserControl* control) {
    return DesignMode::FromSiteUpParents(control);
}

}  // namespace Orva::Qiv::WinForms::Helpers
