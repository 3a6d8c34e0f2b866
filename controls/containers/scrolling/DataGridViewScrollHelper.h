#pragma once
// The public way to bind a scroll bar to a DataGridView: builds a
// BindDataGridViewScrollBar from its three arguments (fixedPosition lets
// the binder place, size, raise and show or hide the bar) and owns it.
// Dispose and UpdateScrollBar (ScrollHelper) pass on to the binder.
#include "controls/containers/scrolling/ScrollBarKinds.h"
#include "controls/containers/scrolling/ScrollHelper.h"

namespace System::Windows::Forms {
class DataGridView;
}  // namespace System::Windows::Forms

namespace Orva::Qiv::WinForms::Helpers {

class DataGridViewScrollHelper : public ScrollHelper {
public:
    DataGridViewScrollHelper(System::Windows::Forms::DataGridView* dataGridView,
                             System::Windows::Forms::VScrollBar* vScrollBar, bool fixedPosition);
    DataGridViewScrollHelper(System::Windows::Forms::DataGridView* dataGridView, Orva2HScrollBar* hScrollBar,
                             bool fixedPosition);
    DataGridViewScrollHelper(System::Windows::Forms::DataGridView* dataGridView, Orva2VScrollBar* vScrollBar,
                             bool fixedPosition);
    ~DataGridViewScrollHelper() override;
};

}  // namespace Orva::Qiv::WinForms::Helpers
