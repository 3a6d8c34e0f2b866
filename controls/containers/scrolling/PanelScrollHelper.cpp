/*
 * Turns the constructor arguments into a BindScrollableControlScrollBar and hands it to
 * ScrollHelper, which owns it from then on.
 */
#include "controls/containers/scrolling/PanelScrollHelper.h"

#include "controls/containers/scrolling/BindScrollableControlScrollBar.h"

namespace Orva::Qiv::WinForms::Helpers {

using System::Windows::Forms::ScrollableControl;

// If the binder's constructor throws, make_unique frees its memory and no helper comes into being,
// so the caller sees just the exception.
PanelScrollHelper::PanelScrollHelper(ScrollableControl* control, System::Windows::Forms::HScrollBar* hScrollBar,
                                     bool fixedLocation)
    : ScrollHelper(std::make_unique<BindScrollableControlScrollBar>(control, hScrollBar, fixedLocation)) {}

PanelScrollHelper::PanelScrollHelper(ScrollableControl* control, System::Windows::Forms::VScrollBar* vScrollBar,
                                     bool fixedLocation)
    : ScrollHelper(std::make_unique<BindScrollableControlScrollBar>(control, vScrollBar, fixedLocation)) {}

PanelScrollHelper::PanelScrollHelper(ScrollableControl* control, Orva2HScrollBar* orva2HScrollBar, bool fixedLocation)
    : ScrollHelper(std::make_unique<BindScrollableControlScrollBar>(control, orva2HScrollBar, fixedLocation)) {}

// The pointer's static type picks the overload: a vertical bar passed as Orva2HScrollBar* goes to
// the horizontal constructor.
PanelScrollHelper::PanelScrollHelper(ScrollableControl* control, Orva2VScrollBar* orva2VScrollBar, bool fixedLocation)
    : ScrollHelper(std::make_unique<BindScrollableControlScrollBar>(control, orva2VScrollBar, fixedLocation)) {}

PanelScrollHelper::~PanelScrollHelper() = default;

}  // namespace Orva::Qiv::WinForms::Helpers
