#pragma once
// The public way to bind a scroll bar to a scrollable container: builds a
// BindScrollableControlScrollBar from its three arguments (fixedLocation
// lets the binder place, size, raise and show or hide the bar) and owns it.
// Dispose and UpdateScrollBar (ScrollHelper) pass on to the binder.
#include "controls/containers/scrolling/ScrollBarKinds.h"
#include "controls/containers/scrolling/ScrollHelper.h"

namespace System::Windows::Forms {
class ScrollableControl;
}  // namespace System::Windows::Forms

namespace Orva::Qiv::WinForms::Helpers {

class PanelScrollHelper : public ScrollHelper {
public:
    // A Form throws as the binder does.
    PanelScrollHelper(System::Windows::Forms::ScrollableControl* control, System::Windows::Forms::HScrollBar* hScrollBar,
                      bool fixedLocation);
    PanelScrollHelper(System::Windows::Forms::ScrollableControl* control, System::Windows::Forms::VScrollBar* vScrollBar,
                      bool fixedLocation);
    PanelScrollHelper(System::Windows::Forms::ScrollableControl* control, Orva2HScrollBar* orva2HScrollBar,
                      bool fixedLocation);
    PanelScrollHelper(System::Windows::Forms::ScrollableControl* control, Orva2VScrollBar* orva2VScrollBar,
                      bool fixedLocation);
    ~PanelScrollHelper() override;
};

}  // namespace Orva::Qiv::WinForms::Helpers
