#pragma once
// The platform's combo box: a list of items of any type (shown by their
// text, Any::ToString) with one selected item, painted as a box with the
// text and a drop-down arrow. The up and down arrow keys move the selection.
//
// SelectedIndex is -1 (nothing) or an index of Items; another value throws
// ArgumentOutOfRangeException and changes nothing. Removing the selected
// item selects nothing; removing an item before it keeps the same item
// selected. Text is the selected item's text; without a selection it is
// the text last set (except in the DropDownList style, which shows only
// items). Setting Text to an item's text selects that item.
#include <string>
#include <vector>

#include "platform/forms/ComboBoxStyle.h"
#include "platform/forms/Control.h"
#include "platform/system/IList.h"

namespace System::Windows::Forms {

class ComboBox : public Control {
    ORVA_OBJECT(ComboBox, Control, "System.Windows.Forms.ComboBox")

public:
    // The items, in order. Null references are refused
    // (ArgumentNullException); a bad index throws ArgumentOutOfRangeException.
    class ObjectCollection : public System::Object, public System::Collections::IList {
        ORVA_OBJECT(ObjectCollection, System::Object, "System.Windows.Forms.ComboBox+ObjectCollection")

    public:
        explicit ObjectCollection(ComboBox& owner) : owner_(owner) {}
        ObjectCollection(const ObjectCollection&) = delete;
        ObjectCollection& operator=(const ObjectCollection&) = delete;

        // Adds at the end and returns the item's index.
        int Add(System::Any item);
        void AddRange(const std::vector<System::Any>& items);
        void Insert(int index, System::Any item);
        // Removes the first item equal to `item`; nothing when absent.
        void Remove(const System::Any& item);
        void RemoveAt(int index);
        void Clear();
        int Count() const { return static_cast<int>(items_.size()); }
        int GetCount() const { return Count(); }
        const System::Any& operator[](int index) const;
        void SetItem(int index, System::Any item);
        int IndexOf(const System::Any& item) const;
        bool Contains(const System::Any& item) const { return IndexOf(item) >= 0; }
        auto begin() const { return items_.begin(); }
        auto end() const { return items_.end(); }

        // IList, for the editors.
        int GetListCount() const override { return Count(); }
        System::Any GetListItem(int index) const override { return (*this)[index]; }
        void ClearList() override { Clear(); }
        void AddListItem(const System::Any& item) override { Add(item); }

        // The items' texts, one per line.
        std::string ToString() const override;

    private:
        void CheckIndex(int index, const char* paramName) const;
        static void CheckItem(const System::Any& item);

        ComboBox& owner_;
        std::vector<System::Any> items_;
    };

    ComboBox();
    ~ComboBox() override;

    static constexpr System::Drawing::Size DefaultSize{121, 21};

    ObjectCollection& GetItems() { return Items_; }
    const ObjectCollection& GetItems() const { return Items_; }

    virtual int GetSelectedIndex() const { return SelectedIndex_; }
    virtual void SetSelectedIndex(int value);
    // The selected item, or an empty Any.
    System::Any GetSelectedItem() const;
    // Selects the first item equal to value; an item not in the list changes
    // nothing, an empty value selects nothing.
    void SetSelectedItem(const System::Any& value);
    ComboBoxStyle GetDropDownStyle() const { return DropDownStyle_; }
    // A value outside the enumeration throws ArgumentOutOfRangeException.
    void SetDropDownStyle(ComboBoxStyle value);

    void SetText(const std::string& value) override;

    // The text of an item as the box shows it.
    static std::string GetItemText(const System::Any& item) { return item.ToString(); }

    EventHandler SelectedIndexChanged;
    EventHandler DropDownStyleChanged;

protected:
    virtual void OnSelectedIndexChanged(EventArgs& e);
    virtual void OnDropDownStyleChanged(EventArgs& e);
    // The items changed (an item added, removed or replaced).
    virtual void OnItemsChanged();
    void OnPaint(PaintEventArgs& e) override;
    void OnKeyDown(KeyEventArgs& e) override;
    bool IsInputKey(Keys keyData) override;
    // The drop-down arrow's area at the right.
    System::Drawing::Rectangle GetButtonRectangle() const;

private:
    friend class ObjectCollection;
    void ItemInserted(int index);
    void ItemRemoved(int index);
    void ItemsCleared();
    // Stores the index, shows the selected item's text (none: an empty
    // text) and raises SelectedIndexChanged when the index changed.
    void ChangeSelection(int index);

    ObjectCollection Items_;
    int SelectedIndex_ = -1;
    ComboBoxStyle DropDownStyle_ = ComboBoxStyle::DropDown;
};

}  // namespace System::Windows::Forms
