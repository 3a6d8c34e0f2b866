#pragma once
// The platform's list box: a column of text items, one row of ItemHeight
// each, with a selection (SelectionMode None, One, MultiSimple or
// MultiExtended), mouse and keyboard selection (arrows, Page Up/Down,
// Home/End; Shift and Control extend the selection in MultiExtended), and
// items painted as text rows with the selection highlight, or by the
// application through DrawItem (DrawMode OwnerDrawFixed/OwnerDrawVariable).
//
// Scrolling follows the platform's list box. The vertical SCROLLINFO counts
// rows (range 0 .. Items.Count - 1, page = the whole rows that fit, position
// = TopIndex); the horizontal one, kept while HorizontalScrollbar is on,
// counts pixels (range 0 .. the widest item - 1, page = client width,
// position = the horizontal offset). Each bar is shown (WS_VSCROLL /
// WS_HSCROLL) exactly while its content overflows, and drawn in the
// control's edge, where the mouse drives it. WM_VSCROLL and WM_HSCROLL take
// every SB_ command; the wheel scrolls three rows a notch first and is then
// raised as MouseWheel (marked handled when it scrolled), so a MouseWheel
// handler sees the new TopIndex.
//
// IntegralHeight (on by default) shortens the control to whole rows when
// its height is set, as the platform's list box does.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/BorderStyle.h"
#include "platform/forms/CheckState.h"
#include "platform/forms/Control.h"
#include "platform/forms/Detail/RowScroll.h"
#include "platform/forms/DrawItemEventArgs.h"
#include "platform/forms/DrawMode.h"
#include "platform/forms/SelectionMode.h"

namespace System::Windows::Forms {

class ListBox : public Control {
    ORVA_OBJECT(ListBox, Control, "System.Windows.Forms.ListBox")

public:
    // The items, in display order. Indices outside 0 .. Count - 1 throw
    // ArgumentOutOfRangeException.
    class ObjectCollection {
    public:
        explicit ObjectCollection(ListBox& owner) : owner_(owner) {}
        ObjectCollection(const ObjectCollection&) = delete;
        ObjectCollection& operator=(const ObjectCollection&) = delete;

        // Adds at the end and returns the new item's index.
        int Add(const std::string& item);
        void AddRange(const std::vector<std::string>& items);
        void Insert(int index, const std::string& item);
        // Removes the first item equal to `item` (nothing when none is).
        void Remove(const std::string& item);
        void RemoveAt(int index);
        void Clear();
        int Count() const { return static_cast<int>(owner_.entries_.size()); }
        int GetCount() const { return Count(); }
        const std::string& operator[](int index) const;
        // Replaces an item in place (selection and check state stay).
        void SetItem(int index, const std::string& item);
        int IndexOf(const std::string& item) const;
        bool Contains(const std::string& item) const { return IndexOf(item) >= 0; }

    private:
        ListBox& owner_;
    };

    ListBox();
    ~ListBox() override;

    ObjectCollection& GetItems() { return Items_; }
    const ObjectCollection& GetItems() const { return Items_; }
    ObjectCollection& Items() { return Items_; }

    // Height of a row in pixels; 1 .. 255 else ArgumentOutOfRangeException.
    // Without a value of its own: the font's height plus one.
    int GetItemHeight() const;
    void SetItemHeight(int value);
    // The first row shown; set clamps into 0 .. the last full page.
    int GetTopIndex() const { return scroll_.Top(); }
    void SetTopIndex(int value);
    // The first selected item (-1 for none). Set selects that item alone
    // (-1 clears); an index outside -1 .. Count - 1 throws
    // ArgumentOutOfRangeException; in SelectionMode None it throws
    // ArgumentException "Cannot call this method when SelectionMode is
    // SelectionMode.NONE.".
    int GetSelectedIndex() const;
    void SetSelectedIndex(int value);
    // The selected items' indices in ascending order.
    std::vector<int> GetSelectedIndices() const;
    // The selected item's text ("" for none).
    std::string GetSelectedItem() const;
    bool GetSelected(int index) const;
    void SetSelected(int index, bool value);
    void ClearSelected();
    SelectionMode GetSelectionMode() const { return SelectionMode_; }
    virtual void SetSelectionMode(SelectionMode value);
    // The item with the keyboard focus (the caret row), -1 for none.
    int GetFocusedIndex() const { return focusIndex_; }

    bool GetHorizontalScrollbar() const { return HorizontalScrollbar_; }
    void SetHorizontalScrollbar(bool value);
    // The horizontal scroll offset in pixels.
    int GetHorizontalOffset() const { return scroll_.Offset(); }
    bool GetIntegralHeight() const { return IntegralHeight_; }
    void SetIntegralHeight(bool value);
    BorderStyle GetBorderStyle() const { return BorderStyle_; }
    void SetBorderStyle(BorderStyle value);
    DrawMode GetDrawMode() const { return DrawMode_; }
    void SetDrawMode(DrawMode value);

    // The row under a client point (-1 below the last item).
    int IndexFromPoint(System::Drawing::Point p) const;
    int IndexFromPoint(int x, int y) const { return IndexFromPoint(System::Drawing::Point(x, y)); }
    // An item's row in client coordinates (it may lie outside the client area).
    System::Drawing::Rectangle GetItemRectangle(int index) const;
    // The whole rows that fit (at least 1).
    int GetVisibleRowCount() const;

    // Changes between the two make one re-measure and one repaint.
    void BeginUpdate();
    void EndUpdate();

    // Without a colour of its own: Window.
    System::Drawing::Color GetBackColor() const override;

    static constexpr int DefaultWidth = 120;
    static constexpr int DefaultHeight = 96;

    EventHandler SelectedIndexChanged;
    DrawItemEventHandler DrawItem;

protected:
    // The border and the native bars' style bits.
    CreateParams GetCreateParams() const override;
    void OnPaint(PaintEventArgs& e) override;
    void OnMouseDown(MouseEventArgs& e) override;
    void OnMouseWheel(MouseEventArgs& e) override;
    void OnKeyDown(KeyEventArgs& e) override;
    bool IsInputKey(Keys keyData) override;
    void OnGotFocus(EventArgs& e) override;
    void OnLostFocus(EventArgs& e) override;
    void OnResize(EventArgs& e) override;
    void OnFontChanged(EventArgs& e) override;
    void OnHandleCreated(EventArgs& e) override;
    void SetBoundsCore(int x, int y, int width, int height, BoundsSpecified specified) override;
    void WmVScroll(Message& m) override;
    void WmHScroll(Message& m) override;

    virtual void OnSelectedIndexChanged(EventArgs& e);
    virtual void OnDrawItem(DrawItemEventArgs& e);
    // Paints one row of the normal look (text, highlight, focus frame).
    virtual void PaintItem(System::Drawing::Graphics& g, int index, System::Drawing::Rectangle bounds,
                           DrawItemState state);
    // Where an item's text starts in its row (the checked list draws its box first).
    virtual int TextIndent() const { return 2; }
    // A click on an item's row at `p` (client coordinates) after the selection moved.
    virtual void OnItemClicked(int index, System::Drawing::Point p, bool wasSelected) {}
    // The check state stored with each item (for the checked list box).
    CheckState GetEntryCheck(int index) const;
    void SetEntryCheck(int index, CheckState value);
    // After items were added, removed or replaced, or their layout changed.
    void ItemsChanged();
    // Moves the caret to `index` and selects as a user action with these modifiers.
    void SelectByUser(int index, bool shift, bool control);
    // Scrolls so that the item's row is wholly shown.
    void EnsureVisible(int index);

private:
    struct Entry {
        std::string text;
        bool selected = false;
        CheckState check = CheckState::Unchecked;
        int width = -1;  // measured text width, -1 until measured
    };

    int ItemWidth(Entry& e) const;
    int HorizontalExtent();
    Detail::RowScroll::Callbacks ScrollCallbacks();
    void InsertEntry(int index, const std::string& text);
    void RemoveEntry(int index);
    void CheckIndex(int index, const char* name) const;
    bool SetSelectedCore(int index, bool value);
    void RaiseSelectionChanged();
    int ApplyIntegralHeight(int height) const;

    friend class ObjectCollection;

    ObjectCollection Items_{*this};
    std::vector<Entry> entries_;
    int ItemHeight_ = -1;
    SelectionMode SelectionMode_ = SelectionMode::One;
    bool HorizontalScrollbar_ = false;
    bool IntegralHeight_ = true;
    BorderStyle BorderStyle_ = BorderStyle::Fixed3D;
    DrawMode DrawMode_ = DrawMode::Normal;
    int focusIndex_ = -1;
    int anchorIndex_ = -1;
    int selectedCount_ = 0;
    int widest_ = 0;
    bool widestStale_ = false;
    int updateCount_ = 0;
    Detail::RowScroll scroll_{*this, ScrollCallbacks()};
};

}  // namespace System::Windows::Forms
