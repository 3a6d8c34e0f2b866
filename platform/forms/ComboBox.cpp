/*
 * Keeps an item list, a selected index and the shown text in step, and paints the box. The
 * collection edits its vector first and then calls back into its owner, which shifts or clears the
 * index and repaints. Selecting by index, item, key or matching text ends in ChangeSelection,
 * which stores the index, writes the text and raises the event. Text is written there through
 * Control::SetText, because ComboBox::SetText searches the items and would select again.
 */
#include "platform/forms/ComboBox.h"

#include <algorithm>

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Drawing2D/SmoothingMode.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/GraphicsStateGuard.h"
#include "platform/drawing/KnownColor.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/TextFormatFlags.h"
#include "platform/drawing/TextRenderer.h"
#include "platform/forms/Detail/EnumArgument.h"
#include "platform/forms/Detail/InvalidIndex.h"
#include "platform/forms/Detail/VerticalArrow.h"

namespace System::Windows::Forms {

using System::Drawing::Color;
using System::Drawing::KnownColor;
using System::Drawing::Rectangle;

ORVA_DEFINE_TYPE(ComboBox::ObjectCollection)

ORVA_REGISTER_TYPE(ComboBox) {
    System::ComponentModel::RegisterEnum<ComboBoxStyle>({{ComboBoxStyle::Simple, "Simple"},
                                                         {ComboBoxStyle::DropDown, "DropDown"},
                                                         {ComboBoxStyle::DropDownList, "DropDownList"}});
    t.DefaultEvent("SelectedIndexChanged").DefaultProperty("Items");
    // Items has no setter: the collection is a member of the box and is filled in place. Content
    // serialization therefore writes its entries, not the property itself.
    t.Property("Items", [](ComboBox& c) { return &c.Items_; })
        .Category("Data")
        .Localizable(true)
        .DesignerSerializationVisibility(System::ComponentModel::DesignerSerializationVisibility::Content)
        .Editor("System.Windows.Forms.Design.ListControlStringCollectionEditor, System.Design",
                "System.Drawing.Design.UITypeEditor");
    t.Property("SelectedIndex", &ComboBox::GetSelectedIndex, &ComboBox::SetSelectedIndex)
        .Browsable(false)
        .DesignerSerializationVisibility(System::ComponentModel::DesignerSerializationVisibility::Hidden);
    t.Property("SelectedItem", &ComboBox::GetSelectedItem, &ComboBox::SetSelectedItem)
        .Browsable(false)
        .DesignerSerializationVisibility(System::ComponentModel::DesignerSerializationVisibility::Hidden);
    t.Property("DropDownStyle", &ComboBox::GetDropDownStyle, &ComboBox::SetDropDownStyle)
        .Category("Appearance")
        .DefaultValue(ComboBoxStyle::DropDown)
        .RefreshProperties(System::ComponentModel::RefreshProperties::Repaint);
    t.Event("SelectedIndexChanged", "Behavior").Event("DropDownStyleChanged", "Behavior");
}

// ---- ObjectCollection ------------------------------------------------------------

void ComboBox::ObjectCollection::CheckItem(const System::Any& item) {
    // Both an Any that holds nothing and one that holds a null reference are refused, which leaves
    // the empty Any free to mean "no selection" in GetSelectedItem.
    if (item.IsEmpty() || item.IsNullReference()) throw ArgumentNullException("item");
}

void ComboBox::ObjectCollection::CheckIndex(int index, const char* paramName) const {
    if (index < 0 || index >= Count())
        throw Detail::InvalidIndex(paramName, index);
}

int ComboBox::ObjectCollection::Add(System::Any item) {
    CheckItem(item);
    items_.push_back(std::move(item));
    const int index = Count() - 1;
    // The owner is told after the vector has grown, so an OnItemsChanged override sees the new
    // list. Adding at the end never shifts the selection, since the selected index is below the
    // new one.
    owner_.ItemInserted(index);
    return index;
}

void ComboBox::ObjectCollection::AddRange(const std::vector<System::Any>& items) {
    for (const auto& item : items) CheckItem(item);  // all or nothing
    // Each item goes through Add, so OnItemsChanged runs once per item, not once for the range.
    for (const auto& item : items) Add(item);
}

void ComboBox::ObjectCollection::Insert(int index, System::Any item) {
    // Count() itself is a valid place here and appends, which is why CheckIndex, whose limit is
    // Count() - 1, is not used.
    if (index < 0 || index > Count())
        throw Detail::InvalidIndex("index", index);
    CheckItem(item);
    items_.insert(items_.begin() + index, std::move(item));
    owner_.ItemInserted(index);
}

void ComboBox::ObjectCollection::Remove(const System::Any& item) {
    const int index = IndexOf(item);
    if (index >= 0) RemoveAt(index);
}

void ComboBox::ObjectCollection::RemoveAt(int index) {
    CheckIndex(index, "index");
    items_.erase(items_.begin() + index);
    owner_.ItemRemoved(index);
}

void ComboBox::ObjectCollection::Clear() {
    // Clearing an empty list returns before the owner is told, so it causes no repaint.
    if (items_.empty()) return;
    items_.clear();
    owner_.ItemsCleared();
}

const System::Any& ComboBox::ObjectCollection::operator[](int index) const {
    CheckIndex(index, "index");
    return items_[static_cast<std::size_t>(index)];
}

void ComboBox::ObjectCollection::SetItem(int index, System::Any item) {
    CheckIndex(index, "index");
    CheckItem(item);
    items_[static_cast<std::size_t>(index)] = std::move(item);
    // Replacing the selected item renews the shown text only. The index stays the same, so
    // SelectedIndexChanged is not raised.
    if (index == owner_.SelectedIndex_) owner_.Control::SetText(GetItemText(items_[static_cast<std::size_t>(index)]));
    owner_.OnItemsChanged();
}

int ComboBox::ObjectCollection::IndexOf(const System::Any& item) const {
    // The first equal item wins, so with duplicates Remove and SetSelectedItem act on the one with
    // the lowest index.
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].Equals(item)) return static_cast<int>(i);
    return -1;
}

std::string ComboBox::ObjectCollection::ToString() const {
    std::string out;
    for (const auto& item : items_) {
        if (!out.empty()) out += '\n';
        out += GetItemText(item);
    }
    return out;
}

// ---- ComboBox ------------------------------------------------------------------------

ComboBox::ComboBox() : Items_(*this) {
    InitializeDefaultSize(DefaultSize);
    // ResizeRedraw is needed because the arrow hangs on the right edge and the text is centred
    // vertically: painting only the newly exposed strip would leave the old arrow behind.
    SetStyle(ControlStyles::UserPaint | ControlStyles::ResizeRedraw | ControlStyles::OptimizedDoubleBuffer, true);
    SetStyle(ControlStyles::StandardDoubleClick, false);
}

ComboBox::~ComboBox() = default;

void ComboBox::SetSelectedIndex(int value) {
    if (value < -1 || value >= Items_.Count())
        throw Detail::InvalidIndex("SelectedIndex", value);
    ChangeSelection(value);
}

void ComboBox::ChangeSelection(int index) {
    // The text is rewritten even when the index stays the same. Setting -1 with nothing selected
    // thus raises no event, but still clears a text that SetText had stored.
    const bool changed = index != SelectedIndex_;
    SelectedIndex_ = index;
    Control::SetText(index >= 0 ? GetItemText(Items_[index]) : std::string());
    Invalidate();
    if (changed) {
        EventArgs e;
        // Raised last, so handlers already see the new index and the new text.
        OnSelectedIndexChanged(e);
    }
}

System::Any ComboBox::GetSelectedItem() const {
    return SelectedIndex_ >= 0 ? Items_[SelectedIndex_] : System::Any();
}

void ComboBox::SetSelectedItem(const System::Any& value) {
    if (value.IsEmpty() || value.IsNullReference()) {
        SetSelectedIndex(-1);
        return;
    }
    const int index = Items_.IndexOf(value);
    if (index >= 0) SetSelectedIndex(index);
}

void ComboBox::SetDropDownStyle(ComboBoxStyle value) {
    Detail::CheckEnumArgument(value, ComboBoxStyle::Simple, ComboBoxStyle::DropDownList, "value", "ComboBoxStyle");
    if (value == DropDownStyle_) return;
    DropDownStyle_ = value;
    // A list shows only items: a typed text without a selection goes.
    if (value == ComboBoxStyle::DropDownList && SelectedIndex_ < 0) Control::SetText(std::string());
    Invalidate();
    EventArgs e;
    OnDropDownStyleChanged(e);
}

// Items are tried first in each style, by exact text, and the first match is selected. Without a
// match, a DropDownList ignores the value unless it is empty, which clears the selection; the
// other styles keep it as free text.
void ComboBox::SetText(const std::string& value) {
    for (int i = 0; i < Items_.Count(); ++i)
        if (GetItemText(Items_[i]) == value) {
            SetSelectedIndex(i);
            return;
        }
    if (DropDownStyle_ == ComboBoxStyle::DropDownList) {
        if (value.empty()) SetSelectedIndex(-1);
        return;
    }
    // This must come before the new text is stored, because ChangeSelection(-1) empties the text.
    if (SelectedIndex_ >= 0) ChangeSelection(-1);
    Control::SetText(value);
    Invalidate();
}

// With index 2 selected, an insert at 0 or at 2 makes it 3, and an insert at 3 leaves it alone. No
// selection stays -1, as index is never negative. The shift raises no event.
void ComboBox::ItemInserted(int index) {
    if (SelectedIndex_ >= index) ++SelectedIndex_;  // the same item stays selected
    OnItemsChanged();
}

// SelectedIndex_ still counts by the list as it was before the erase. With 3 selected, removing 1
// makes it 2 without an event; removing 3 clears the selection and the text and raises
// SelectedIndexChanged.
void ComboBox::ItemRemoved(int index) {
    if (index == SelectedIndex_)
        ChangeSelection(-1);
    else if (index < SelectedIndex_)
        --SelectedIndex_;
    OnItemsChanged();
}

void ComboBox::ItemsCleared() {
    if (SelectedIndex_ >= 0) ChangeSelection(-1);
    OnItemsChanged();
}

void ComboBox::OnItemsChanged() { Invalidate(); }

void ComboBox::OnSelectedIndexChanged(EventArgs& e) { RaiseEvent(SelectedIndexChanged, e); }

void ComboBox::OnDropDownStyleChanged(EventArgs& e) { RaiseEvent(DropDownStyleChanged, e); }

bool ComboBox::IsInputKey(Keys keyData) {
    // Claims the vertical arrows as input, so that they reach OnKeyDown instead of moving the
    // focus between controls.
    return Detail::VerticalArrowStep(keyData) != 0 || Control::IsInputKey(keyData);
}

void ComboBox::OnKeyDown(KeyEventArgs& e) {
    Control::OnKeyDown(e);
    const int step = Detail::VerticalArrowStep(e.GetKeyData());
    // The base call above runs first, so a KeyDown handler that marks the key as handled stops the
    // move. The clamp below keeps the selection at the first or last item, and the key still
    // counts as handled there. With nothing selected, either arrow selects item 0.
    if (e.GetHandled() || step == 0 || Items_.Count() == 0) return;
    // Down moves to the next item, Up to the previous one.
    SetSelectedIndex(std::clamp(SelectedIndex_ - step, 0, Items_.Count() - 1));
    e.SetHandled(true);
}

Rectangle ComboBox::GetButtonRectangle() const {
    const Rectangle client = GetClientRectangle();
    // In a client area narrower than 17 pixels the button takes the full width and does not stick
    // out to the left. With a width of 121 from X 0, it starts at 104.
    const int w = std::min(17, client.Width);
    return Rectangle(client.GetRight() - w, client.Y, w, client.Height);
}

void ComboBox::OnPaint(PaintEventArgs& e) {
    auto& g = e.GetGraphics();
    const Rectangle client = GetClientRectangle();
    const bool enabled = GetEnabled();
    System::Drawing::SolidBrush back(enabled ? GetBackColor() : Color::FromKnownColor(KnownColor::Control));
    g.FillRectangle(back, client);
    System::Drawing::Pen frame(Color::FromKnownColor(KnownColor::ControlDark));
    // The outline is drawn on the far edge too, so one pixel is taken off to keep the right and
    // bottom lines inside the client area.
    g.DrawRectangle(frame, client.X, client.Y, client.Width - 1, client.Height - 1);

    const Rectangle button = GetButtonRectangle();
    // The text starts 3 pixels in. In a box 10 wide the button starts at 0, which would give a
    // width of -3, so it is held at 0.
    Rectangle text(client.X + 3, client.Y, std::max(0, button.X - client.X - 3), client.Height);
    TextRenderer::DrawText(g, GetText(), GetFont(), text,
                           enabled ? GetForeColor() : Color::FromKnownColor(KnownColor::GrayText),
                           TextFormatFlags::Left | TextFormatFlags::VerticalCenter | TextFormatFlags::SingleLine |
                               TextFormatFlags::EndEllipsis);
    {
        // Restores the smoothing mode at the end of the block, so the Paint handlers run by
        // Control::OnPaint below don't inherit it.
        System::Drawing::GraphicsStateGuard state(g);
        g.SetSmoothingMode(System::Drawing::Drawing2D::SmoothingMode::AntiAlias);
        System::Drawing::SolidBrush arrow(Color::FromKnownColor(enabled ? KnownColor::ControlText : KnownColor::GrayText));
        const float cx = button.X + button.Width / 2.0f, cy = button.Y + button.Height / 2.0f;
        g.FillPolygon(arrow, std::vector<System::Drawing::PointF>{{cx - 4, cy - 2}, {cx + 4, cy - 2}, {cx, cy + 2}});
    }
    Control::OnPaint(e);
}

}  // namespace System::Windows::Forms
