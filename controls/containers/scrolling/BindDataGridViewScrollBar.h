#pragma once
// Binds a scroll bar to a DataGridView. Unlike the other binders it reads
// the grid's own scroll bar controls and its rows, not window-level scroll
// information.
//
// Vertically the bar counts rows: its range runs from the grid's own
// vertical bar's Minimum to RowCount, its page is the number of rows on
// screen (partly shown rows counted), and its value is
// FirstDisplayedScrollingRowIndex. Moving the bar to value v makes row v
// the first displayed row (the last row for v = RowCount); a hidden target
// gives way to the nearest visible row above it, and when every row up to
// the target is hidden the grid is not scrolled. Bar value and first
// displayed row thus correspond one to one, so every row can be reached and
// the thumb returns to the top with the grid. Horizontally the bar copies
// the grid's own horizontal bar, in pixels, and moving it sets
// HorizontalScrollingOffset.
//
// The bar shows exactly while the grid's own bar of its direction shows
// (followed through that bar's VisibleChanged), lies over it as the grid's
// sibling or, when the application put it there, as the grid's child, and
// follows the grid's BorderStyleChanged, LocationChanged, Resize,
// UserDeletedRow, RowsAdded and (vertically) MouseWheel. Scrolling the grid
// by its own means does not refresh the bar until one of those events or an
// UpdateScrollBar.
//
// Re-entrancy: writing values into the bar raises its Scroll event; while a
// refresh is in progress (its update depth above 0) or the grid's wheel
// handler refreshes the bar, the bar's Scroll does not scroll the grid.
#include <memory>

#include "controls/containers/scrolling/ScrollBarKinds.h"
#include "controls/containers/scrolling/ScrollBinder.h"
#include "platform/forms/DataGridView.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/VScrollBar.h"

namespace Orva::Qiv::WinForms::Helpers {

class BindDataGridViewScrollBar : public ScrollBinder {
public:
    // A null grid or bar leaves the binder unbound. fixedPosition lets the
    // binder place, size, raise and show or hide the bar.
    BindDataGridViewScrollBar(System::Windows::Forms::DataGridView* dataGridView,
                              System::Windows::Forms::HScrollBar* hScrollBar, bool fixedPosition);
    BindDataGridViewScrollBar(System::Windows::Forms::DataGridView* dataGridView,
                              System::Windows::Forms::VScrollBar* vScrollBar, bool fixedPosition);
    BindDataGridViewScrollBar(System::Windows::Forms::DataGridView* dataGridView, Orva2HScrollBar* hScrollBar,
                              bool fixedPosition);
    BindDataGridViewScrollBar(System::Windows::Forms::DataGridView* dataGridView, Orva2VScrollBar* vScrollBar,
                              bool fixedPosition);
    ~BindDataGridViewScrollBar() override;

protected:
    void OnBound() override;
    bool HooksStandardHostEvents() const override { return false; }
    void HookHostEvents(bool attach) override;
    void ReadHostRange() override;
    int GetValue() override;
    void SetValue(int value) override;
    bool HasBorderInset() const override;
    void SyncScrollBar() override;
    void PlaceHorizontalBar(bool visible) override;
    void PlaceVerticalBar(bool visible) override;
    void OnHostMouseWheel(System::Windows::Forms::MouseEventArgs& e) override;
    void OnBarScroll(System::Windows::Forms::ScrollEventArgs& e) override;

private:
    // The bar's values as last read back from it.
    struct DataGridViewScrollMetrics {
        int Maximum = 0;
        int Minimum = 0;
        int LargeChange = 0;
        int SmallChange = 0;
        int Value = 0;
    };

    System::Windows::Forms::DataGridView* Grid() const;
    // The grid's own bars, or the unattached placeholders until found.
    System::Windows::Forms::HScrollBar& GridHScrollBar() const;
    System::Windows::Forms::VScrollBar& GridVScrollBar() const;
    void FindGridScrollBars(System::Windows::Forms::DataGridView& grid);
    void RefreshBar();
    void SetBarValues(int minimum, int maximum, int smallChange, int largeChange, int value);
    void ReadBarValues();
    // Nothing while the bar lies in the grid or beside it; otherwise the
    // frame's move to the grid's parent.
    void EnsureGridParent();
    // Lays the bar over the grid's edge as its sibling or its child.
    void PlaceOverGrid(bool leaveCorner, bool visible);
    // Makes the row of bar value v the first displayed one.
    void ScrollGridTo(int v);

    DataGridViewScrollMetrics barMetrics_;
    bool inMouseWheel_ = false;
    int updateDepth_ = 0;
    int valueToWrite_ = 0;
    std::unique_ptr<System::Windows::Forms::HScrollBar> placeholderH_;
    std::unique_ptr<System::Windows::Forms::VScrollBar> placeholderV_;
    System::WeakRef<System::Windows::Forms::HScrollBar> gridHScrollBar_;
    System::WeakRef<System::Windows::Forms::VScrollBar> gridVScrollBar_;
};

}  // namespace Orva::Qiv::WinForms::Helpers
