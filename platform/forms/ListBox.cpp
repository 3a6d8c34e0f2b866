/*
 * Implements a list of text rows that paints itself and handles its own scrolling, selection and
 * input. The rows live in entries_, each with its text, selected flag, check state and cached text
 * width. Edits to the collection finish in ItemsChanged, which refreshes scroll_ and repaints
 * unless an update batch is open. Mouse and arrow-key input goes through SelectByUser, while code
 * uses the SetSelected family; both change flags through SetSelectedCore, which keeps
 * selectedCount_ in step, and raise SelectedIndexChanged once after the state is complete. scroll_
 * holds no rows of its own: it asks the list for row count, row height and extent through
 * callbacks, so it must be updated whenever one of these changes.
 */
#include "platform/forms/ListBox.h"

#include <algorithm>

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Detail/Saturate.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/TextFormatFlags.h"
#include "platform/drawing/TextRenderer.h"
#include "platform/forms/ControlPaint.h"
#include "platform/forms/Detail/BorderStyleBits.h"
#include "platform/forms/Detail/EnumArgument.h"
#include "platform/forms/Detail/InvalidIndex.h"
#include "platform/forms/Detail/NavigationKeys.h"
#include "platform/forms/Detail/TextRowFlags.h"
#include "platform/native/HandleTable.h"
#include "platform/native/NativeConstants.h"
#include "platform/system/Exception.h"
#include "platform/system/WeakRef.h"

namespace System::Windows::Forms {

namespace N = System::Native;
using System::Drawing::Color;
using System::Drawing::KnownColor;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;

// Each DefaultValue has to equal what a new ListBox holds, because a serializer that leaves out
// default values would otherwise lose a setting. ItemHeight declares none, as its unset value
// follows the font.
ORVA_REGISTER_TYPE(ListBox) {
    System::ComponentModel::RegisterEnum<SelectionMode>({{SelectionMode::None, "None"},
                                                         {SelectionMode::One, "One"},
                                                         {SelectionMode::MultiSimple, "MultiSimple"},
                                                         {SelectionMode::MultiExtended, "MultiExtended"}});
    System::ComponentModel::RegisterEnum<DrawMode>({{DrawMode::Normal, "Normal"},
                                                    {DrawMode::OwnerDrawFixed, "OwnerDrawFixed"},
                                                    {DrawMode::OwnerDrawVariable, "OwnerDrawVariable"}});
    t.DefaultEvent("SelectedIndexChanged");
    t.Property("ItemHeight", &ListBox::GetItemHeight, &ListBox::SetItemHeight)
        .Category("Behavior")
        .Localizable(true);
    t.Property("SelectionMode", &ListBox::GetSelectionMode, &ListBox::SetSelectionMode)
        .Category("Behavior")
        .DefaultValue(SelectionMode::One);
    t.Property("HorizontalScrollbar", &ListBox::GetHorizontalScrollbar, &ListBox::SetHorizontalScrollbar)
        .Category("Behavior")
        .Localizable(true)
        .DefaultValue(false);
    t.Property("IntegralHeight", &ListBox::GetIntegralHeight, &ListBox::SetIntegralHeight)
        .Category("Behavior")
        .Localizable(true)
        .DefaultValue(true);
    t.Property("BorderStyle", &ListBox::GetBorderStyle, &ListBox::SetBorderStyle)
        .Category("Appearance")
        .DefaultValue(BorderStyle::Fixed3D);
    t.Property("DrawMode", &ListBox::GetDrawMode, &ListBox::SetDrawMode)
        .Category("Behavior")
        .DefaultValue(DrawMode::Normal);
    // TopIndex and SelectedIndex are run-time state, so they are kept out of the property browser
    // and out of the serialized design.
    t.Property("TopIndex", &ListBox::GetTopIndex, &ListBox::SetTopIndex)
        .Browsable(false)
        .DesignerSerializationVisibility(System::ComponentModel::DesignerSerializationVisibility::Hidden);
    t.Property("SelectedIndex", &ListBox::GetSelectedIndex, &ListBox::SetSelectedIndex)
        .Browsable(false)
        .DesignerSerializationVisibility(System::ComponentModel::DesignerSerializationVisibility::Hidden);
    t.Event("SelectedIndexChanged", "Behavior").Event("DrawItem", "Behavior");
}

// ---- items ----------------------------------------------------------------------------

int ListBox::ObjectCollection::Add(const std::string& item) {
    const int index = Count();
    owner_.InsertEntry(index, item);
    return index;
}

void ListBox::ObjectCollection::AddRange(const std::vector<std::string>& items) {
    // The batch makes the scroll range update and the repaint happen once at the end instead of
    // once per string.
    owner_.BeginUpdate();
    for (const std::string& s : items) owner_.InsertEntry(Count(), s);
    owner_.EndUpdate();
}

void ListBox::ObjectCollection::Insert(int index, const std::string& item) {
    // An index equal to Count() is accepted and appends, unlike in CheckIndex, which demands an
    // existing row.
    if (index < 0 || index > Count())
        throw Detail::InvalidIndex("index", index);
    owner_.InsertEntry(index, item);
}

// Removes the first row with exactly this text; a text that is not in the list is ignored.
void ListBox::ObjectCollection::Remove(const std::string& item) {
    const int index = IndexOf(item);
    if (index >= 0) owner_.RemoveEntry(index);
}

void ListBox::ObjectCollection::RemoveAt(int index) {
    owner_.CheckIndex(index, "index");
    owner_.RemoveEntry(index);
}

void ListBox::ObjectCollection::Clear() {
    // Read before the reset, because selectedCount_ is zero by the time the event is due.
    const bool hadSelection = owner_.selectedCount_ > 0;
    owner_.entries_.clear();
    owner_.selectedCount_ = 0;
    owner_.focusIndex_ = owner_.anchorIndex_ = -1;
    owner_.scroll_.SetTop(0);
    owner_.widest_ = 0;
    // With no rows a widest_ of 0 is exact, so no new scan is needed.
    owner_.widestStale_ = false;
    owner_.ItemsChanged();
    if (hadSelection) owner_.RaiseSelectionChanged();
}

const std::string& ListBox::ObjectCollection::operator[](int index) const {
    owner_.CheckIndex(index, "index");
    return owner_.entries_[static_cast<std::size_t>(index)].text;
}

// Replaces the text in place: the row keeps its selection and check state, and no selection event
// is raised.
void ListBox::ObjectCollection::SetItem(int index, const std::string& item) {
    owner_.CheckIndex(index, "index");
    Entry& e = owner_.entries_[static_cast<std::size_t>(index)];
    // The old text may have been the one that set widest_, and only a full scan can find the
    // runner-up. A narrower row cannot lower the maximum, so widest_ stays valid then.
    if (e.width >= 0 && owner_.ItemWidth(e) >= owner_.widest_) owner_.widestStale_ = true;
    e.text = item;
    // A negative width means not yet measured; ItemWidth fills it in on demand.
    e.width = -1;
    if (owner_.HorizontalScrollbar_ && !owner_.widestStale_)
        owner_.widest_ = std::max(owner_.widest_, owner_.ItemWidth(e));
    owner_.ItemsChanged();
}

int ListBox::ObjectCollection::IndexOf(const std::string& item) const {
    for (std::size_t i = 0; i < owner_.entries_.size(); ++i)
        if (owner_.entries_[i].text == item) return static_cast<int>(i);
    return -1;
}

void ListBox::CheckIndex(int index, const char* name) const {
    if (index < 0 || index >= static_cast<int>(entries_.size()))
        throw Detail::InvalidIndex(name, index);
}

// The caller guarantees 0 <= index <= the row count. The text may refer to a string already in
// this list, since the Entry copies it before the vector can reallocate.
void ListBox::InsertEntry(int index, const std::string& text) {
    entries_.insert(entries_.begin() + index, Entry{text});
    // The caret and the anchor stay on the rows they marked. With focusIndex_ at 3, an insertion
    // at 1 or at 3 makes it 4, while one at 4 leaves it alone; -1 for no row is never shifted.
    if (focusIndex_ >= index) ++focusIndex_;
    if (anchorIndex_ >= index) ++anchorIndex_;
    // Without a horizontal scrollbar nothing is measured here, which keeps filling a long list
    // cheap; turning the scrollbar on marks the width stale instead.
    if (HorizontalScrollbar_ && !widestStale_)
        widest_ = std::max(widest_, ItemWidth(entries_[static_cast<std::size_t>(index)]));
    ItemsChanged();
}

// Does not check the index. The event comes last, when the flags, the count and the scroll range
// already describe the shorter list.
void ListBox::RemoveEntry(int index) {
    Entry& e = entries_[static_cast<std::size_t>(index)];
    // Copied out now because erase invalidates the reference e.
    const bool wasSelected = e.selected;
    if (e.width >= 0 && ItemWidth(e) >= widest_) widestStale_ = true;
    if (wasSelected) --selectedCount_;
    entries_.erase(entries_.begin() + index);
    const int count = static_cast<int>(entries_.size());
    // The index moves down if its row did, or if it would lie past the end. With 5 rows and the
    // caret at 4, removing row 4 gives 3; removing the only row gives -1. If the caret's own row
    // goes from the middle, the caret stays and marks the row that moved up.
    if (focusIndex_ > index || focusIndex_ >= count) --focusIndex_;
    if (anchorIndex_ > index || anchorIndex_ >= count) --anchorIndex_;
    ItemsChanged();
    if (wasSelected) RaiseSelectionChanged();
}

CheckState ListBox::GetEntryCheck(int index) const {
    CheckIndex(index, "index");
    return entries_[static_cast<std::size_t>(index)].check;
}

// Raises no event; it stores the state and repaints that one row.
void ListBox::SetEntryCheck(int index, CheckState value) {
    CheckIndex(index, "index");
    Entry& e = entries_[static_cast<std::size_t>(index)];
    if (e.check == value) return;
    e.check = value;
    Invalidate(GetItemRectangle(index));
}

// ---- construction and properties ------------------------------------------------------------

ListBox::ListBox() {
    SetStyle(ControlStyles::UserPaint | ControlStyles::OptimizedDoubleBuffer | ControlStyles::ResizeRedraw |
                 ControlStyles::UserMouse,
             true);
    SetStyle(ControlStyles::StandardClick | ControlStyles::StandardDoubleClick, true);
    InitializeDefaultSize(Size(DefaultWidth, DefaultHeight));
    scroll_.Update();
}

// The lambdas capture this, so they are valid only while this list exists at the same address.
Detail::RowScroll::Callbacks ListBox::ScrollCallbacks() {
    Detail::RowScroll::Callbacks cb;
    cb.rowCount = [this] { return static_cast<int>(entries_.size()); };
    cb.rowHeight = [this] { return GetItemHeight(); };
    // An extent of 0 stands for no horizontal range. Otherwise the call may rescan all rows, if
    // the widest width is stale.
    cb.extent = [this] { return HorizontalScrollbar_ ? HorizontalExtent() : 0; };
    cb.scrollable = [] { return true; };
    cb.updateStyles = [this] { UpdateStyles(); };
    cb.scrolled = [this] { Invalidate(); };
    return cb;
}

ListBox::~ListBox() = default;

// Without an explicit height the row follows the font: a font height of 15 gives rows of 16. The
// result is at least 1, which ApplyIntegralHeight relies on when it divides by it.
int ListBox::GetItemHeight() const { return ItemHeight_ > 0 ? ItemHeight_ : std::max(1, GetFont().GetHeight() + 1); }

void ListBox::SetItemHeight(int value) {
    if (value < 1 || value > 255)
        throw System::ArgumentOutOfRangeException(
            "ItemHeight", "Value of '" + std::to_string(value) +
                              "' is not valid for 'ItemHeight'. 'ItemHeight' should be between 0 and 256.");
    if (value == ItemHeight_) return;
    ItemHeight_ = value;
    // Setting the height to its present value is not idle: it runs the bounds through the rounding
    // to whole rows again, now with the new row height.
    if (IntegralHeight_) SetHeight(GetHeight());
    ItemsChanged();
}

void ListBox::SetSelectionMode(SelectionMode value) {
    Detail::CheckEnumArgument(value, SelectionMode::None, SelectionMode::MultiExtended, "value", "SelectionMode");
    if (value == SelectionMode_) return;
    SelectionMode_ = value;
    if (selectedCount_ > 0) {
        // A narrower mode keeps at most the first selected item.
        const int first = GetSelectedIndex();
        // This loop writes the flags directly instead of through SetSelectedCore, so
        // selectedCount_ has to be set by hand, and the first selected index must be read before
        // the flags are wiped.
        for (Entry& e : entries_) e.selected = false;
        selectedCount_ = 0;
        if (value != SelectionMode::None && first >= 0) {
            entries_[static_cast<std::size_t>(first)].selected = true;
            selectedCount_ = 1;
        }
        Invalidate();
        RaiseSelectionChanged();
    }
}

void ListBox::SetHorizontalScrollbar(bool value) {
    if (value == HorizontalScrollbar_) return;
    HorizontalScrollbar_ = value;
    // Widths were not tracked while the scrollbar was off, so widest_ cannot be relied on until
    // HorizontalExtent scans again.
    widestStale_ = true;
    ItemsChanged();
}

void ListBox::SetIntegralHeight(bool value) {
    if (value == IntegralHeight_) return;
    IntegralHeight_ = value;
    // Turning the option on trims the present height at once; turning it off leaves the height as
    // it is.
    if (value) SetHeight(GetHeight());
}

void ListBox::SetBorderStyle(BorderStyle value) {
    Detail::CheckEnumArgument(value, BorderStyle::None, BorderStyle::Fixed3D, "value", "BorderStyle");
    if (value == BorderStyle_) return;
    BorderStyle_ = value;
    // The styles change before the height is set again, because the rounding subtracts the
    // non-client edge, which depends on the border.
    UpdateStyles();
    if (IntegralHeight_) SetHeight(GetHeight());
    ItemsChanged();
}

void ListBox::SetDrawMode(DrawMode value) {
    Detail::CheckEnumArgument(value, DrawMode::Normal, DrawMode::OwnerDrawVariable, "value", "DrawMode");
    if (value == DrawMode_) return;
    DrawMode_ = value;
    Invalidate();
}

Color ListBox::GetBackColor() const { return GetBackColorOr(Color::FromKnownColor(KnownColor::Window)); }

CreateParams ListBox::GetCreateParams() const {
    CreateParams cp = Control::GetCreateParams();
    // Drops the scroll bar bits of the base class so that scroll_ alone decides which bars the
    // window gets.
    cp.Style &= ~(N::WS_VSCROLL | N::WS_HSCROLL);
    Detail::ApplyBorderStyle(cp, BorderStyle_);
    cp.Style |= scroll_.StyleBits();
    return cp;
}

// ---- geometry and scrolling -------------------------------------------------------------------

int ListBox::GetVisibleRowCount() const { return scroll_.VisibleRows(); }

// Only the vertical position counts. A point above the client area or below the last row gives -1.
int ListBox::IndexFromPoint(Point p) const {
    if (p.Y < 0) return -1;
    const int index = scroll_.RowAt(p.Y);
    return index < static_cast<int>(entries_.size()) ? index : -1;
}

// Client coordinates, covering the visible width whatever the horizontal offset. Rows scrolled off
// the top get a negative Y: index 2 with top index 5 and rows of 16 gives -48.
Rectangle ListBox::GetItemRectangle(int index) const {
    CheckIndex(index, "index");
    const int h = GetItemHeight();
    return Rectangle(0, (index - GetTopIndex()) * h, GetClientSize().Width, h);
}

// Only the measured text width is cached; the indent and the 2 pixels are added on each call, so a
// different indent needs no new measuring.
int ListBox::ItemWidth(Entry& e) const {
    if (e.width < 0)
        e.width =
            e.text.empty() ? 0 : TextRenderer::MeasureText(e.text, GetFont(), Size(), Detail::kTextRowFlags).Width;
    return e.width + TextIndent() + 2;
}

// Rescans the rows only after a change that may have lowered the maximum; growth is folded into
// widest_ as rows are added or replaced.
int ListBox::HorizontalExtent() {
    if (widestStale_) {
        widest_ = 0;
        for (Entry& e : entries_) widest_ = std::max(widest_, ItemWidth(e));
        widestStale_ = false;
    }
    return widest_;
}

int ListBox::ApplyIntegralHeight(int height) const {
    if (!IntegralHeight_) return height;
    const Padding nc = GetNonClientEdge();
    const int client = System::Drawing::Detail::SubtractSaturated(height, nc.GetVertical());  // height may be extreme
    const int h = GetItemHeight();
    // A list of one row or less keeps its height, since rounding would cut a partial row down to
    // nothing.
    if (client <= h) return height;
    // Rounding only shrinks. With a height of 100, edges of 4 and rows of 15, the client height is
    // 96, the remainder 6, and the result 94, which shows exactly 6 rows.
    return height - client % h;
}

void ListBox::SetBoundsCore(int x, int y, int width, int height, BoundsSpecified specified) {
    // With these dock styles the height is the parent's to fill, and rounding it would leave a gap
    // at the bottom.
    if (IntegralHeight_ && GetDock() != DockStyle::Fill && GetDock() != DockStyle::Left &&
        GetDock() != DockStyle::Right)
        height = ApplyIntegralHeight(height);
    Control::SetBoundsCore(x, y, width, height, specified);
}

// While a batch is open this does nothing, so scroll_ may lag behind entries_ until the last
// EndUpdate.
void ListBox::ItemsChanged() {
    if (updateCount_ > 0) return;
    scroll_.Update();
    Invalidate();
}

void ListBox::SetTopIndex(int value) { scroll_.SetTop(value); }

void ListBox::EnsureVisible(int index) { scroll_.EnsureVisible(index); }

void ListBox::BeginUpdate() { ++updateCount_; }

// Calls nest, and only the outermost one refreshes. An EndUpdate without a BeginUpdate is ignored,
// which keeps the counter from going negative.
void ListBox::EndUpdate() {
    if (updateCount_ == 0) return;
    if (--updateCount_ == 0) ItemsChanged();
}

void ListBox::OnResize(EventArgs& e) {
    Control::OnResize(e);
    scroll_.Update();
}

void ListBox::OnFontChanged(EventArgs& e) {
    // The widths measured with the old font are dropped before the base call, so code that runs
    // from there measures afresh.
    for (Entry& entry : entries_) entry.width = -1;
    widestStale_ = true;
    Control::OnFontChanged(e);
    // The row height may follow the font, so the whole-row rounding is done again.
    if (IntegralHeight_) SetHeight(GetHeight());
    ItemsChanged();
}

void ListBox::OnHandleCreated(EventArgs& e) {
    Control::OnHandleCreated(e);
    scroll_.HandleCreated();
}

void ListBox::WmVScroll(Message& m) {
    if (!scroll_.HandleScroll(m, true)) Control::WmVScroll(m);
}

void ListBox::WmHScroll(Message& m) {
    if (!scroll_.HandleScroll(m, false)) Control::WmHScroll(m);
}

void ListBox::OnMouseWheel(MouseEventArgs& e) {
    // The wheel scrolls first, so a MouseWheel handler sees the new rows.
    scroll_.Wheel(e);
    Control::OnMouseWheel(e);
}

// ---- selection -------------------------------------------------------------------------------

int ListBox::GetSelectedIndex() const {
    if (selectedCount_ == 0) return -1;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].selected) return static_cast<int>(i);
    return -1;
}

std::vector<int> ListBox::GetSelectedIndices() const {
    std::vector<int> out;
    if (selectedCount_ == 0) return out;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].selected) out.push_back(static_cast<int>(i));
    return out;
}

// An empty result means either no selection or a selected row with empty text; GetSelectedIndex
// tells them apart.
std::string ListBox::GetSelectedItem() const {
    const int index = GetSelectedIndex();
    return index >= 0 ? entries_[static_cast<std::size_t>(index)].text : std::string();
}

bool ListBox::GetSelected(int index) const {
    CheckIndex(index, "index");
    return entries_[static_cast<std::size_t>(index)].selected;
}

// Flips one flag, adjusts selectedCount_ and repaints the row. It neither checks the index nor
// raises the event: callers combine the results and raise it once.
bool ListBox::SetSelectedCore(int index, bool value) {
    Entry& e = entries_[static_cast<std::size_t>(index)];
    if (e.selected == value) return false;
    e.selected = value;
    selectedCount_ += value ? 1 : -1;
    Invalidate(GetItemRectangle(index));
    return true;
}

void ListBox::SetSelected(int index, bool value) {
    CheckIndex(index, "index");
    if (SelectionMode_ == SelectionMode::None)
        throw System::ArgumentException("Cannot call this method when SelectionMode is SelectionMode.NONE.");
    bool changed = false;
    if (value && SelectionMode_ == SelectionMode::One)
        for (int i = 0; i < static_cast<int>(entries_.size()); ++i)
            if (i != index) changed |= SetSelectedCore(i, false);
    changed |= SetSelectedCore(index, value);
    // Selecting moves the caret and the range anchor; deselecting leaves both where they are.
    if (value) focusIndex_ = anchorIndex_ = index;
    if (changed) RaiseSelectionChanged();
}

// Makes value the whole selection, even in the multiple-selection modes. With -1 every row is
// deselected, while the caret and the anchor stay.
void ListBox::SetSelectedIndex(int value) {
    if (value < -1 || value >= static_cast<int>(entries_.size()))
        throw Detail::InvalidIndex("SelectedIndex", value);
    if (SelectionMode_ == SelectionMode::None)
        throw System::ArgumentException("Cannot call this method when SelectionMode is SelectionMode.NONE.");
    bool changed = false;
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i)
        if (i != value) changed |= SetSelectedCore(i, false);
    if (value >= 0) {
        changed |= SetSelectedCore(value, true);
        focusIndex_ = anchorIndex_ = value;
        EnsureVisible(value);
    }
    if (changed) RaiseSelectionChanged();
}

void ListBox::ClearSelected() {
    bool changed = false;
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) changed |= SetSelectedCore(i, false);
    if (changed) RaiseSelectionChanged();
}

// Callers finish their own changes first, because a handler may read, change or even destroy the
// list.
void ListBox::RaiseSelectionChanged() {
    EventArgs e;
    OnSelectedIndexChanged(e);
}

void ListBox::OnSelectedIndexChanged(EventArgs& e) { RaiseEvent(SelectedIndexChanged, e); }

// Applies a user's choice of a row to the selection. The caret moves in every mode, so with
// SelectionMode::None this only moves the caret and scrolls.
void ListBox::SelectByUser(int index, bool shift, bool control) {
    const int count = static_cast<int>(entries_.size());
    if (count == 0) return;
    index = std::clamp(index, 0, count - 1);
    const int oldFocus = focusIndex_;
    focusIndex_ = index;
    // Both the row that loses the caret and the one that gains it need repainting, even if no
    // selected flag changes.
    if (oldFocus >= 0 && oldFocus < count) Invalidate(GetItemRectangle(oldFocus));
    Invalidate(GetItemRectangle(index));
    bool changed = false;
    switch (SelectionMode_) {
        case SelectionMode::None: break;
        case SelectionMode::One:
            for (int i = 0; i < count; ++i)
                if (i != index) changed |= SetSelectedCore(i, false);
            changed |= SetSelectedCore(index, true);
            anchorIndex_ = index;
            break;
        case SelectionMode::MultiSimple:
            // A click toggles; the keys only move the caret.
            if (!shift) changed |= SetSelectedCore(index, !entries_[static_cast<std::size_t>(index)].selected);
            break;
        case SelectionMode::MultiExtended:
            if (shift) {
                if (anchorIndex_ < 0) anchorIndex_ = index;
                // The anchor stays put while the other end moves. With the anchor at 2, Shift on
                // row 5 selects 2 to 5, and Shift on row 0 then selects 0 to 2. Rows outside the
                // range are deselected unless Control is held as well.
                const int lo = std::min(anchorIndex_, index), hi = std::max(anchorIndex_, index);
                for (int i = 0; i < count; ++i) {
                    const bool in = i >= lo && i <= hi;
                    if (in || !control) changed |= SetSelectedCore(i, in);
                }
            } else if (control) {
                changed |= SetSelectedCore(index, !entries_[static_cast<std::size_t>(index)].selected);
                anchorIndex_ = index;
            } else {
                for (int i = 0; i < count; ++i)
                    if (i != index) changed |= SetSelectedCore(i, false);
                changed |= SetSelectedCore(index, true);
                anchorIndex_ = index;
            }
            break;
    }
    EnsureVisible(index);
    if (changed) RaiseSelectionChanged();
}

// ---- input ------------------------------------------------------------------------------------

void ListBox::OnMouseDown(MouseEventArgs& e) {
    if (e.GetButton() == MouseButtons::Left) {
        const int index = IndexFromPoint(e.GetLocation());
        if (index >= 0) {
            // Taken before the selection changes, so that OnItemClicked can tell a click on an
            // already selected row from one that selected it.
            const bool wasSelected = entries_[static_cast<std::size_t>(index)].selected;
            const Keys mods = GetModifierKeys();
            System::WeakRef<ListBox> self(this);
            // MultiSimple toggles on every click; the others select by the modifiers.
            SelectByUser(index, HasFlag(mods, Keys::Shift), HasFlag(mods, Keys::Control));
            // A SelectedIndexChanged handler may have destroyed or disposed the list, so no member
            // may be touched before this test. The same holds after OnItemClicked.
            if (!self.Get() || IsDisposed()) return;
            // The index is checked again because a handler may have removed rows.
            if (index < static_cast<int>(entries_.size())) OnItemClicked(index, e.GetLocation(), wasSelected);
            if (!self.Get() || IsDisposed()) return;
        }
    }
    Control::OnMouseDown(e);
}

bool ListBox::IsInputKey(Keys keyData) {
    return Detail::IsNavigationKey(keyData) || Control::IsInputKey(keyData);
}

void ListBox::OnKeyDown(KeyEventArgs& e) {
    // The base call goes first so that a handler can mark the key as handled and stop the
    // navigation below.
    Control::OnKeyDown(e);
    if (e.GetHandled() || entries_.empty()) return;
    const int count = static_cast<int>(entries_.size());
    const int rows = GetVisibleRowCount();
    const int at = focusIndex_ < 0 ? -1 : focusIndex_;
    int target;
    switch (e.GetKeyCode()) {
        case Keys::Up:
        case Keys::Left: target = at < 0 ? 0 : at - 1; break;
        case Keys::Down:
        case Keys::Right: target = at + 1; break;
        // The first press goes to the top visible row, the next one a page back, keeping one row
        // in common. With 10 visible rows and top index 20, the caret goes from 25 to 20, then to
        // 11.
        case Keys::PageUp: target = at < 0 ? 0 : (at == GetTopIndex() ? at - rows + 1 : GetTopIndex()); break;
        case Keys::PageDown: {
            const int bottom = std::min(count - 1, GetTopIndex() + rows - 1);
            // The mirror image of PageUp: with top index 0 and 10 visible rows, the caret goes
            // from 3 to 9, then to 18. The clamp below catches targets past the end.
            target = at == bottom ? at + rows - 1 : bottom;
            break;
        }
        case Keys::Home: target = 0; break;
        case Keys::End: target = count - 1; break;
        case Keys::Space:
            if (SelectionMode_ == SelectionMode::MultiSimple && at >= 0) {
                if (SetSelectedCore(at, !entries_[static_cast<std::size_t>(at)].selected)) RaiseSelectionChanged();
                e.SetHandled(true);
            }
            // In the other modes, or with no caret, Space stays unhandled and is left to further
            // processing.
            return;
        default: return;
    }
    SelectByUser(std::clamp(target, 0, count - 1), e.GetShift(), e.GetControl() && SelectionMode_ == SelectionMode::MultiExtended);
    e.SetHandled(true);
}

void ListBox::OnGotFocus(EventArgs& e) {
    // The caret row is drawn with the Focus state only while the list has the focus, so it has to
    // be repainted on gaining it and on losing it.
    if (focusIndex_ >= 0 && focusIndex_ < static_cast<int>(entries_.size())) Invalidate(GetItemRectangle(focusIndex_));
    Control::OnGotFocus(e);
}

void ListBox::OnLostFocus(EventArgs& e) {
    if (focusIndex_ >= 0 && focusIndex_ < static_cast<int>(entries_.size())) Invalidate(GetItemRectangle(focusIndex_));
    Control::OnLostFocus(e);
}

// ---- painting ---------------------------------------------------------------------------------

void ListBox::OnDrawItem(DrawItemEventArgs& e) { RaiseEvent(DrawItem, e); }

void ListBox::PaintItem(System::Drawing::Graphics& g, int index, Rectangle bounds, DrawItemState state) {
    const Entry& entry = entries_[static_cast<std::size_t>(index)];
    DrawItemEventArgs args(g, GetFont(), bounds, index, state,
                           GetEnabled() ? GetForeColor() : Color::FromKnownColor(KnownColor::GrayText), GetBackColor());
    // OnPaint has already filled the client area with the back colour, so only a selected row
    // needs a background of its own.
    if (HasFlag(state, DrawItemState::Selected)) args.DrawBackground();
    TextRenderer::DrawText(g, entry.text, GetFont(), Point(bounds.X + TextIndent(), bounds.Y), args.GetForeColor(),
                           Detail::kTextRowFlags);
    args.DrawFocusRectangle();
}

void ListBox::OnPaint(PaintEventArgs& e) {
    auto& g = e.GetGraphics();
    System::Drawing::SolidBrush back(GetBackColor());
    g.FillRectangle(back, GetClientRectangle());
    const int h = GetItemHeight();
    // Only the rows that meet the clip rectangle are drawn, so repainting a single row stays cheap
    // in a long list.
    const auto [first, last] = scroll_.RowsIn(e.GetClipRectangle());
    // The row must reach the right edge after its shift to the left. With a client width of 200,
    // an offset of 50 and an extent of 230, the width is 250, so a row from -50 ends at 200.
    const int width = std::max(GetClientSize().Width + GetHorizontalOffset(), HorizontalScrollbar_ ? HorizontalExtent() : 0);
    const bool focused = GetFocused();
    for (int i = first; i <= last; ++i) {
        const Rectangle bounds(-GetHorizontalOffset(), (i - GetTopIndex()) * h, width, h);
        DrawItemState state = DrawItemState::None;
        if (entries_[static_cast<std::size_t>(i)].selected) state = state | DrawItemState::Selected;
        if (focused && i == focusIndex_) state = state | DrawItemState::Focus;
        if (!GetEnabled()) state = state | DrawItemState::Disabled;
        if (DrawMode_ == DrawMode::Normal) {
            PaintItem(g, i, bounds, state);
        } else {
            // In the owner-draw modes the DrawItem handlers paint the whole row; the list adds no
            // text or selection background itself.
            DrawItemEventArgs args(g, GetFont(), bounds, i, state, GetForeColor(), GetBackColor());
            OnDrawItem(args);
        }
    }
    // The base call comes last, so whatever it draws lies on top of the rows.
    Control::OnPaint(e);
}

}  // namespace System::Windows::Forms
