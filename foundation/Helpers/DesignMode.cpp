#include "foundation/Helpers/DesignMode.h"

#include "foundation/Helpers/DroppedException.h"
#include "platform/componentmodel/LicenseManager.h"
#include "platform/forms/Control.h"

namespace Orva::Qiv::WinForms::Helpers {

namespace CM = System::ComponentModel;

bool DesignMode::FromUsageMode() { return CM::LicenseManager::GetUsageMode() == CM::LicenseUsageMode::Designtime; }

bool DesignMode::FromSite(const System::Windows::Forms::Control& control) { return control.GetDesignMode(); }

bool DesignMode::FromSiteUpParents(const System::Windows::Forms::Control* control) {
    // Asked level by level up to the top: a site that fails to answer counts
    // as false for its level only.
    bool result = false;
    for (; control; control = control->GetParent()) {
        try {
            result = FromSite(*control) || result;
        } catch (...) {
            DroppedException::Report("DesignMode::FromSiteUpParents");
        }
    }
    return result;
}

}  // namespace Orva::Qiv::WinForms::Helpers
