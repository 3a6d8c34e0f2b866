#pragma once
// The public way to bind a vertical scroll bar to a list view in the Details
// view: builds a BindListViewScrollBar from its three arguments
// (fixedLocation lets the binder place, size, raise and show or hide the
// bar) and owns it. Dispose and UpdateScrollBar (ScrollHelper) pass on to
// the binder.
#include "controls/containers/scrolling/ScrollBarKinds.h"
#include "controls/containers/scrolling/ScrollHelper.h"

namespace System::Windows::Forms {
class ListView;
}  // namespace System::Windows::Forms

namespace Orva::Qiv::WinForms::Helpers {

class ListViewScrollHelper : public ScrollHelper {
public:
    ListViewScrollHelper(System::Windows::Forms::ListView* listView, System::Windows::Forms::VScrollBar* vScrollBar,
                         bool fixedLocation);
    ListViewScrollHelper(System::Windows::Forms::ListView* listView, Orva2VScrollBar* orva2VScrollBar,
                         bool fixedLocation);
    ~ListViewScrollHelper() override;
};

}  // namespace Orva::Qiv::WinForms::Helpers
