#include "controls/containers/scrolling/DesignModeHelper.h"

#include "platform/forms/UserControl.h"

namespace Orva::Qiv::WinForms::Helpers {

using System::Windows::Forms::Control;

bool DesignModeHelper::IsInDesignMode(Control* control) { return ProbeDesignMode(control); }

bool DesignModeHelper::IsInDesignMode(System::Windows::Forms::UserControl* control) { return ProbeDesignMode(control); }

bool DesignModeHelper::ProbeDesignMode(Control* control) {
    bool result = false;
    try {
        if (!control) return false;
        result = control->GetDesignMode();
    } catch (...) {
        result = false;
    }
    Control* parent = control->GetParent();
    if (parent) {
        bool inherited = false;
        try {
            inherited = ProbeDesignMode(parent);
        } catch (...) {
            inherited = false;
        }
        result = result || inherited;
    }
    return result;
}

}  // namespace Orva::Qiv::WinForms::Helpers
