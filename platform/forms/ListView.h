#pragma once
// The platform's list view: items with cells, shown in one of five views.
//
// Details: a header row (HeaderStyle) above one row per item, each row
// split into the Columns (a cell per sub-item, clipped to its column). The
// vertical scroll state is kept in items: SCROLLINFO range 0 .. item count
// - 1, page = the whole rows that fit under the header, position = the
// index of TopItem. The horizontal state is in pixels (range 0 .. width of
// all columns - 1, page = client width). The other views lay the items out
// plainly with a box in place of an icon: LargeIcon in 75-pixel cells with
// the text under the box, SmallIcon and Tile in rows of wider cells with
// the text beside it, all row by row and scrolled vertically in pixels;
// List in columns top to bottom, scrolled horizontally in pixels.
//
// A native bar shows (WS_VSCROLL / WS_HSCROLL, also in CreateParams before
// the handle exists) exactly while the content overflows that direction
// (one bar can bring in the other by taking room) and Scrollable is on.
// WM_VSCROLL and WM_HSCROLL with lParam 0 take every SB_ command (the thumb
// messages carry 16 bits, widened to the bar's 32-bit track position when
// the two agree). The wheel scrolls first (Details: the system's wheel
// lines a notch; other views: that many rows of cells or 3 columns in List),
// marks the wheel handled and then raises MouseWheel, so a handler sees the
// new position.
//
// Selection. A click selects the item under the pointer (in Details, only
// its first cell unless FullRowSelect); with MultiSelect, Ctrl+click toggles
// an item and Shift+click selects the range from the last plain click. A
// click on no item clears the selection. The arrow keys, Home, End, Page Up
// and Page Down move the focused item and select it (Shift extends the
// range, Ctrl moves the focus only); Space selects the focused item (Ctrl+
// Space toggles it); Ctrl+A selects all. The focused item is kept in view.
// ItemSelectionChanged reports each item whose state changed and
// SelectedIndexChanged follows once per change. A double click on an item,
// or Enter, raises ItemActivate.
//
// Columns. Dragging a header's right edge (4 pixels either side of it)
// resizes that column; clicking a header raises ColumnClick (with
// HeaderStyle Clickable).
#include <memory>
#include <string>
#include <vector>

#include "platform/drawing/Rectangle.h"
#include "platform/forms/BorderStyle.h"
#include "platform/forms/ColumnClickEventArgs.h"
#include "platform/forms/ColumnHeader.h"
#include "platform/forms/ColumnHeaderStyle.h"
#include "platform/forms/Control.h"
#include "platform/forms/ListViewItem.h"
#include "platform/forms/ListViewItemSelectionChangedEventArgs.h"
#include "platform/forms/View.h"

namespace System::Windows::Forms {

class ListView : public Control {
    ORVA_OBJECT(ListView, Control, "System.Windows.Forms.ListView")

public:
    // The columns of the Details view, in display order. A bad index throws
    // ArgumentOutOfRangeException; a null column ArgumentNullException; a
    // column of another list ArgumentException.
    class ColumnHeaderCollection {
    public:
        explicit ColumnHeaderCollection(ListView& owner) : owner_(owner) {}
        ColumnHeaderCollection(const ColumnHeaderCollection&) = delete;
        ColumnHeaderCollection& operator=(const ColumnHeaderCollection&) = delete;

        ColumnHeader* Add(std::unique_ptr<ColumnHeader> column);
        ColumnHeader* Add(const std::string& text, int width = ColumnHeader::DefaultWidth,
                          HorizontalAlignment textAlign = HorizontalAlignment::Left);
        ColumnHeader* Insert(int index, std::unique_ptr<ColumnHeader> column);
        std::unique_ptr<ColumnHeader> RemoveAt(int index);
        void Clear();
        int Count() const { return static_cast<int>(items_.size()); }
        int GetCount() const { return Count(); }
        ColumnHeader* operator[](int index) const;
        int IndexOf(const ColumnHeader* column) const;

    private:
        friend class ListView;
        ListView& owner_;
        std::vector<std::unique_ptr<ColumnHeader>> items_;
    };

    // The items, in order. A bad index throws ArgumentOutOfRangeException; a
    // null item ArgumentNullException; an item of another list
    // ArgumentException.
    class ListViewItemCollection {
    public:
        explicit ListViewItemCollection(ListView& owner) : owner_(owner) {}
        ListViewItemCollection(const ListViewItemCollection&) = delete;
        ListViewItemCollection& operator=(const ListViewItemCollection&) = delete;

        ListViewItem* Add(std::unique_ptr<ListViewItem> item);
        ListViewItem* Add(const std::string& text);
        void AddRange(std::vector<std::unique_ptr<ListViewItem>> items);
        ListViewItem* Insert(int index, std::unique_ptr<ListViewItem> item);
        // Takes the item out and hands it back (null when it is not here).
        std::unique_ptr<ListViewItem> Remove(ListViewItem* item);
        std::unique_ptr<ListViewItem> RemoveAt(int index);
        void Clear();
        int Count() const { return static_cast<int>(items_.size()); }
        int GetCount() const { return Count(); }
        ListViewItem* operator[](int index) const;
        int IndexOf(const ListViewItem* item) const;
        bool Contains(const ListViewItem* item) const { return IndexOf(item) >= 0; }

    private:
        friend class ListView;
        ListView& owner_;
        std::vector<std::unique_ptr<ListViewItem>> items_;
    };

    ListView();
    ~ListView() override;

    static constexpr System::Drawing::Size DefaultSize{121, 97};

    ColumnHeaderCollection& GetColumns() { return Columns_; }
    const ColumnHeaderCollection& GetColumns() const { return Columns_; }
    ListViewItemCollection& GetItems() { return Items_; }
    const ListViewItemCollection& GetItems() const { return Items_; }
    // Removes every item and column.
    void Clear();

    View GetView() const { return View_; }
    // A value outside the enumeration throws ArgumentOutOfRangeException.
    void SetView(View value);
    bool GetFullRowSelect() const { return FullRowSelect_; }
    void SetFullRowSelect(bool value);
    bool GetGridLines() const { return GridLines_; }
    void SetGridLines(bool value);
    bool GetMultiSelect() const { return MultiSelect_; }
    // Turning it off keeps only the first selected item.
    void SetMultiSelect(bool value);
    bool GetScrollable() const { return Scrollable_; }
    void SetScrollable(bool value);
    BorderStyle GetBorderStyle() const { return BorderStyle_; }
    void SetBorderStyle(BorderStyle value);
    ColumnHeaderStyle GetHeaderStyle() const { return HeaderStyle_; }
    void SetHeaderStyle(ColumnHeaderStyle value);

    // The first item shown (Details and List; null without items). The
    // LargeIcon, SmallIcon and Tile views have none: reading or writing it
    // there throws InvalidOperationException. Writing scrolls the item to
    // the top as far as the scroll range allows; an item of another list
    // throws ArgumentException, null does nothing.
    ListViewItem* GetTopItem() const;
    void SetTopItem(ListViewItem* item);
    ListViewItem* GetFocusedItem() const;
    void SetFocusedItem(ListViewItem* item);
    std::vector<int> GetSelectedIndices() const;
    std::vector<ListViewItem*> GetSelectedItems() const;
    // Scrolls the least that shows the whole item; a bad index throws
    // ArgumentOutOfRangeException.
    void EnsureVisible(int index);
    // The item's rectangle in client coordinates (Details: the whole row);
    // a bad index throws ArgumentOutOfRangeException.
    System::Drawing::Rectangle GetItemRect(int index) const;
    // The item under a client point, or null.
    ListViewItem* GetItemAt(int x, int y) const;

    // Holds layout, scroll state and painting until the last EndUpdate.
    void BeginUpdate();
    void EndUpdate();

    // The Details geometry: one row's height and the header's (0 without
    // headers).
    int GetRowHeight() const;
    int GetHeaderHeight() const;

    // Without a colour of its own: Window.
    System::Drawing::Color GetBackColor() const override;

    EventHandler SelectedIndexChanged;
    ListViewItemSelectionChangedEventHandler ItemSelectionChanged;
    ColumnClickEventHandler ColumnClick;
    EventHandler ItemActivate;

protected:
    virtual void OnSelectedIndexChanged(EventArgs& e);
    virtual void OnItemSelectionChanged(ListViewItemSelectionChangedEventArgs& e);
    virtual void OnColumnClick(ColumnClickEventArgs& e);
    virtual void OnItemActivate(EventArgs& e);

    CreateParams GetCreateParams() const override;
    void OnPaint(PaintEventArgs& e) override;
    void OnHandleCreated(EventArgs& e) override;
    void OnClientSizeChanged(EventArgs& e) override;
    void OnFontChanged(EventArgs& e) override;
    void OnMouseDown(MouseEventArgs& e) override;
    void OnMouseWheel(MouseEventArgs& e) override;
    void OnMouseMove(MouseEventArgs& e) override;
    void OnMouseUp(MouseEventArgs& e) override;
    void OnMouseDoubleClick(MouseEventArgs& e) override;
    void OnKeyDown(KeyEventArgs& e) override;
    bool IsInputKey(Keys keyData) override;
    void OnGotFocus(EventArgs& e) override;
    void OnLostFocus(EventArgs& e) override;
    void WmVScroll(Message& m) override;
    void WmHScroll(Message& m) override;

private:
    friend class ListViewItem;
    friend class ColumnHeader;

    // How the current view places its items.
    struct Cells {
        int width = 0, height = 0;
        int perLine = 1;  // items per row (List: per column)
    };

    // Items, columns or view changed: the scroll state and a repaint.
    void ContentChanged();
    void ItemChanged(ListViewItem& item);
    void ItemSelectedChanged(ListViewItem& item, bool value);
    void ItemFocusedChanged(ListViewItem& item, bool value);
    void Renumber(int from);
    void ItemRemoved(int index, ListViewItem& item);
    int MeasureItemText(const ListViewItem& item) const;

    // Selection changes: set the items' flags, then report them.
    void ChangeSelection(const std::vector<bool>& wanted);
    // Raises ItemSelectionChanged for each item whose flag changed, then
    // SelectedIndexChanged once.
    void ReportSelection(const std::vector<ListViewItem*>& changed);
    void SelectOnly(int index);
    void SelectRange(int from, int to, bool keepOthers);
    void MoveFocus(int index);

    // Layout and scrolling.
    bool IsDetails() const { return View_ == View::Details; }
    Cells MeasureCells(int clientWidth, int clientHeight) const;
    int ColumnsWidth() const;
    int RowsFit(int clientHeight) const;
    // Content extent beyond the client in each direction, for a client size.
    bool OverflowsVertically(int clientWidth, int clientHeight) const;
    bool OverflowsHorizontally(int clientWidth, int clientHeight) const;
    void UpdateScrollState();
    void ApplyNativeScroll();
    int MaxVertical() const;
    int MaxHorizontal() const;
    void ScrollTo(std::int64_t vertical, std::int64_t horizontal);
    void ScrollMessage(Message& m, bool vertical);
    int LineStep(bool vertical) const;
    int PageStep(bool vertical) const;
    // Item rectangles before scrolling is applied (content coordinates).
    System::Drawing::Rectangle ContentRect(int index) const;
    int FirstVisibleIndex() const;
    int KeyTarget(Keys key) const;
    // The column whose right edge lies within reach of header point x, or -1.
    int ColumnEdgeAt(int x) const;

    // Painting (ListViewPaint.cpp).
    void PaintDetails(System::Drawing::Graphics& g);
    void PaintHeader(System::Drawing::Graphics& g);
    void PaintIcons(System::Drawing::Graphics& g);
    void PaintItemBackground(System::Drawing::Graphics& g, const ListViewItem& item,
                             System::Drawing::Rectangle r) const;
    System::Drawing::Color ItemTextColor(const ListViewItem& item) const;

    ColumnHeaderCollection Columns_{*this};
    ListViewItemCollection Items_{*this};
    View View_ = View::LargeIcon;
    bool FullRowSelect_ = false;
    bool GridLines_ = false;
    bool MultiSelect_ = true;
    bool Scrollable_ = true;
    BorderStyle BorderStyle_ = BorderStyle::Fixed3D;
    ColumnHeaderStyle HeaderStyle_ = ColumnHeaderStyle::Clickable;

    int focused_ = -1;
    int anchor_ = -1;
    // Details: the top item's index; other views: pixels.
    int vPos_ = 0;
    int hPos_ = 0;
    bool vBar_ = false;
    bool hBar_ = false;
    Cells cells_;
    // The widest item text of the List view (-1: to be measured).
    mutable int maxTextWidth_ = -1;
    // The column being resized by its header edge, and the pointer's
    // distance from that edge when the drag began.
    int resizing_ = -1;
    int resizeGrip_ = 0;
    int updateCount_ = 0;
    bool updatePending_ = false;
    bool updatingScroll_ = false;
};

}  // namespace System::Windows::Forms
