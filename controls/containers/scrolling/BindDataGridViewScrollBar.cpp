/*
 * Keeps a scroll bar and a DataGridView in step in both directions. Grid events lead to
 * RefreshBar, which places the bar, reads the grid's range into the shared range members and
 * writes them to the bar. The bar's Scroll goes the other way through OnBarScroll, which reads the
 * bar back and moves the grid. updateDepth_, inMouseWheel_ and the bar's own IsBinderWriting keep
 * the first path from setting off the second. The grid's own bars must be found before the host
 * events are hooked, since one of those hooks sits on such a bar.
 */
#include "controls/containers/scrolling/BindDataGridViewScrollBar.h"

#include <algorithm>

#include "controls/containers/scrolling/Orva2HScrollBar.h"
#include "controls/containers/scrolling/Orva2VScrollBar.h"
#include "foundation/Helpers/DroppedException.h"

namespace Orva::Qiv::WinForms::Helpers {

using namespace System::Windows::Forms;

// Bind is called from the body because virtual calls made during it then reach this class's
// overrides, and the placeholders those may dereference already exist.
BindDataGridViewScrollBar::BindDataGridViewScrollBar(DataGridView* dataGridView, HScrollBar* hScrollBar,
                                                     bool fixedPosition)
    : placeholderH_(std::make_unique<HScrollBar>()), placeholderV_(std::make_unique<VScrollBar>()) {
    isDesignMode_ = true;
    Bind(dataGridView, hScrollBar, ScrollOrientation::HorizontalScroll, fixedPosition);
}

BindDataGridViewScrollBar::BindDataGridViewScrollBar(DataGridView* dataGridView, VScrollBar* vScrollBar,
                                                     bool fixedPosition)
    : placeholderH_(std::make_unique<HScrollBar>()), placeholderV_(std::make_unique<VScrollBar>()) {
    isDesignMode_ = true;
    Bind(dataGridView, vScrollBar, ScrollOrientation::VerticalScroll, fixedPosition);
}

BindDataGridViewScrollBar::BindDataGridViewScrollBar(DataGridView* dataGridView, Orva2HScrollBar* hScrollBar,
                                                     bool fixedPosition)
    : placeholderH_(std::make_unique<HScrollBar>()), placeholderV_(std::make_unique<VScrollBar>()) {
    isDesignMode_ = true;
    Bind(dataGridView, hScrollBar, ScrollOrientation::HorizontalScroll, fixedPosition);
}

BindDataGridViewScrollBar::BindDataGridViewScrollBar(DataGridView* dataGridView, Orva2VScrollBar* vScrollBar,
                                                     bool fixedPosition)
    : placeholderH_(std::make_unique<HScrollBar>()), placeholderV_(std::make_unique<VScrollBar>()) {
    isDesignMode_ = true;
    Bind(dataGridView, vScrollBar, ScrollOrientation::VerticalScroll, fixedPosition);
}

BindDataGridViewScrollBar::~BindDataGridViewScrollBar() = default;

// The cast is unchecked; it holds because each constructor passes a DataGridView as the host. Null
// stays null.
DataGridView* BindDataGridViewScrollBar::Grid() const { return static_cast<DataGridView*>(Host()); }

// Returns a reference in every case, so callers need no null test: when the weak reference is
// empty, the placeholder answers instead.
HScrollBar& BindDataGridViewScrollBar::GridHScrollBar() const {
    HScrollBar* found = gridHScrollBar_.Get();
    return found ? *found : *placeholderH_;
}

VScrollBar& BindDataGridViewScrollBar::GridVScrollBar() const {
    VScrollBar* found = gridVScrollBar_.Get();
    return found ? *found : *placeholderV_;
}

void BindDataGridViewScrollBar::OnBound() {
    if (DataGridView* grid = Grid()) FindGridScrollBars(*grid);
}

void BindDataGridViewScrollBar::FindGridScrollBars(DataGridView& grid) {
    try {
        Control* bound = Bar();
        ControlCollection& children = grid.Controls();
        for (int i = 0; i < children.GetCount(); ++i) {
            Control* child = children[i];
            // A platform bar that the application bound from inside the
            // grid is not the grid's own.
            if (child == bound) continue;
            // Only direct children are looked at, and if there are several bars of one kind the
            // last one is kept.
            if (auto* v = dynamic_cast<VScrollBar*>(child))
                gridVScrollBar_ = v;
            else if (auto* h = dynamic_cast<HScrollBar*>(child))
                gridHScrollBar_ = h;
        }
    } catch (...) {
        // What was found so far stays.
        DroppedException::Report("BindDataGridViewScrollBar::FindGridScrollBars");
    }
}

// Only attaching does work here; each connection made is handed to KeepHostConnection.
void BindDataGridViewScrollBar::HookHostEvents(bool attach) {
    DataGridView* grid = Grid();
    if (!attach || !grid) return;
    KeepHostConnection(grid->BorderStyleChanged.Connect([this] { RefreshBar(); }));
    KeepHostConnection(grid->LocationChanged.Connect([this] { OnHostLocationChanged(); }));
    KeepHostConnection(grid->Resize.Connect([this] { OnHostResize(); }));
    KeepHostConnection(grid->UserDeletedRow.Connect([this] { RefreshBar(); }));
    KeepHostConnection(grid->RowsAdded.Connect([this] { RefreshBar(); }));
    KeepHostConnection(grid->MouseWheel.Connect([this](MouseEventArgs& e) { OnHostMouseWheel(e); }));
    // Follows just the bar of the bound direction. The casts give both branches the common type
    // that the conditional expression needs.
    ScrollBar& own = ScrollOrientation_ == ScrollOrientation::VerticalScroll
                         ? static_cast<ScrollBar&>(GridVScrollBar())
                         : static_cast<ScrollBar&>(GridHScrollBar());
    KeepHostConnection(own.VisibleChanged.Connect([this] { RefreshBar(); }));
}

void BindDataGridViewScrollBar::SyncScrollBar() { RefreshBar(); }

void BindDataGridViewScrollBar::RefreshBar() {
    if (!Grid() || !Bar()) return;
    EnsureGridParent();
    // Raised before the bar is placed or written, so that a Scroll event raised by either is
    // ignored. A counter rather than a flag, because an event may start a nested refresh: the
    // depth goes 1, 2, 1, and the outer refresh stays guarded.
    ++updateDepth_;
    struct EndBarUpdate {
        int& depth;
        // Runs on the early returns and on exceptions too; a depth left above 0 would stop the bar
        // from ever scrolling the grid.
        ~EndBarUpdate() {
            if (depth > 0) --depth;
        }
    } end{updateDepth_};
    if (!Grid() || !Bar()) return;
    if (ScrollOrientation_ == ScrollOrientation::VerticalScroll)
        PlaceVerticalBar(GridVScrollBar().GetVisible());
    else
        PlaceHorizontalBar(GridHScrollBar().GetVisible());
    // Placing the bar can run event handlers, so the grid and the bar are looked up again before
    // they are used.
    if (!Grid() || !Bar()) return;
    ReadHostRange();
    SetBarValues(Minimum_, Maximum_, SmallChange_, LargeChange_, valueToWrite_);
}

void BindDataGridViewScrollBar::ReadHostRange() {
    DataGridView* grid = Grid();
    if (!grid) return;
    if (ScrollOrientation_ == ScrollOrientation::VerticalScroll) {
        const VScrollBar& own = GridVScrollBar();
        // The minimum is the grid's own (0), so that bar value k stands for
        // row k, row 0 included.
        Minimum_ = own.GetMinimum();
        // With 100 rows, 10 of them on screen and row 20 first, the bar gets the range 0 to 100,
        // page 10 and value 20.
        Maximum_ = grid->GetRowCount();
        SmallChange_ = own.GetSmallChange();
        // Keeps the page at 1 or more when no row is on screen.
        LargeChange_ = std::max(1, grid->DisplayedRowCount(true));
        // An index of -1, when there is no row to show, lies below a minimum of 0, and
        // SetBarValues then keeps the bar's value.
        valueToWrite_ = grid->GetFirstDisplayedScrollingRowIndex();
    } else {
        const HScrollBar& own = GridHScrollBar();
        Minimum_ = own.GetMinimum();
        Maximum_ = own.GetMaximum();
        SmallChange_ = own.GetSmallChange();
        LargeChange_ = own.GetLargeChange();
        valueToWrite_ = own.GetValue();
    }
}

void BindDataGridViewScrollBar::SetBarValues(int minimum, int maximum, int smallChange, int largeChange,
                                             int value) {
    Minimum_ = minimum;
    Maximum_ = maximum;
    SmallChange_ = smallChange;
    LargeChange_ = largeChange;
    // Both ends are allowed: in a range of 0 to 100, the value 100 is written, while -1 or 101 is
    // replaced by what the bar holds now.
    if (minimum <= value && value <= maximum) {
        valueToWrite_ = value;
    } else {
        // A value outside the range leaves the bar's value as it is.
        ReadBarValues();
        valueToWrite_ = barMetrics_.Value;
    }
    // CopyIntoBar takes no arguments, so the range members and valueToWrite_ have to be set before
    // it.
    CopyIntoBar();
}

// Gives the value prepared by the last ReadHostRange or SetBarValues; the grid is not asked again.
int BindDataGridViewScrollBar::GetValue() { return valueToWrite_; }

void BindDataGridViewScrollBar::ReadBarValues() {
    const IBindableScrollBar* bar = BindableBar();
    // Without a bar the metrics keep their last reading.
    if (!bar) return;
    barMetrics_.Maximum = bar->GetMaximum();
    barMetrics_.Minimum = bar->GetMinimum();
    barMetrics_.LargeChange = bar->GetLargeChange();
    barMetrics_.SmallChange = bar->GetSmallChange();
    barMetrics_.Value = bar->GetValue();
}

bool BindDataGridViewScrollBar::HasBorderInset() const {
    DataGridView* grid = Grid();
    return grid && grid->GetBorderStyle() != BorderStyle::None;
}

void BindDataGridViewScrollBar::EnsureGridParent() {
    Control* bar = Bar();
    Control* grid = Grid();
    if (!bar || !grid || bar->GetParent() == grid) return;
    EnsureSameParent();
}

// The corner is left free when the grid's vertical bar is enabled, whether or not it is visible.
// PlaceVerticalBar passes false, so a vertical bar does not give way.
void BindDataGridViewScrollBar::PlaceHorizontalBar(bool visible) {
    PlaceOverGrid(GridVScrollBar().GetEnabled(), visible);
}

void BindDataGridViewScrollBar::PlaceVerticalBar(bool visible) { PlaceOverGrid(false, visible); }

// The origin depends on the bar's parent: inside the grid it is (0, 0), beside it the grid's
// location, such as (20, 30). A bar with another parent is not laid out.
void BindDataGridViewScrollBar::PlaceOverGrid(bool leaveCorner, bool visible) {
    Control* grid = Grid();
    Control* bar = Bar();
    if (!fixedLocation_ || !grid || !bar) return;
    if (bar->GetParent() == grid)
        LayBarAlongHost({0, 0}, leaveCorner, visible);
    else if (bar->GetParent() == grid->GetParent())
        LayBarAlongHost(grid->GetLocation(), leaveCorner, visible);
}

void BindDataGridViewScrollBar::OnHostMouseWheel(MouseEventArgs&) {
    inMouseWheel_ = true;
    struct Lower {
        // The destructor lowers the flag even if the refresh throws; otherwise later scrolling of
        // a vertical bar would be ignored.
        bool& flag;
        ~Lower() { flag = false; }
    } lower{inMouseWheel_};
    if (ScrollOrientation_ == ScrollOrientation::VerticalScroll) RefreshBar();
}

void BindDataGridViewScrollBar::OnBarScroll(ScrollEventArgs&) {
    // Works from the bar's current values, not the event's.
    DataGridView* grid = Grid();
    IBindableScrollBar* bar = BindableBar();
    // A binder's write coming back (this binder's refresh included).
    if (!grid || !bar || bar->IsBinderWriting()) return;
    try {
        if (ScrollOrientation_ == ScrollOrientation::VerticalScroll) {
            // Either guard means that the grid is the source of the change, so scrolling it from
            // here would feed its own position back to it.
            if (inMouseWheel_ || updateDepth_ > 0) return;
            ReadBarValues();
            ScrollGridTo(barMetrics_.Value);
        } else {
            if (updateDepth_ > 0) return;
            ReadBarValues();
            grid->SetHorizontalScrollingOffset(barMetrics_.Value);
        }
    } catch (...) {
        // A bar value the grid refuses changes nothing.
        DroppedException::Report("BindDataGridViewScrollBar::OnBarScroll");
    }
}

// Takes a row number vertically and a pixel offset horizontally, where -15 becomes 0. Unlike in
// OnBarScroll, an exception from the grid reaches the caller.
void BindDataGridViewScrollBar::SetValue(int value) {
    DataGridView* grid = Grid();
    if (!grid) return;
    if (ScrollOrientation_ == ScrollOrientation::VerticalScroll)
        ScrollGridTo(value);
    else
        grid->SetHorizontalScrollingOffset(std::max(0, value));
}

void BindDataGridViewScrollBar::ScrollGridTo(int v) {
    DataGridView* grid = Grid();
    const int n = grid ? grid->GetRowCount() : 0;
    // Must come before the clamp, whose upper bound would otherwise be -1, below its lower bound.
    if (n == 0) return;
    // Bar value v stands for row v; the row count (the bar's maximum) for
    // the last row, and a value before the first row for row 0.
    int t = std::clamp(v, 0, n - 1);
    // A hidden row cannot be the first displayed one. With rows 3 and 4 hidden, a value of 4 leads
    // to row 2; with rows 0 to 4 hidden, the search gives -1 and the grid stays put.
    if (!grid->Rows()[t].GetVisible()) {
        // The nearest visible row above; none: no scrolling.
        t = grid->Rows().GetPreviousRow(t, DataGridViewElementStates::Visible);
        if (t < 0) return;
    }
    grid->SetFirstDisplayedScrollingRowIndex(t);
}

}  // namespace Orva::Qiv::WinForms::Helpers
