/*
 * Walks the live parent chain on each call and caches nothing, so the answer follows reparenting
 * and visibility changes.
 */
#include "foundation/Helpers/Showing.h"

#include "platform/forms/Control.h"

namespace Orva::Qiv::WinForms::Helpers {

bool Showing::IsShowing(const System::Windows::Forms::Control& control) {
    if (!control.GetVisible()) return false;
    // A control without a parent is its own top, so the loop ends at once and the control itself
    // is tested.
    const System::Windows::Forms::Control* top = &control;
    while (top->GetParent()) top = top->GetParent();
    return top->IsTopLevelControl();
}

}  // namespace Orva::Qiv::WinForms::Helpers
