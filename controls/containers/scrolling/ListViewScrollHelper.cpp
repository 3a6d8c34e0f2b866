#include "controls/containers/scrolling/ListViewScrollHelper.h"

#include "controls/containers/scrolling/BindListViewScrollBar.h"

namespace Orva::Qiv::WinForms::Helpers {

using System::Windows::Forms::ListView;

ListViewScrollHelper::ListViewScrollHelper(ListView* listView, System::Windows::Forms::VScrollBar* vScrollBar,
                                           bool fixedLocation)
    : scroll_(std::make_unique<BindListViewScrollBar>(listView, vScrollBar, fixedLocation)) {}

ListViewScrollHelper::ListViewScrollHelper(ListView* listView, Orva2VScrollBar* orva2VScrollBar, bool fixedLocation)
    : scroll_(std::make_unique<BindListViewScrollBar>(listView, orva2VScrollBar, fixedLocation)) {}

ListViewScrollHelper::~ListViewScrollHelper() = default;

void ListViewScrollHelper::Dispose() {
    if (scroll_) scroll_->Dispose();
}

void ListViewScrollHelper::UpdateScrollBar() {
    if (scroll_) scroll_->UpdateScrollBar();
}

}  // namespace Orva::Qiv::WinForms::Helpers
