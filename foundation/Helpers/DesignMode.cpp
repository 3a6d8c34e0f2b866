#include "foundation/Helpers/DesignMode.h"

#include "platform/componentmodel/LicenseManager.h"
#include "platform/forms/Control.h"

namespace Orva::Qiv::WinForms::Helpers {

namespace CM = System::ComponentModel;

bool DesignMode::FromUsageMode() { return CM::LicenseManager::GetUsageMode() == CM::LicenseUsageMode::Designtime; }

bool DesignMode::FromSite(const System::Windows::Forms::Control& control) { return control.GetDesignMode(); }

bool DesignMode::FromSiteUpParents(const System::Windows::Forms::Control* control) {
    // Every level up to the top is asked, also once one has answered true.
    bool result = false;
    for (; control; control = control->GetParent()) result = FromSite(*control) || result;
    return result;
}

}  // namespace Orva::Qiv::WinForms::Helpers
