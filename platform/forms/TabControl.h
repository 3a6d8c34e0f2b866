#pragma once
// The platform's tab control: a row of tabs along one side (Alignment) and
// the pages (TabPages, each a TabPage child) in the rest of the control, of
// which only the selected one is shown, filling the display rectangle.
//
// Tabs. Each tab is ItemSize.Height across the strip (0: the caption's
// font height, or the image height when larger, plus 3 pixels each side)
// and, along the strip, ItemSize.Width long in the Fixed size mode or as
// long as its image and caption need (6 pixels each side) in the others.
// The first tab starts 2 pixels in from the control's edge and the tabs lie
// 2 pixels in from the outer edge, so the strip is ItemSize.Height + 2
// deep. ItemSize.Width runs along the strip in every alignment: with the
// tabs on the left or the right, a tab's rectangle is ItemSize.Height wide
// and ItemSize.Width high. The display rectangle is the rest of the control
// less 4 pixels on every side. With RightToLeft Yes and RightToLeftLayout
// on, the whole layout is mirrored left to right.
//
// Selection. Adding the first page selects it; removing the selected page
// selects the page that takes its index (the last page when it was the
// last). Other changes, from the application (SelectedIndex, SelectedTab,
// SelectTab) or from the user (a click on a tab, Ctrl+Tab and Ctrl+Shift+Tab,
// Ctrl+PageDown and Ctrl+PageUp from anywhere inside the control, the arrow
// keys, Home and End while the control has the focus), raise Deselecting
// for the old page and Selecting for the new one, each of which may cancel
// the change; then Deselected, Selected and SelectedIndexChanged. The keys
// wrap round at either end.
//
// Painting. Without the UserPaint style (the default) the control paints
// its own plain look: the tabs with image and caption and the page frame,
// the selected tab in its page's colour joined to the frame (Appearance
// Buttons and FlatButtons: separate buttons, the selected one pressed, and
// no frame). With
// DrawMode OwnerDrawFixed it draws each tab's frame and raises DrawItem for
// the contents. A derived class that sets UserPaint paints everything in
// OnPaint itself; GetTabRect and the display rectangle stay the control's.
#include <memory>
#include <string>
#include <vector>

#include "platform/drawing/Rectangle.h"
#include "platform/drawing/Size.h"
#include "platform/forms/Control.h"
#include "platform/forms/DrawItemEventArgs.h"
#include "platform/forms/TabAlignment.h"
#include "platform/forms/TabAppearance.h"
#include "platform/forms/TabControlCancelEventArgs.h"
#include "platform/forms/TabControlEventArgs.h"
#include "platform/forms/TabDrawMode.h"
#include "platform/forms/TabPage.h"
#include "platform/forms/TabSizeMode.h"
#include "platform/system/WeakRef.h"

namespace System::Windows::Forms {

class ImageList;

class TabControl : public Control {
    ORVA_OBJECT(TabControl, Control, "System.Windows.Forms.TabControl")

public:
    // The pages in tab order. They are children of the control (Controls()
    // holds them too; a TabPage added there joins the end of the tabs). A
    // bad index throws ArgumentOutOfRangeException; a null page
    // ArgumentNullException.
    class TabPageCollection {
    public:
        explicit TabPageCollection(TabControl& owner) : owner_(owner) {}
        TabPageCollection(const TabPageCollection&) = delete;
        TabPageCollection& operator=(const TabPageCollection&) = delete;

        TabPage* Add(std::unique_ptr<TabPage> page);
        // A new page with the caption (and the key as its Name).
        TabPage* Add(const std::string& text);
        TabPage* Add(const std::string& key, const std::string& text);
        // index 0 .. Count.
        TabPage* Insert(int index, std::unique_ptr<TabPage> page);
        TabPage* Insert(int index, const std::string& text);
        // Takes the page out and hands it back (null when it is not a page here).
        std::unique_ptr<TabPage> Remove(TabPage* page);
        std::unique_ptr<TabPage> RemoveAt(int index);
        // Disposes every page.
        void Clear();

        int Count() const { return static_cast<int>(owner_.pages_.size()); }
        int GetCount() const { return Count(); }
        TabPage* operator[](int index) const;
        // The first page of that Name (case-insensitive), or null.
        TabPage* operator[](const std::string& key) const;
        int IndexOf(const TabPage* page) const;
        int IndexOfKey(const std::string& key) const;
        bool Contains(const TabPage* page) const { return IndexOf(page) >= 0; }
        bool ContainsKey(const std::string& key) const { return IndexOfKey(key) >= 0; }
        auto begin() const { return owner_.pages_.begin(); }
        auto end() const { return owner_.pages_.end(); }

    private:
        TabControl& owner_;
    };

    TabControl();
    ~TabControl() override;

    static constexpr System::Drawing::Size DefaultSize{200, 100};

    TabPageCollection& GetTabPages() { return TabPages_; }
    const TabPageCollection& GetTabPages() const { return TabPages_; }
    int GetTabCount() const { return TabPages_.Count(); }
    // Tabs lie in one row.
    int GetRowCount() const { return GetTabCount() > 0 ? 1 : 0; }

    // -1 selects nothing; below -1 or not below the page count throws
    // ArgumentOutOfRangeException. A change may be cancelled (see above).
    int GetSelectedIndex() const { return SelectedIndex_; }
    void SetSelectedIndex(int value);
    TabPage* GetSelectedTab() const;
    // A page of this control; another page throws ArgumentException, null
    // selects nothing.
    void SetSelectedTab(TabPage* page);
    void SelectTab(int index);
    void SelectTab(TabPage* page);
    // By the page's Name; an unknown name throws ArgumentException.
    void SelectTab(const std::string& tabPageName);

    // (0, 0) until set: each tab then measures its caption. Reading it gives
    // the set value, else the size of the first tab (along, across).
    virtual System::Drawing::Size GetItemSize() const;
    // A negative side throws ArgumentOutOfRangeException.
    virtual void SetItemSize(System::Drawing::Size value);
    TabSizeMode GetSizeMode() const { return SizeMode_; }
    virtual void SetSizeMode(TabSizeMode value);
    TabAlignment GetAlignment() const { return Alignment_; }
    virtual void SetAlignment(TabAlignment value);
    TabAppearance GetAppearance() const { return Appearance_; }
    virtual void SetAppearance(TabAppearance value);
    TabDrawMode GetDrawMode() const { return DrawMode_; }
    virtual void SetDrawMode(TabDrawMode value);
    // Held weakly: a destroyed or disposed list shows no images.
    ImageList* GetImageList() const;
    void SetImageList(ImageList* value);
    bool GetRightToLeftLayout() const { return RightToLeftLayout_; }
    virtual void SetRightToLeftLayout(bool value);

    // The rectangle of a tab in client coordinates; a bad index throws
    // ArgumentOutOfRangeException.
    System::Drawing::Rectangle GetTabRect(int index) const;
    // The area the selected page fills.
    System::Drawing::Rectangle GetDisplayRectangle() const override;
    // The index of the tab under a client point, or -1.
    int TabIndexAt(System::Drawing::Point p) const;

    TabControlCancelEventHandler Deselecting;
    TabControlEventHandler Deselected;
    TabControlCancelEventHandler Selecting;
    TabControlEventHandler Selected;
    EventHandler SelectedIndexChanged;
    DrawItemEventHandler DrawItem;
    EventHandler RightToLeftLayoutChanged;

protected:
    virtual void OnDeselecting(TabControlCancelEventArgs& e);
    virtual void OnDeselected(TabControlEventArgs& e);
    virtual void OnSelecting(TabControlCancelEventArgs& e);
    virtual void OnSelected(TabControlEventArgs& e);
    virtual void OnSelectedIndexChanged(EventArgs& e);
    virtual void OnDrawItem(DrawItemEventArgs& e);
    virtual void OnRightToLeftLayoutChanged(EventArgs& e);

    // The plain look: strip, tabs and page frame, drawn over the background
    // while the UserPaint style is off.
    virtual void PaintTabs(System::Drawing::Graphics& g);
    // The image a page's tab shows: the ImageList's image at the page's
    // ImageIndex when that index is in the list, else the one under its
    // ImageKey; null without a list or a match.
    std::shared_ptr<System::Drawing::Image> PageImage(const TabPage& page) const;
    // Throws what SetItemSize throws for this size (a negative side).
    static void CheckItemSize(System::Drawing::Size value);

    void OnPaintBackground(PaintEventArgs& e) override;
    void LayoutChildren() override;
    void OnControlAdded(ControlEventArgs& e) override;
    void OnControlRemoved(ControlEventArgs& e) override;
    void OnFontChanged(EventArgs& e) override;
    void OnRightToLeftChanged(EventArgs& e) override;
    void OnMouseDown(MouseEventArgs& e) override;
    void OnKeyDown(KeyEventArgs& e) override;
    bool IsInputKey(Keys keyData) override;
    bool ProcessCmdKey(Message& msg, Keys keyData) override;
    void OnGotFocus(EventArgs& e) override;
    void OnLostFocus(EventArgs& e) override;

private:
    friend class TabPageCollection;
    friend class TabPage;

    // A page's caption or image changed.
    void OnPageChanged(TabPage& page);
    // Runs the cancellable change to index; false when it was cancelled.
    bool ChangeSelection(int index);
    // Stores the index, shows only its page and raises SelectedIndexChanged
    // (no cancellable events: pages coming and going).
    void ApplySelection(int index, bool raise);
    // The tab to select for a key, or -1.
    int KeyTarget(Keys keyData) const;
    void UpdateTabs();
    bool IsMirrored() const;
    bool IsVertical() const { return Alignment_ == TabAlignment::Left || Alignment_ == TabAlignment::Right; }
    // The strip's depth and the tab extents along it.
    int TabThickness() const;
    int TabLength(int index) const;
    System::Drawing::Rectangle PageFrame() const;
    System::Drawing::Rectangle Mirror(System::Drawing::Rectangle r) const;
    void PaintTab(System::Drawing::Graphics& g, int index);

    TabPageCollection TabPages_{*this};
    std::vector<TabPage*> pages_;
    std::vector<System::Drawing::Rectangle> tabRects_;  // unmirrored
    int pendingInsert_ = -1;
    int SelectedIndex_ = -1;
    System::Drawing::Size ItemSize_;
    TabSizeMode SizeMode_ = TabSizeMode::Normal;
    TabAlignment Alignment_ = TabAlignment::Top;
    TabDrawMode DrawMode_ = TabDrawMode::Normal;
    TabAppearance Appearance_ = TabAppearance::Normal;
    System::WeakRef<ImageList> ImageList_;
    System::ScopedConnection imageListHook_;
    bool RightToLeftLayout_ = false;
};

}  // namespace System::Windows::Forms
