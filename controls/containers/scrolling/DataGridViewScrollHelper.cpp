/*
 * Turns each accepted pairing of grid and bar into a BindDataGridViewScrollBar and hands it to the
 * ScrollHelper base as a unique_ptr. The binder is built before the base is constructed, and this
 * class adds no state of its own.
 */
#include "controls/containers/scrolling/DataGridViewScrollHelper.h"

#include "controls/containers/scrolling/BindDataGridViewScrollBar.h"

namespace Orva::Qiv::WinForms::Helpers {

using System::Windows::Forms::DataGridView;

DataGridViewScrollHelper::DataGridViewScrollHelper(DataGridView* dataGridView,
                                                   System::Windows::Forms::VScrollBar* vScrollBar, bool fixedPosition)
    : ScrollHelper(std::make_unique<BindDataGridViewScrollBar>(dataGridView, vScrollBar, fixedPosition)) {}

// A horizontal bar is accepted only as an Orva2HScrollBar; a vertical one may also be the
// platform's VScrollBar.
DataGridViewScrollHelper::DataGridViewScrollHelper(DataGridView* dataGridView, Orva2HScrollBar* hScrollBar,
                                                   bool fixedPosition)
    : ScrollHelper(std::make_unique<BindDataGridViewScrollBar>(dataGridView, hScrollBar, fixedPosition)) {}

DataGridViewScrollHelper::DataGridViewScrollHelper(DataGridView* dataGridView, Orva2VScrollBar* vScrollBar,
                                                   bool fixedPosition)
    : ScrollHelper(std::make_unique<BindDataGridViewScrollBar>(dataGridView, vScrollBar, fixedPosition)) {}

DataGridViewScrollHelper::~DataGridViewScrollHelper() = default;

}  // namespace Orva::Qiv::WinForms::Helpers
