/*
 * Adds a check state to each list box item, with its toggling, events and painting. The states are
 * kept in the list box's entries and reached through GetEntryCheck and SetEntryCheck. Mouse clicks
 * and the space bar go through Toggle, and it, AddItem and SetItemChecked lead to
 * SetItemCheckState, which raises ItemCheck before storing anything. CheckBoxBounds serves both
 * painting and hit-testing, so the two must keep passing it matching row rectangles.
 */
#include "platform/forms/CheckedListBox.h"

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/forms/Detail/EnumArgument.h"
#include "platform/system/Exception.h"
#include "platform/system/WeakRef.h"

namespace System::Windows::Forms {

using System::Drawing::Color;
using System::Drawing::KnownColor;
using System::Drawing::Point;
using System::Drawing::Rectangle;

ORVA_REGISTER_TYPE(CheckedListBox) {
    t.DefaultEvent("ItemCheck");
    t.Property("CheckOnClick", &CheckedListBox::GetCheckOnClick, &CheckedListBox::SetCheckOnClick)
        .Category("Behavior")
        .DefaultValue(false);
    t.Event("ItemCheck", "Behavior");
}

CheckedListBox::CheckedListBox() = default;

CheckedListBox::~CheckedListBox() = default;

// The item goes in first and is checked afterwards, so adding a checked item raises ItemCheck
// while the item is already in the list. A handler may keep it unchecked; the index is returned
// either way.
int CheckedListBox::AddItem(const std::string& item, bool isChecked) {
    const int index = Items().Add(item);
    if (isChecked) SetItemChecked(index, true);
    return index;
}

void CheckedListBox::SetSelectionMode(SelectionMode value) {
    // Values outside the enumeration are rejected first, so the multi-selection error is raised
    // only for real modes.
    Detail::CheckEnumArgument(value, SelectionMode::None, SelectionMode::MultiExtended, "value", "SelectionMode");
    if (value == SelectionMode::MultiSimple || value == SelectionMode::MultiExtended)
        throw System::ArgumentException("Multi selection not supported on CheckedListBox.");
    ListBox::SetSelectionMode(value);
}

void CheckedListBox::SetItemChecked(int index, bool value) {
    SetItemCheckState(index, value ? CheckState::Checked : CheckState::Unchecked);
}

// Setting the current state raises no event. Otherwise the handler sees the old and the proposed
// state, and the state it leaves in e is the one stored.
void CheckedListBox::SetItemCheckState(int index, CheckState value) {
    Detail::CheckEnumArgument(value, CheckState::Unchecked, CheckState::Indeterminate, "value", "CheckState");
    const CheckState current = GetEntryCheck(index);
    if (value == current) return;
    ItemCheckEventArgs e(index, value, current);
    // A handler may destroy the control or remove items. The weak reference is tested before any
    // member is touched, then disposal, then whether the index still exists.
    System::WeakRef<CheckedListBox> self(this);
    OnItemCheck(e);
    if (!self.Get() || IsDisposed() || index >= GetItems().Count()) return;
    SetEntryCheck(index, e.GetNewValue());
}

std::vector<int> CheckedListBox::GetCheckedIndices() const {
    std::vector<int> out;
    for (int i = 0; i < GetItems().Count(); ++i)
        if (GetEntryCheck(i) != CheckState::Unchecked) out.push_back(i);
    return out;
}

void CheckedListBox::OnItemCheck(ItemCheckEventArgs& e) { RaiseEvent(ItemCheck, e); }

// Indeterminate counts as checked here, so it toggles to Unchecked; toggling never produces
// Indeterminate.
void CheckedListBox::Toggle(int index) {
    SetItemCheckState(index, GetEntryCheck(index) == CheckState::Unchecked ? CheckState::Checked : CheckState::Unchecked);
}

// Two pixels in from the row's left and centred: in a row 17 high the box starts (17 - 13) / 2 = 2
// below the top.
Rectangle CheckedListBox::CheckBoxBounds(Rectangle row) const {
    return Rectangle(row.X + 2, row.Y + (row.Height - CheckBoxSize) / 2, CheckBoxSize, CheckBoxSize);
}

void CheckedListBox::OnItemClicked(int index, Point p, bool wasSelected) {
    const Rectangle row = GetItemRectangle(index);
    // Takes the horizontal scroll offset off the row's x, so that the box is tested at its
    // scrolled position.
    const Rectangle box = CheckBoxBounds(Rectangle(row.X - GetHorizontalOffset(), row.Y, row.Width, row.Height));
    // A first click on an item's text only selects it; a click on the box toggles at once, whether
    // or not the item was selected.
    if (CheckOnClick_ || wasSelected || box.Contains(p)) Toggle(index);
}

void CheckedListBox::OnKeyPress(KeyPressEventArgs& e) {
    // The base sees the key first, and a key it has handled does not toggle.
    ListBox::OnKeyPress(e);
    if (e.GetHandled() || e.GetKeyChar() != U' ') return;
    const int index = GetFocusedIndex();
    // Covers an empty list and the case of no focused item, where the index is out of range.
    if (index < 0 || index >= GetItems().Count()) return;
    Toggle(index);
    e.SetHandled(true);
}

void CheckedListBox::PaintItem(System::Drawing::Graphics& g, int index, Rectangle bounds, DrawItemState state) {
    // The base paints the row first, so the box is not covered by it. TextIndent is 13 + 5 = 18
    // and the box ends at 2 + 13 = 15, which leaves 3 pixels before the text.
    ListBox::PaintItem(g, index, bounds, state);
    const Rectangle box = CheckBoxBounds(bounds);
    System::Drawing::SolidBrush face(Color::FromKnownColor(GetEnabled() ? KnownColor::Window : KnownColor::Control));
    g.FillRectangle(face, box);
    System::Drawing::Pen frame(Color::FromKnownColor(KnownColor::ControlDark));
    g.DrawRectangle(frame, Rectangle(box.X, box.Y, box.Width - 1, box.Height - 1));
    const CheckState check = GetEntryCheck(index);
    if (check == CheckState::Indeterminate) {
        System::Drawing::SolidBrush mark(Color::FromKnownColor(KnownColor::ControlDark));
        g.FillRectangle(mark, Rectangle(box.X + 3, box.Y + 3, box.Width - 6, box.Height - 6));
    } else if (check == CheckState::Checked) {
        System::Drawing::Pen mark(Color::FromKnownColor(GetEnabled() ? KnownColor::WindowText : KnownColor::GrayText),
                                  2.0f);
        // Offsets from the box's corner, fixed for a 13 pixel box; changing CheckBoxSize means
        // changing these too.
        g.DrawLine(mark, box.X + 3, box.Y + 6, box.X + 5, box.Y + 9);
        g.DrawLine(mark, box.X + 5, box.Y + 9, box.X + 10, box.Y + 3);
    }
}

}  // namespace System::Windows::Forms
