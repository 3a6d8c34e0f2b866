#include "controls/containers/scrolling/PanelScrollHelper.h"

#include "controls/containers/scrolling/BindScrollableControlScrollBar.h"

namespace Orva::Qiv::WinForms::Helpers {

using System::Windows::Forms::ScrollableControl;

PanelScrollHelper::PanelScrollHelper(ScrollableControl* control, System::Windows::Forms::HScrollBar* hScrollBar,
                                     bool fixedLocation)
    : scroll_(std::make_unique<BindScrollableControlScrollBar>(control, hScrollBar, fixedLocation)) {}

PanelScrollHelper::PanelScrollHelper(ScrollableControl* control, System::Windows::Forms::VScrollBar* vScrollBar,
                                     bool fixedLocation)
    : scroll_(std::make_unique<BindScrollableControlScrollBar>(control, vScrollBar, fixedLocation)) {}

PanelScrollHelper::PanelScrollHelper(ScrollableControl* control, Orva2HScrollBar* orva2HScrollBar, bool fixedLocation)
    : scroll_(std::make_unique<BindScrollableControlScrollBar>(control, orva2HScrollBar, fixedLocation)) {}

PanelScrollHelper::PanelScrollHelper(ScrollableControl* control, Orva2VScrollBar* orva2VScrollBar, bool fixedLocation)
    : scroll_(std::make_unique<BindScrollableControlScrollBar>(control, orva2VScrollBar, fixedLocation)) {}

PanelScrollHelper::~PanelScrollHelper() = default;

void PanelScrollHelper::Dispose() {
    if (scroll_) scroll_->Dispose();
}

void PanelScrollHelper::UpdateScrollBar() {
    if (scroll_) scroll_->UpdateScrollBar();
}

}  // namespace Orva::Qiv::WinForms::Helpers
