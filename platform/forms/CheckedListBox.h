#pragma once
// A list box whose items each carry a check box (CheckState Unchecked,
// Checked or Indeterminate), painted before the item's text. A click on an
// item's box, a click on the already selected item, or any click while
// CheckOnClick is on toggles it between checked and unchecked; so does
// Space on the focused item. ItemCheck is raised before each change and may
// change the new state. The check state travels with its item when items
// are inserted or removed. Scrolling, selection and the native bars are the
// list box's (SelectionMode is One or None).
#include <vector>

#include "platform/forms/ItemCheckEventArgs.h"
#include "platform/forms/ListBox.h"

namespace System::Windows::Forms {

class CheckedListBox : public ListBox {
    ORVA_OBJECT(CheckedListBox, ListBox, "System.Windows.Forms.CheckedListBox")

public:
    CheckedListBox();
    ~CheckedListBox() override;

    // Adds an item with its check state and returns its index.
    int AddItem(const std::string& item, bool isChecked);
    bool GetItemChecked(int index) const { return GetItemCheckState(index) != CheckState::Unchecked; }
    void SetItemChecked(int index, bool value);
    CheckState GetItemCheckState(int index) const { return GetEntryCheck(index); }
    // Raises ItemCheck first; a state outside the enumeration throws
    // ArgumentOutOfRangeException.
    void SetItemCheckState(int index, CheckState value);
    // The items checked or indeterminate, ascending.
    std::vector<int> GetCheckedIndices() const;
    bool GetCheckOnClick() const { return CheckOnClick_; }
    void SetCheckOnClick(bool value) { CheckOnClick_ = value; }
    // MultiSimple and MultiExtended throw ArgumentException "Multi selection
    // not supported on CheckedListBox.".
    void SetSelectionMode(SelectionMode value) override;

    static constexpr int CheckBoxSize = 13;

    ItemCheckEventHandler ItemCheck;

protected:
    virtual void OnItemCheck(ItemCheckEventArgs& e);
    int TextIndent() const override { return CheckBoxSize + 5; }
    void PaintItem(System::Drawing::Graphics& g, int index, System::Drawing::Rectangle bounds,
                   DrawItemState state) override;
    void OnItemClicked(int index, System::Drawing::Point p, bool wasSelected) override;
    void OnKeyPress(KeyPressEventArgs& e) override;

private:
    System::Drawing::Rectangle CheckBoxBounds(System::Drawing::Rectangle row) const;
    void Toggle(int index);

    bool CheckOnClick_ = false;
};

}  // namespace System::Windows::Forms
