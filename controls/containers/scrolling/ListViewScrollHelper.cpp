/*
 * Both constructors do the same job for the two kinds of vertical bar: they build the binder on
 * the heap and hand it straight to the base class, which then owns it, so no state is kept here.
 */
#include "controls/containers/scrolling/ListViewScrollHelper.h"

#include "controls/containers/scrolling/BindListViewScrollBar.h"

namespace Orva::Qiv::WinForms::Helpers {

using System::Windows::Forms::ListView;

ListViewScrollHelper::ListViewScrollHelper(ListView* listView, System::Windows::Forms::VScrollBar* vScrollBar,
                                           bool fixedLocation)
    : ScrollHelper(std::make_unique<BindListViewScrollBar>(listView, vScrollBar, fixedLocation)) {}

ListViewScrollHelper::ListViewScrollHelper(ListView* listView, Orva2VScrollBar* orva2VScrollBar, bool fixedLocation)
    : ScrollHelper(std::make_unique<BindListViewScrollBar>(listView, orva2VScrollBar, fixedLocation)) {}

ListViewScrollHelper::~ListViewScrollHelper() = default;

}  // namespace Orva::Qiv::WinForms::Helpers
