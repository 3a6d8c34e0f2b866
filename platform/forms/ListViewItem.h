#pragma once
// One item of a list view: its text (the first cell of the Details view),
// further cells (SubItems, one per later column), and its selection and
// focus. The list view owns the items of its Items; an item belongs to one
// list at a time.
#include <string>
#include <vector>

#include "platform/drawing/Color.h"
#include "platform/drawing/Rectangle.h"
#include "platform/system/Any.h"
#include "platform/system/Object.h"

namespace System::Windows::Forms {

class ListView;

class ListViewItem : public System::Object {
    ORVA_OBJECT(ListViewItem, System::Object, "System.Windows.Forms.ListViewItem")

public:
    // One cell of the item; the item's own text is sub-item 0.
    class ListViewSubItem {
    public:
        ListViewSubItem() = default;
        explicit ListViewSubItem(std::string text) : Text_(std::move(text)) {}
        const std::string& GetText() const { return Text_; }
        void SetText(const std::string& value);
        // Empty: the item's colour.
        System::Drawing::Color GetForeColor() const { return ForeColor_; }
        void SetForeColor(System::Drawing::Color value);

    private:
        friend class ListViewItem;
        std::string Text_;
        System::Drawing::Color ForeColor_;
        ListViewItem* owner_ = nullptr;
    };

    // The cells, the item's own text first (so Count is at least 1). A bad
    // index throws ArgumentOutOfRangeException; the references it hands out
    // stay valid until the collection changes.
    class ListViewSubItemCollection {
    public:
        explicit ListViewSubItemCollection(ListViewItem& owner) : owner_(owner) {}
        ListViewSubItemCollection(const ListViewSubItemCollection&) = delete;
        ListViewSubItemCollection& operator=(const ListViewSubItemCollection&) = delete;

        ListViewSubItem& Add(const std::string& text);
        void AddRange(const std::vector<std::string>& texts);
        int Count() const { return static_cast<int>(owner_.cells_.size()); }
        int GetCount() const { return Count(); }
        ListViewSubItem& operator[](int index);
        const ListViewSubItem& operator[](int index) const;
        // Removes a later cell (index 0, the item's text, stays).
        void RemoveAt(int index);
        // Keeps only the item's text.
        void Clear();

    private:
        ListViewItem& owner_;
    };

    ListViewItem();
    explicit ListViewItem(const std::string& text);
    // The item's text and its later cells, in column order.
    explicit ListViewItem(const std::vector<std::string>& items);
    ~ListViewItem() override;
    ListViewItem(const ListViewItem&) = delete;
    ListViewItem& operator=(const ListViewItem&) = delete;

    const std::string& GetText() const { return cells_.front().Text_; }
    void SetText(const std::string& value);
    ListViewSubItemCollection& GetSubItems() { return SubItems_; }
    const ListViewSubItemCollection& GetSubItems() const { return SubItems_; }

    bool GetSelected() const { return Selected_; }
    // In a list: selects the item (with MultiSelect off, alone).
    void SetSelected(bool value);
    bool GetFocused() const { return Focused_; }
    void SetFocused(bool value);
    // Its place in its list, or -1.
    int GetIndex() const { return owner_ ? index_ : -1; }
    ListView* GetListView() const { return owner_; }
    // Its rectangle in the list's client area (empty outside a list).
    System::Drawing::Rectangle GetBounds() const;
    void EnsureVisible();

    // Empty: the list's colour.
    System::Drawing::Color GetForeColor() const { return ForeColor_; }
    void SetForeColor(System::Drawing::Color value);
    System::Drawing::Color GetBackColor() const { return BackColor_; }
    void SetBackColor(System::Drawing::Color value);
    int GetImageIndex() const { return ImageIndex_; }
    void SetImageIndex(int value);
    const System::Any& GetTag() const { return Tag_; }
    void SetTag(System::Any value) { Tag_ = std::move(value); }

    // "ListViewItem: {text}".
    std::string ToString() const override;

private:
    friend class ListView;
    friend class ListViewSubItem;
    void Changed();

    std::vector<ListViewSubItem> cells_;
    ListViewSubItemCollection SubItems_{*this};
    bool Selected_ = false;
    bool Focused_ = false;
    System::Drawing::Color ForeColor_;
    System::Drawing::Color BackColor_;
    int ImageIndex_ = -1;
    System::Any Tag_;
    ListView* owner_ = nullptr;
    int index_ = -1;
};

}  // namespace System::Windows::Forms
