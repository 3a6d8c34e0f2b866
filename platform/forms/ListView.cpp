// ListView: the collections, the selection, the layout of the views and the
// scroll state. The painting is in ListViewPaint.cpp.
#include "platform/forms/ListView.h"

#include <algorithm>
#include <cstdint>

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/KnownColor.h"
#include "platform/drawing/TextFormatFlags.h"
#include "platform/drawing/TextRenderer.h"
#include "platform/forms/Cursor.h"
#include "platform/forms/Detail/BorderStyleBits.h"
#include "platform/forms/Detail/EnumArgument.h"
#include "platform/forms/Detail/InvalidIndex.h"
#include "platform/forms/Detail/NavigationKeys.h"
#include "platform/forms/Detail/ScrollRange.h"
#include "platform/forms/Detail/StoreAndInvalidate.h"
#include "platform/forms/SystemInformation.h"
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

namespace {

// The cells of the views other than Details.
constexpr int kLargeCellWidth = 75;
constexpr int kLargeIcon = 32;
// The small icon is also the least row height in the SmallIcon and List views: with a font 12
// pixels high a row is max(16, 12) + 4 = 20 pixels.
constexpr int kSmallIcon = 16;
constexpr int kSmallCellWidth = 120;
constexpr int kTileCellWidth = 220;
// Caps the column width of the List view, so one very long text cannot push the other columns far
// away. A text of 500 pixels gets a cell of 300 + 16 + 4 + 8 = 328.
constexpr int kListMaxTextWidth = 300;
// Horizontal steps of the Details view in pixels.
constexpr int kDetailsLineStep = 16;
// How far from a header's right edge a press starts resizing the column.
constexpr int kResizeReach = 4;

// Rounds up, for the number of lines that items fill: 7 items at 3 a line give (7 + 2) / 3 = 3
// lines. A divisor of zero or less gives 0 instead of a division fault. `a` is expected not to be
// negative.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

// Sets a flag for the length of a block and puts the former value back on every way out,
// exceptions included. UpdateScrollState holds one so that it is not entered again while it runs.
struct FlagScope {
    explicit FlagScope(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = old_; }
    bool& flag_;
    bool old_;
};

}  // namespace

ORVA_REGISTER_TYPE(ListView) {
    namespace CM = System::ComponentModel;
    CM::RegisterEnum<View>({{View::LargeIcon, "LargeIcon"},
                            {View::Details, "Details"},
                            {View::SmallIcon, "SmallIcon"},
                            {View::List, "List"},
                            {View::Tile, "Tile"}});
    CM::RegisterEnum<ColumnHeaderStyle>({{ColumnHeaderStyle::None, "None"},
                                         {ColumnHeaderStyle::Nonclickable, "Nonclickable"},
                                         {ColumnHeaderStyle::Clickable, "Clickable"}});
    t.DefaultEvent("SelectedIndexChanged").DefaultProperty("Items");
    t.Property("View", &ListView::GetView, &ListView::SetView).Category("Appearance").DefaultValue(View::LargeIcon);
    t.Property("FullRowSelect", &ListView::GetFullRowSelect, &ListView::SetFullRowSelect)
        .Category("Appearance")
        .DefaultValue(false);
    t.Property("GridLines", &ListView::GetGridLines, &ListView::SetGridLines)
        .Category("Appearance")
        .DefaultValue(false);
    t.Property("MultiSelect", &ListView::GetMultiSelect, &ListView::SetMultiSelect)
        .Category("Behavior")
        .DefaultValue(true);
    t.Property("Scrollable", &ListView::GetScrollable, &ListView::SetScrollable)
        .Category("Behavior")
        .DefaultValue(true);
    t.Property("BorderStyle", &ListView::GetBorderStyle, &ListView::SetBorderStyle)
        .Category("Appearance")
        .DefaultValue(BorderStyle::Fixed3D);
    t.Property("HeaderStyle", &ListView::GetHeaderStyle, &ListView::SetHeaderStyle)
        .Category("Behavior")
        .DefaultValue(ColumnHeaderStyle::Clickable);
    // The getter throws in the LargeIcon, SmallIcon and Tile views, so generic code that reads
    // every property must not reach this one. It is therefore kept out of the property browser and
    // the serialized form.
    t.Property("TopItem", &ListView::GetTopItem, &ListView::SetTopItem)
        .Browsable(false)
        .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Hidden);
    t.Event("SelectedIndexChanged", "Behavior")
        .Event("ItemSelectionChanged", "Behavior")
        .Event("ColumnClick", "Action");
}

// ---- ColumnHeaderCollection ----------------------------------------------------------------

ColumnHeader* ListView::ColumnHeaderCollection::Add(std::unique_ptr<ColumnHeader> column) {
    // Appending is an insert at Count(), so the null and ownership checks of Insert hold here too.
    return Insert(Count(), std::move(column));
}

ColumnHeader* ListView::ColumnHeaderCollection::Add(const std::string& text, int width,
                                                    HorizontalAlignment textAlign) {
    return Add(std::make_unique<ColumnHeader>(text, width, textAlign));
}

ColumnHeader* ListView::ColumnHeaderCollection::Insert(int index, std::unique_ptr<ColumnHeader> column) {
    // An index equal to Count() is valid and appends. All checks come before the first change, so
    // a throw leaves the collection as it was; the column itself was passed by value and goes with
    // the parameter.
    if (index < 0 || index > Count()) throw Detail::InvalidIndex("index", index);
    if (!column) throw ArgumentNullException("value");
    if (column->owner_) throw ArgumentException("The column already belongs to a list view.", "value");
    // Taken before the move below, after which `column` is empty. The list keeps the ownership and
    // the caller gets only this plain pointer.
    ColumnHeader* raw = column.get();
    raw->owner_ = &owner_;
    items_.insert(items_.begin() + index, std::move(column));
    owner_.ContentChanged();
    return raw;
}

// Hands the ownership back to the caller; ignoring the result destroys the column.
std::unique_ptr<ColumnHeader> ListView::ColumnHeaderCollection::RemoveAt(int index) {
    if (index < 0 || index >= Count()) throw Detail::InvalidIndex("index", index);
    // Moved out first, because erasing a slot that still holds the column would destroy it.
    std::unique_ptr<ColumnHeader> column = std::move(items_[static_cast<std::size_t>(index)]);
    items_.erase(items_.begin() + index);
    // Without this, Insert would refuse the column as belonging to a list when it is added again.
    column->owner_ = nullptr;
    owner_.ContentChanged();
    return column;
}

void ListView::ColumnHeaderCollection::Clear() {
    // An empty collection returns early, so clearing it twice costs no new layout or repaint.
    if (items_.empty()) return;
    for (auto& c : items_) c->owner_ = nullptr;
    items_.clear();
    owner_.ContentChanged();
}

ColumnHeader* ListView::ColumnHeaderCollection::operator[](int index) const {
    if (index < 0 || index >= Count()) throw Detail::InvalidIndex("index", index);
    return items_[static_cast<std::size_t>(index)].get();
}

// Compares by identity in a linear search. Insert keeps null out of the collection, so a null
// argument gives -1, as a column of another list does.
int ListView::ColumnHeaderCollection::IndexOf(const ColumnHeader* column) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == column) return static_cast<int>(i);
    return -1;
}

// ---- ListViewItemCollection --------------------------------------------------------------------

ListViewItem* ListView::ListViewItemCollection::Add(std::unique_ptr<ListViewItem> item) {
    return Insert(Count(), std::move(item));
}

ListViewItem* ListView::ListViewItemCollection::Add(const std::string& text) {
    return Add(std::make_unique<ListViewItem>(text));
}

// Checks every argument before adding the first one, then adds them inside one update, so the
// layout is worked out once and not for each item. Selection events are not held back by the
// update.
void ListView::ListViewItemCollection::AddRange(std::vector<std::unique_ptr<ListViewItem>> items) {
    for (const auto& item : items) {  // all or nothing
        if (!item) throw ArgumentNullException("items");
        if (item->owner_) throw ArgumentException("An item already belongs to a list view.", "items");
    }
    owner_.BeginUpdate();
    try {
        for (auto& item : items) Add(std::move(item));
    } catch (...) {
        // The update must be closed on failure too. Otherwise the counter would stay above zero
        // and the list would put off its layout for good.
        owner_.EndUpdate();
        throw;
    }
    owner_.EndUpdate();
}

// Puts the item in place, then repairs whatever is stored as an index (item numbers, focus,
// anchor, top row) before layout and events run. The steps build on each other, so keep their
// order.
ListViewItem* ListView::ListViewItemCollection::Insert(int index, std::unique_ptr<ListViewItem> item) {
    if (index < 0 || index > Count()) throw Detail::InvalidIndex("index", index);
    if (!item) throw ArgumentNullException("item");
    if (item->owner_)
        throw ArgumentException("Cannot add or insert the item '" + item->GetText() +
                                    "' in more than one place. You must first remove it from its current location.",
                                "item");
    ListViewItem* raw = item.get();
    raw->owner_ = &owner_;
    items_.insert(items_.begin() + index, std::move(item));
    // The new item and those after it get their positions here; MoveFocus and the layout below
    // rely on them.
    owner_.Renumber(index);
    // Focus and anchor are positions, not pointers, so they must move along with their items.
    // Inserting at 2 turns a focus of 2 into 3 and leaves a focus of 1 alone; -1 is below every
    // valid index and stays.
    for (int* slot : {&owner_.focused_, &owner_.anchor_})
        if (*slot >= index) ++*slot;
    // Details keeps its top item in view.
    if (owner_.IsDetails() && index < owner_.vPos_) ++owner_.vPos_;
    // An item can arrive with its focus flag already set. The flag is cleared and set again
    // through MoveFocus, which also takes the focus from the former holder. After the shift above
    // `focused_` cannot equal `index`, so MoveFocus does not return early.
    if (raw->Focused_) {
        raw->Focused_ = false;
        owner_.MoveFocus(index);
    }
    // A known maximum can only grow by an insert, so measuring the new text is enough. A value of
    // -1 means not measured yet and is left for MeasureCells to fill.
    if (owner_.GetView() == View::List && owner_.maxTextWidth_ >= 0)
        owner_.maxTextWidth_ = std::max(owner_.maxTextWidth_, owner_.MeasureItemText(*raw));
    owner_.ContentChanged();
    // An item that comes in selected changes the selection. The event is raised last, when the
    // item is numbered and focus and anchor are right; ItemSelectionChanged is not raised for it.
    if (raw->Selected_) {
        EventArgs e;
        owner_.OnSelectedIndexChanged(e);
    }
    return raw;
}

std::unique_ptr<ListViewItem> ListView::ListViewItemCollection::Remove(ListViewItem* item) {
    // Null and items of other lists give -1 here and so return nullptr without an exception,
    // unlike RemoveAt with a bad index.
    const int index = IndexOf(item);
    if (index < 0) return nullptr;
    return RemoveAt(index);
}

std::unique_ptr<ListViewItem> ListView::ListViewItemCollection::RemoveAt(int index) {
    if (index < 0 || index >= Count()) throw Detail::InvalidIndex("index", index);
    std::unique_ptr<ListViewItem> item = std::move(items_[static_cast<std::size_t>(index)]);
    items_.erase(items_.begin() + index);
    // Must follow the erase: ItemRemoved renumbers from `index`, where the next item now stands.
    owner_.ItemRemoved(index, *item);
    return item;
}

// Empties the list in one go and not item by item. It raises at most one SelectedIndexChanged, and
// no ItemSelectionChanged.
void ListView::ListViewItemCollection::Clear() {
    if (items_.empty()) return;
    bool selected = false;
    for (auto& item : items_) {
        // Noted while the items still exist, since the event is raised only after they are gone.
        selected = selected || item->Selected_;
        item->owner_ = nullptr;
        item->index_ = -1;
        item->Focused_ = false;
    }
    items_.clear();
    // These are all derived from the items: no focus, no anchor, scrolled to the start, and a text
    // width to be measured anew.
    owner_.focused_ = owner_.anchor_ = -1;
    owner_.vPos_ = owner_.hPos_ = 0;
    owner_.maxTextWidth_ = -1;
    owner_.ContentChanged();
    if (selected) {
        EventArgs e;
        owner_.OnSelectedIndexChanged(e);
    }
}

ListViewItem* ListView::ListViewItemCollection::operator[](int index) const {
    if (index < 0 || index >= Count()) throw Detail::InvalidIndex("index", index);
    return items_[static_cast<std::size_t>(index)].get();
}

// Needs no search, because Renumber keeps `index_` equal to the position. The owner test makes
// null and foreign items give -1, even when a foreign item's number would be valid here.
int ListView::ListViewItemCollection::IndexOf(const ListViewItem* item) const {
    return item && item->owner_ == &owner_ ? item->index_ : -1;
}

// ---- construction and properties ---------------------------------------------------------------

ListView::ListView() {
    // A native-looking control that paints itself plainly.
    SetStyle(ControlStyles::UserPaint | ControlStyles::OptimizedDoubleBuffer | ControlStyles::ResizeRedraw, true);
    // The size has to be set before UpdateScrollState below, which works out the bars from the
    // control's width and height.
    InitializeDefaultSize(DefaultSize);
    // While the Control base is being constructed, virtual calls do not reach this class's
    // GetCreateParams, so the styles are brought up to date here.
    UpdateStyles();
    UpdateScrollState();
}

// Clears the back pointers before the collections are destroyed, so no item or column points at a
// list that is going away.
ListView::~ListView() {
    for (auto& item : Items_.items_) item->owner_ = nullptr;
    for (auto& column : Columns_.items_) column->owner_ = nullptr;
}

void ListView::Clear() {
    // Both Clear calls ask for a new layout; the update joins them into one. SelectedIndexChanged
    // is not delayed: it can arrive after the items are gone while the columns are still there.
    BeginUpdate();
    Items_.Clear();
    Columns_.Clear();
    EndUpdate();
}

void ListView::SetView(View value) {
    Detail::CheckEnumArgument(value, View::LargeIcon, View::Tile, "value", "View");
    if (value == View_) return;
    View_ = value;
    // The offsets do not carry over, because their units differ: a vertical position of 5 means
    // five rows in Details but five pixels in LargeIcon.
    vPos_ = hPos_ = 0;
    maxTextWidth_ = -1;
    ContentChanged();
}

void ListView::SetFullRowSelect(bool value) { Detail::StoreAndInvalidate(this, FullRowSelect_, value); }

void ListView::SetGridLines(bool value) { Detail::StoreAndInvalidate(this, GridLines_, value); }

// Turning multiple selection off must leave at most one selected item. The one with the lowest
// index stays, and SelectOnly reports the others as deselected. Turning it on changes no item.
void ListView::SetMultiSelect(bool value) {
    if (value == MultiSelect_) return;
    MultiSelect_ = value;
    if (!value) {
        std::vector<int> selected = GetSelectedIndices();
        if (selected.size() > 1) SelectOnly(selected.front());
    }
}

void ListView::SetScrollable(bool value) {
    if (value == Scrollable_) return;
    // With scrolling off UpdateScrollState shows no bars, and the Max functions return 0 without a
    // bar, so the new layout also returns the view to the start.
    Scrollable_ = value;
    ContentChanged();
}

void ListView::SetBorderStyle(BorderStyle value) {
    Detail::CheckEnumArgument(value, BorderStyle::None, BorderStyle::Fixed3D, "value", "BorderStyle");
    if (value == BorderStyle_) return;
    BorderStyle_ = value;
    // The border takes room from the client area, so the styles change before the layout is worked
    // out again.
    UpdateStyles();
    ContentChanged();
}

void ListView::SetHeaderStyle(ColumnHeaderStyle value) {
    Detail::CheckEnumArgument(value, ColumnHeaderStyle::None, ColumnHeaderStyle::Clickable, "value",
                              "ColumnHeaderStyle");
    if (value == HeaderStyle_) return;
    HeaderStyle_ = value;
    ContentChanged();
}

Color ListView::GetBackColor() const { return GetBackColorOr(Color::FromKnownColor(KnownColor::Window)); }

// The bar bits follow `vBar_` and `hBar_` alone; what the base supplied is cleared first.
// UpdateScrollState must therefore store both fields before it calls UpdateStyles.
CreateParams ListView::GetCreateParams() const {
    CreateParams cp = Control::GetCreateParams();
    Detail::ApplyBorderStyle(cp, BorderStyle_);
    cp.Style &= ~(N::WS_HSCROLL | N::WS_VSCROLL);
    if (vBar_) cp.Style |= N::WS_VSCROLL;
    if (hBar_) cp.Style |= N::WS_HSCROLL;
    return cp;
}

// Calls nest: layout waits until as many EndUpdate calls have followed.
void ListView::BeginUpdate() { ++updateCount_; }

void ListView::EndUpdate() {
    // A call without a matching BeginUpdate is ignored, so the counter never drops below zero.
    if (updateCount_ == 0) return;
    // Only the outermost call goes on, and only when something asked for a layout in the meantime.
    if (--updateCount_ > 0 || !updatePending_) return;
    updatePending_ = false;
    ContentChanged();
}

// ---- the items ---------------------------------------------------------------------------------------

void ListView::Renumber(int from) {
    // Restores the rule that `index_` equals the position in the collection, which IndexOf and the
    // hit tests' callers depend on. It must run after each insert or erase; items before `from`
    // have not moved and are skipped.
    for (int i = std::max(0, from); i < Items_.Count(); ++i) Items_.items_[static_cast<std::size_t>(i)]->index_ = i;
}

// Called when the item has already left the collection but is still alive. It loses owner, number
// and focus yet keeps its selected flag, so adding it again makes it selected there.
void ListView::ItemRemoved(int index, ListViewItem& item) {
    item.owner_ = nullptr;
    item.index_ = -1;
    const bool wasSelected = item.Selected_;
    if (item.Focused_) item.Focused_ = false;
    Renumber(index);
    // When item 3 goes, a focus or anchor of 3 becomes -1, one of 5 becomes 4 and one of 1 stays.
    for (int* slot : {&focused_, &anchor_}) {
        if (*slot == index) *slot = -1;
        else if (*slot > index) --*slot;
    }
    // Details counts its position in rows, so removing a row above the top one must lower the
    // position to keep the same item on top. The other views count pixels and are only clamped
    // later.
    if (IsDetails() && index < vPos_) --vPos_;
    // The removed item may have been the widest, which the cached maximum alone cannot tell, so it
    // is measured again when next needed.
    maxTextWidth_ = -1;
    ContentChanged();
    if (wasSelected) {
        EventArgs e;
        OnSelectedIndexChanged(e);
    }
}

// Only the List view sizes its cells by the item texts. Elsewhere cells have fixed or column
// widths, so a repaint is enough.
void ListView::ItemChanged(ListViewItem&) {
    if (View_ == View::List) {
        maxTextWidth_ = -1;
        ContentChanged();
        return;
    }
    Invalidate();
}

// The common way to ask for layout and repaint after a change. During an update it only notes the
// request, and the last EndUpdate calls it again.
void ListView::ContentChanged() {
    if (updateCount_ > 0) {
        updatePending_ = true;
        return;
    }
    UpdateScrollState();
    Invalidate();
}

// The width of the bare text, without the padding that text drawing normally adds. With NoPrefix
// an ampersand counts as a character and not as a mnemonic mark.
int ListView::MeasureItemText(const ListViewItem& item) const {
    if (item.GetText().empty()) return 0;
    return TextRenderer::MeasureText(
               item.GetText(), GetFont(), Size(),
               TextFormatFlags::NoPadding | TextFormatFlags::SingleLine | TextFormatFlags::NoPrefix)
        .Width;
}

// ---- selection and focus --------------------------------------------------------------------------------

std::vector<int> ListView::GetSelectedIndices() const {
    std::vector<int> out;
    // Walking the items in display order gives ascending indices; SetMultiSelect relies on that to
    // keep the first one.
    for (const auto& item : Items_.items_)
        if (item->Selected_) out.push_back(item->index_);
    return out;
}

std::vector<ListViewItem*> ListView::GetSelectedItems() const {
    std::vector<ListViewItem*> out;
    for (const auto& item : Items_.items_)
        if (item->Selected_) out.push_back(item.get());
    return out;
}

ListViewItem* ListView::GetFocusedItem() const { return focused_ >= 0 ? Items_[focused_] : nullptr; }

void ListView::SetFocusedItem(ListViewItem* item) {
    if (!item) {
        if (focused_ >= 0) Items_[focused_]->SetFocused(false);
        return;
    }
    // The index of an item in another list would point at an unrelated item here, so such an item
    // is refused.
    if (item->owner_ != this) throw ArgumentException("The item is not an item of this list view.", "value");
    MoveFocus(item->index_);
}

// Called before the flag changes; the new value is stored here. An equal value returns at once, so
// setting a property twice raises no second event.
void ListView::ItemSelectedChanged(ListViewItem& item, bool value) {
    if (item.Selected_ == value) return;
    // With single selection the former item has to be deselected as well, so the change goes
    // through SelectOnly, which reports both items.
    if (value && !MultiSelect_) {
        SelectOnly(item.index_);
        return;
    }
    // One item: no pass over the others.
    item.Selected_ = value;
    ReportSelection({&item});
}

void ListView::ItemFocusedChanged(ListViewItem& item, bool value) {
    if (value) {
        MoveFocus(item.index_);
    } else if (item.Focused_) {
        // The flag and `focused_` must change together: at most one item carries the flag, and it
        // is the one at `focused_`.
        item.Focused_ = false;
        focused_ = -1;
        Invalidate();
    }
}

// Moves the focus mark from the old item to the new one without touching the selection. An index
// of -1 just removes it, and no event is raised.
void ListView::MoveFocus(int index) {
    if (index == focused_) return;
    // The upper bound is tested too, because the indexing operator throws for a position beyond
    // the current items.
    if (focused_ >= 0 && focused_ < Items_.Count()) Items_[focused_]->Focused_ = false;
    focused_ = index;
    if (index >= 0) Items_[index]->Focused_ = true;
    Invalidate();
}

// Brings all selected flags to the wanted state, then reports the items that differ. `wanted`
// needs one entry per item. Every flag is written before the first event, so a handler sees the
// finished selection and not a half-changed one.
void ListView::ChangeSelection(const std::vector<bool>& wanted) {
    std::vector<ListViewItem*> changed;
    for (int i = 0; i < Items_.Count(); ++i) {
        ListViewItem* item = Items_[i];
        if (item->Selected_ != wanted[static_cast<std::size_t>(i)]) {
            item->Selected_ = wanted[static_cast<std::size_t>(i)];
            changed.push_back(item);
        }
    }
    ReportSelection(changed);
}

// Raises ItemSelectionChanged for each changed item and then SelectedIndexChanged once. Moving the
// selection from item 2 to item 5 gives two item events, 2 off and 5 on, and one final event.
// Nothing changed means no event.
void ListView::ReportSelection(const std::vector<ListViewItem*>& changed) {
    if (changed.empty()) return;
    Invalidate();
    // Taken before the first handler can run. After each handler the members may be touched only
    // if this still finds the control.
    System::WeakRef<Control> alive(this);
    for (ListViewItem* item : changed) {
        // A handler may have taken the item out or destroyed the list.
        if (!alive.Get()) return;
        if (Items_.IndexOf(item) < 0) continue;
        // The index and state are read at this moment, so they reflect what earlier handlers have
        // done.
        ListViewItemSelectionChangedEventArgs e(item, item->index_, item->Selected_);
        OnItemSelectionChanged(e);
    }
    // The last item handler may have destroyed the list too, and the loop does not test again
    // after it.
    if (!alive.Get()) return;
    EventArgs e;
    OnSelectedIndexChanged(e);
}

// An index out of range selects nothing, and OnMouseDown passes -1 to clear the selection.
void ListView::SelectOnly(int index) {
    std::vector<bool> wanted(static_cast<std::size_t>(Items_.Count()), false);
    if (index >= 0 && index < Items_.Count()) wanted[static_cast<std::size_t>(index)] = true;
    ChangeSelection(wanted);
}

void ListView::SelectRange(int from, int to, bool keepOthers) {
    // The ends may come in either order, as the anchor can lie below or above the target. On an
    // empty list Control+A passes 0 and -1, and the empty `wanted` then changes nothing.
    if (from > to) std::swap(from, to);
    std::vector<bool> wanted(static_cast<std::size_t>(Items_.Count()), false);
    for (int i = 0; i < Items_.Count(); ++i)
        wanted[static_cast<std::size_t>(i)] = (i >= from && i <= to) || (keepOthers && Items_[i]->Selected_);
    ChangeSelection(wanted);
}

// ---- geometry ---------------------------------------------------------------------------------------------

int ListView::GetRowHeight() const { return GetFont().GetHeight() + 4; }

// Returns 0 when the header is hidden, so the geometry code can subtract it without asking for the
// style.
int ListView::GetHeaderHeight() const {
    return HeaderStyle_ == ColumnHeaderStyle::None ? 0 : GetFont().GetHeight() + 8;
}

int ListView::ColumnsWidth() const {
    int w = 0;
    for (const auto& c : Columns_.items_) w += c->GetWidth();
    return w;
}

// The whole rows below the header. With 200 pixels, a header of 23 and rows of 19 it is 177 / 19 =
// 9. At least 1 is returned, so that page steps still move in a very low control.
int ListView::RowsFit(int clientHeight) const {
    return std::max(1, (clientHeight - GetHeaderHeight()) / GetRowHeight());
}

// Works out the cell size and how many cells make a line for a given client size. The size is a
// parameter because UpdateScrollState tries sizes with and without bars. A line is a row of cells,
// except in List, where it is a column.
ListView::Cells ListView::MeasureCells(int clientWidth, int clientHeight) const {
    const int fh = GetFont().GetHeight();
    Cells c;
    switch (View_) {
        case View::Details:
            c.width = ColumnsWidth();
            c.height = GetRowHeight();
            break;
        case View::LargeIcon:
            c.width = kLargeCellWidth;
            // Icon, gap, two lines of text and a margin: with a font 15 pixels high, 32 + 4 + 30 +
            // 6 = 72.
            c.height = kLargeIcon + 4 + 2 * fh + 6;
            break;
        case View::SmallIcon:
            c.width = kSmallCellWidth;
            c.height = std::max(kSmallIcon, fh) + 4;
            break;
        case View::Tile:
            c.width = kTileCellWidth;
            c.height = std::max(kLargeIcon, 2 * fh) + 8;
            break;
        case View::List: {
            // Measuring every text is costly, so it is done only when the cached value has been
            // reset to -1.
            if (maxTextWidth_ < 0) {
                maxTextWidth_ = 0;
                for (const auto& item : Items_.items_) maxTextWidth_ = std::max(maxTextWidth_, MeasureItemText(*item));
            }
            c.width = std::min(maxTextWidth_, kListMaxTextWidth) + kSmallIcon + 4 + 8;
            c.height = std::max(kSmallIcon, fh) + 4;
            // List fills downwards, so the height decides: 110 pixels with rows of 20 hold 5 items
            // per column.
            c.perLine = std::max(1, clientHeight / c.height);
            return c;
        }
    }
    // A Details view without columns has a width of 0, so the divisor is raised to 1. The outer
    // limit keeps one cell per line when the client is narrower than a cell, since later code
    // divides by `perLine`.
    c.perLine = std::max(1, clientWidth / std::max(1, c.width));
    return c;
}

bool ListView::OverflowsVertically(int clientWidth, int clientHeight) const {
    const int n = Items_.Count();
    if (n == 0) return false;
    // Uses the plain quotient and not RowsFit, whose minimum of 1 would hide that a single row
    // does not fit.
    if (IsDetails()) return n > (clientHeight - GetHeaderHeight()) / GetRowHeight();
    const Cells c = MeasureCells(clientWidth, clientHeight);
    // List adds columns to the side instead of rows below, so it overflows downwards only when one
    // row is taller than the client area.
    if (View_ == View::List) return c.height > clientHeight;
    // For example 10 items at 4 a line fill 3 lines; at 72 pixels each that is 216, which
    // overflows a height of 200.
    return CeilDiv(n, c.perLine) * c.height > clientHeight;
}

bool ListView::OverflowsHorizontally(int clientWidth, int clientHeight) const {
    // Tested before the item count, since the columns can be wider than the client area even when
    // the list is empty.
    if (IsDetails()) return ColumnsWidth() > clientWidth;
    const int n = Items_.Count();
    if (n == 0) return false;
    const Cells c = MeasureCells(clientWidth, clientHeight);
    if (View_ == View::List) return CeilDiv(n, c.perLine) * c.width > clientWidth;
    // The icon and tile views wrap their items, so only a single cell wider than the client area
    // overflows sideways.
    return c.width > clientWidth;
}

// Decides which bars are needed, applies them, measures the cells for the resulting client area
// and brings the positions back into range. Later steps read what earlier ones store, so the order
// matters.
void ListView::UpdateScrollState() {
    // UpdateStyles below can change the client size, and OnClientSizeChanged then calls back into
    // this method. The flag stops that inner call.
    if (updatingScroll_ || IsDisposed()) return;
    if (updateCount_ > 0) {
        updatePending_ = true;
        return;
    }
    FlagScope scope(updatingScroll_);
    const int border = BorderStyle_ == BorderStyle::Fixed3D   ? SystemInformation::GetBorder3DSize().Width
                       : BorderStyle_ == BorderStyle::FixedSingle ? SystemInformation::GetBorderSize().Width
                                                                  : 0;
    // Starts from the outer size less the border, because the client size already lacks the room
    // of the bars shown now.
    const int fullW = std::max(0, GetWidth() - 2 * border);
    const int fullH = std::max(0, GetHeight() - 2 * border);
    const int barW = SystemInformation::GetVerticalScrollBarWidth();
    const int barH = SystemInformation::GetHorizontalScrollBarHeight();
    bool needV = false, needH = false;
    if (Scrollable_) {
        // One bar takes room from the other direction.
        for (int pass = 0; pass < 3; ++pass) {
            // With a client 200 wide, columns of 190 fit at first. If the rows overflow, a
            // vertical bar of 17 leaves 183, and the next pass finds that a horizontal bar is
            // needed as well.
            const int cw = std::max(0, fullW - (needV ? barW : 0));
            const int ch = std::max(0, fullH - (needH ? barH : 0));
            const bool v = OverflowsVertically(cw, ch);
            const bool h = OverflowsHorizontally(cw, ch);
            if (v == needV && h == needH) break;
            // Within the loop a bar is only ever switched on. That keeps the two from turning each
            // other on and off, and three passes are enough to settle both.
            needV = needV || v;
            needH = needH || h;
        }
    }
    const bool changed = needV != vBar_ || needH != hBar_;
    vBar_ = needV;
    hBar_ = needH;
    if (IsHandleCreated()) {
        auto& table = N::HandleTable::Instance();
        table.ShowScrollBar(GetHandle(), N::SB_VERT, vBar_, false);
        table.ShowScrollBar(GetHandle(), N::SB_HORZ, hBar_, false);
    }
    if (changed) UpdateStyles();  // the client size follows the bars
    // Read after UpdateStyles, so that the cells are measured for the area that is really left.
    const Size client = GetClientSize();
    cells_ = MeasureCells(client.Width, client.Height);
    // Runs after `cells_` is set, because both limits are computed from it. This is what pulls the
    // view back when items at the end were removed or the control grew.
    vPos_ = std::clamp(vPos_, 0, MaxVertical());
    hPos_ = std::clamp(hPos_, 0, MaxHorizontal());
    ApplyNativeScroll();
    Invalidate();
}

// The largest vertical position, in rows for Details and in pixels for the other views. Without a
// bar it is 0.
int ListView::MaxVertical() const {
    const Size client = GetClientSize();
    const int n = Items_.Count();
    if (!vBar_ || n == 0) return 0;
    // With 50 items and 10 whole rows the last position is 40, which shows items 40 to 49.
    if (IsDetails()) return std::max(0, n - RowsFit(client.Height));
    if (View_ == View::List) return 0;
    return std::max(0, CeilDiv(n, cells_.perLine) * cells_.height - client.Height);
}

// The largest horizontal offset, in pixels in every view, and 0 without a bar. It needs a current
// `cells_`.
int ListView::MaxHorizontal() const {
    const Size client = GetClientSize();
    if (!hBar_) return 0;
    if (IsDetails()) return std::max(0, ColumnsWidth() - client.Width);
    if (View_ == View::List)
        return std::max(0, CeilDiv(Items_.Count(), cells_.perLine) * cells_.width - client.Width);
    return std::max(0, cells_.width - client.Width);
}

// Copies positions and ranges to the native bars. Before the handle exists there is nothing to
// set, and OnHandleCreated catches up.
void ListView::ApplyNativeScroll() {
    if (!IsHandleCreated()) return;
    auto& table = N::HandleTable::Instance();
    const System::IntPtr hwnd = GetHandle();
    const Size client = GetClientSize();
    N::SCROLLINFO v;
    v.fMask = N::SIF_RANGE | N::SIF_PAGE | N::SIF_POS;
    if (IsDetails()) {
        // The native thumb stops at nMax - nPage + 1. For 50 rows and a page of 10 that is 49 - 10
        // + 1 = 40, the same limit as MaxVertical, so the thumb and the keyboard end at the same
        // place.
        v.nMax = std::max(0, Items_.Count() - 1);
        v.nPage = RowsFit(client.Height);
    } else {
        v.nMax = View_ == View::List ? 0 : std::max(0, CeilDiv(Items_.Count(), cells_.perLine) * cells_.height - 1);
        v.nPage = std::max(0, client.Height);
    }
    v.nPos = vPos_;
    N::SCROLLINFO h;
    h.fMask = N::SIF_RANGE | N::SIF_PAGE | N::SIF_POS;
    // The range is inclusive, so content 500 pixels wide has 499 as its last position.
    h.nMax = std::max(0, (IsDetails() ? ColumnsWidth()
                          : View_ == View::List ? CeilDiv(Items_.Count(), cells_.perLine) * cells_.width
                                                : cells_.width) -
                             1);
    h.nPage = std::max(0, client.Width);
    h.nPos = hPos_;
    table.SetScrollInfo(hwnd, N::SB_VERT, v, true, false);
    table.SetScrollInfo(hwnd, N::SB_HORZ, h, true, false);
    // SetScrollInfo shows and hides the bars by their range; the list
    // decides that itself.
    table.ShowScrollBar(hwnd, N::SB_VERT, vBar_, false);
    table.ShowScrollBar(hwnd, N::SB_HORZ, hBar_, false);
}

// The one place where the user's scrolling changes the positions. It takes 64-bit values, so
// callers may add large steps without overflow, and clamps them to the valid range.
void ListView::ScrollTo(std::int64_t vertical, std::int64_t horizontal) {
    const int v = Detail::ClampScrollPosition(vertical, 0, MaxVertical());
    const int h = Detail::ClampScrollPosition(horizontal, 0, MaxHorizontal());
    // At the end of the range a further step changes nothing and causes no repaint.
    if (v == vPos_ && h == hPos_) return;
    vPos_ = v;
    hPos_ = h;
    ApplyNativeScroll();
    Invalidate();
}

// The cell in content coordinates, before scrolling and without the header. Callers pass a valid
// index.
Rectangle ListView::ContentRect(int index) const {
    const Cells& c = cells_;
    if (IsDetails()) return {0, index * c.height, c.width, c.height};
    // List counts down and then across: with 5 a column, item 7 is in column 1, row 2.
    if (View_ == View::List) return {index / c.perLine * c.width, index % c.perLine * c.height, c.width, c.height};
    // The other views count across and then down: with 4 a row, item 7 is in row 1, column 3.
    return {index % c.perLine * c.width, index / c.perLine * c.height, c.width, c.height};
}

Rectangle ListView::GetItemRect(int index) const {
    if (index < 0 || index >= Items_.Count()) throw Detail::InvalidIndex("index", index);
    Rectangle r = ContentRect(index);
    r.X -= hPos_;
    // Details turns its row position into pixels and makes room for the header. With rows of 19, a
    // header of 23 and top row 3, item 5 lies at 95 - (57 - 23) = 61, two rows below the header.
    r.Y -= IsDetails() ? vPos_ * cells_.height - GetHeaderHeight() : vPos_;
    return r;
}

ListViewItem* ListView::GetItemAt(int x, int y) const {
    // Negative coordinates are refused first, because integer division rounds towards zero and
    // would place a point just outside in the first cell.
    if (x < 0 || y < 0 || Items_.Count() == 0) return nullptr;
    const Cells& c = cells_;
    const int cx = x + hPos_;
    int index = -1;
    if (IsDetails()) {
        // The header and the space right of the last column belong to no item. With no columns the
        // width is 0, so every point is caught here.
        if (y < GetHeaderHeight() || cx >= c.width) return nullptr;
        index = vPos_ + (y - GetHeaderHeight()) / c.height;
    } else if (View_ == View::List) {
        const int row = y / c.height;
        // The strip below the last whole row holds no cells. Without this test a click there would
        // give the first item of the next column.
        if (row >= c.perLine) return nullptr;
        index = cx / c.width * c.perLine + row;
    } else {
        const int column = cx / c.width;
        // In the same way, the gap at the right edge would otherwise give the first item of the
        // next row.
        if (column >= c.perLine) return nullptr;
        index = (y + vPos_) / c.height * c.perLine + column;
    }
    // Covers the blank cells after the last item.
    return index >= 0 && index < Items_.Count() ? Items_[index] : nullptr;
}

// Gives -1 only for an empty list. In the pixel views the divisions round down, so a line that is
// partly scrolled out still counts as the first.
int ListView::FirstVisibleIndex() const {
    if (Items_.Count() == 0) return -1;
    if (IsDetails()) return vPos_;
    if (View_ == View::List) return std::min(Items_.Count() - 1, hPos_ / cells_.width * cells_.perLine);
    return std::min(Items_.Count() - 1, vPos_ / cells_.height * cells_.perLine);
}

ListViewItem* ListView::GetTopItem() const {
    if (View_ == View::LargeIcon || View_ == View::SmallIcon || View_ == View::Tile)
        throw InvalidOperationException("Cannot get the top item in LargeIcon, SmallIcon, and Tile views.");
    const int index = FirstVisibleIndex();
    return index >= 0 ? Items_[index] : nullptr;
}

void ListView::SetTopItem(ListViewItem* item) {
    if (View_ == View::LargeIcon || View_ == View::SmallIcon || View_ == View::Tile)
        throw InvalidOperationException("Cannot set the top item in LargeIcon, SmallIcon, and Tile views.");
    // Null is ignored, but only after the view test, so it still throws in the icon and tile
    // views.
    if (!item) return;
    if (item->owner_ != this) throw ArgumentException("The item is not an item of this list view.", "value");
    // Details puts the row on top, and List scrolls to the column that holds the item. ScrollTo
    // limits the move: with 50 rows and 10 shown, asking for item 45 stops at row 40.
    if (IsDetails())
        ScrollTo(item->index_, hPos_);
    else
        ScrollTo(vPos_, static_cast<std::int64_t>(item->index_ / cells_.perLine) * cells_.width);
}

// Scrolls by the least amount that shows the item, and not at all when it is already in view.
void ListView::EnsureVisible(int index) {
    if (index < 0 || index >= Items_.Count()) throw Detail::InvalidIndex("index", index);
    const Size client = GetClientSize();
    const Rectangle r = ContentRect(index);
    if (IsDetails()) {
        const int fit = RowsFit(client.Height);
        // With 10 rows shown from row 0, item 12 moves the top to 12 - 10 + 1 = 3, so it becomes
        // the last whole row.
        if (index < vPos_) ScrollTo(index, hPos_);
        else if (index >= vPos_ + fit) ScrollTo(index - fit + 1, hPos_);
    } else if (View_ == View::List) {
        if (r.X < hPos_) ScrollTo(vPos_, r.X);
        else if (r.GetRight() > hPos_ + client.Width) ScrollTo(vPos_, r.GetRight() - client.Width);
    } else {
        if (r.Y < vPos_) ScrollTo(r.Y, hPos_);
        else if (r.GetBottom() > vPos_ + client.Height) ScrollTo(r.GetBottom() - client.Height, hPos_);
    }
}

// ---- scrolling messages and the wheel ----------------------------------------------------------------------

int ListView::LineStep(bool vertical) const {
    // The steps use the units of the positions: one row in Details, one line of cells in pixels
    // elsewhere.
    if (vertical) return IsDetails() ? 1 : cells_.height;
    return View_ == View::List ? cells_.width : kDetailsLineStep;
}

int ListView::PageStep(bool vertical) const {
    const Size client = GetClientSize();
    if (vertical) return IsDetails() ? RowsFit(client.Height) : std::max(1, client.Height);
    return std::max(1, client.Width);
}

void ListView::ScrollMessage(Message& m, bool vertical) {
    // LParam is zero for the window's own bars and holds a handle when a separate scroll bar
    // control sent the message; those messages are not meant for the list.
    if (m.LParam != 0) {
        DefWndProc(m);
        return;
    }
    const int current = vertical ? vPos_ : hPos_;
    // Kept in 64 bits while a step is added; ScrollTo brings it back into range.
    std::int64_t pos = current;
    switch (N::LOWORD(m.WParam)) {
        case N::SB_LINEUP: pos -= LineStep(vertical); break;
        case N::SB_LINEDOWN: pos += LineStep(vertical); break;
        case N::SB_PAGEUP: pos -= PageStep(vertical); break;
        case N::SB_PAGEDOWN: pos += PageStep(vertical); break;
        case N::SB_THUMBPOSITION:
        case N::SB_THUMBTRACK:
            // The high word of WParam has room for only 16 bits of position, so the handle is
            // passed along with it.
            pos = Detail::ThumbPositionOf(IsHandleCreated() ? GetHandle() : 0, vertical ? N::SB_VERT : N::SB_HORZ,
                                          m.WParam);
            break;
        case N::SB_TOP: pos = 0; break;
        case N::SB_BOTTOM: pos = vertical ? MaxVertical() : MaxHorizontal(); break;
        case N::SB_ENDSCROLL: break;
        default: DefWndProc(m); return;
    }
    if (vertical)
        ScrollTo(pos, hPos_);
    else
        ScrollTo(vPos_, pos);
    m.Result = 0;
}

void ListView::WmVScroll(Message& m) { ScrollMessage(m, true); }
void ListView::WmHScroll(Message& m) { ScrollMessage(m, false); }

void ListView::OnMouseWheel(MouseEventArgs& e) {
    auto* handled = dynamic_cast<HandledMouseEventArgs*>(&e);
    // Movements smaller than a whole notch round to zero: a delta of 60 or -60 scrolls nothing
    // here.
    const int notches = e.GetDelta() / 120;
    if (!(handled && handled->GetHandled()) && notches != 0) {
        // A setting of zero or below counts as one line, so the wheel neither stands still nor
        // turns around.
        const int lines = std::max(1, SystemInformation::GetMouseWheelScrollLines());
        bool scrolled = false;
        if (vBar_) {
            // A positive delta means away from the user, so it is subtracted: one notch at 3 lines
            // moves a Details view from row 10 to row 7.
            ScrollTo(static_cast<std::int64_t>(vPos_) - static_cast<std::int64_t>(notches) * lines * LineStep(true),
                     hPos_);
            scrolled = true;
        } else if (hBar_ && View_ == View::List) {
            // A List view without a vertical bar turns the wheel sideways, one column a notch
            // whatever the line setting says.
            ScrollTo(vPos_, static_cast<std::int64_t>(hPos_) - static_cast<std::int64_t>(notches) * LineStep(false));
            scrolled = true;
        }
        // Set before the base call below, so that handlers find the event marked and the view
        // already moved. It is also set when the view was at its limit.
        if (scrolled && handled) handled->SetHandled(true);
    }
    Control::OnMouseWheel(e);
}

// ---- mouse and keys -------------------------------------------------------------------------------------------

void ListView::OnMouseDown(MouseEventArgs& e) {
    Control::OnMouseDown(e);
    if (e.GetButton() != MouseButtons::Left && e.GetButton() != MouseButtons::Right) return;
    if (!GetFocused()) Focus();
    const Point p = e.GetLocation();
    if (IsDetails() && p.Y < GetHeaderHeight()) {
        if (e.GetButton() != MouseButtons::Left) return;
        // The edge test comes before the click test, so a press close to an edge starts a resize
        // and raises no ColumnClick.
        const int edge = ColumnEdgeAt(p.X);
        if (edge >= 0) {
            int right = -hPos_;
            for (int i = 0; i <= edge; ++i) right += Columns_[i]->GetWidth();
            resizing_ = edge;
            // Remembers how far from the edge the press was, so the edge does not jump to the
            // pointer. With the edge at 100 and a press at 103 the grip is 3, and moving to 123
            // puts the edge at 120.
            resizeGrip_ = p.X - right;
            return;
        }
        if (HeaderStyle_ != ColumnHeaderStyle::Clickable) return;
        // Takes off one width after another until the rest is negative. With widths 60 and 80, a
        // point at 100 leaves 40 and then -40, so it is column 1.
        int x = p.X + hPos_;
        for (int i = 0; i < Columns_.Count(); ++i) {
            x -= Columns_[i]->GetWidth();
            if (x < 0) {
                ColumnClickEventArgs args(i);
                OnColumnClick(args);
                return;
            }
        }
        return;
    }
    ListViewItem* item = GetItemAt(p.X, p.Y);
    // Without FullRowSelect only the first cell of a Details row counts.
    if (item && IsDetails() && !FullRowSelect_ && Columns_.Count() > 0 && p.X + hPos_ >= Columns_[0]->GetWidth())
        item = nullptr;
    const Keys modifiers = GetModifierKeys();
    const bool ctrl = (modifiers & Keys::Control) == Keys::Control;
    const bool shift = (modifiers & Keys::Shift) == Keys::Shift;
    if (!item) {
        // A click on empty space clears the selection, but with Control held it is kept, so that a
        // near miss does not lose it.
        if (!ctrl) SelectOnly(-1);
        return;
    }
    const int index = item->index_;
    // Control with the left button toggles one item, and Shift selects from the anchor. Otherwise
    // the item becomes the only one selected, except on a right click on a selected item, which
    // keeps the whole selection for a context menu.
    if (MultiSelect_ && ctrl && e.GetButton() == MouseButtons::Left) {
        item->SetSelected(!item->Selected_);
        anchor_ = index;
    } else if (MultiSelect_ && shift && anchor_ >= 0) {
        // The anchor stays where it is, so further clicks with Shift stretch or shrink the range
        // from the same end.
        SelectRange(anchor_, index, false);
    } else if (!(e.GetButton() == MouseButtons::Right && item->Selected_)) {
        SelectOnly(index);
        anchor_ = index;
    }
    if (Items_.IndexOf(item) < 0) return;
    // The number is read again and `index` is not reused, because selection handlers may have
    // shifted the items.
    MoveFocus(item->index_);
    EnsureVisible(item->index_);
}

int ListView::ColumnEdgeAt(int x) const {
    // The last edge within reach wins, so a column shrunk to nothing can
    // be pulled out again.
    int found = -1;
    // Starts at the negative offset, so the edges are in client coordinates like `x`. An edge at
    // 100 answers for 96 to 104.
    int right = -hPos_;
    for (int i = 0; i < Columns_.Count(); ++i) {
        right += Columns_[i]->GetWidth();
        if (x >= right - kResizeReach && x <= right + kResizeReach) found = i;
    }
    return found;
}

void ListView::OnMouseMove(MouseEventArgs& e) {
    Control::OnMouseMove(e);
    // A drag goes on even when the pointer leaves the header; only releasing the left button ends
    // it.
    if (resizing_ >= 0 && resizing_ < Columns_.Count()) {
        ColumnHeader& column = *Columns_[resizing_];
        int left = -hPos_;
        for (int i = 0; i < resizing_; ++i) left += Columns_[i]->GetWidth();
        // Takes the grip off the pointer to get the edge, then the column's left side to get the
        // width. With left 40, grip 3 and the pointer at 123 the width is 80.
        column.SetWidth(e.GetX() - resizeGrip_ - left);
        return;
    }
    const bool overEdge = IsDetails() && e.GetY() < GetHeaderHeight() && ColumnEdgeAt(e.GetX()) >= 0;
    SetCursor(overEdge ? Cursors::GetSizeWE() : nullptr);
}

void ListView::OnMouseUp(MouseEventArgs& e) {
    Control::OnMouseUp(e);
    if (e.GetButton() == MouseButtons::Left) resizing_ = -1;
}

void ListView::OnMouseDoubleClick(MouseEventArgs& e) {
    Control::OnMouseDoubleClick(e);
    // A press on a header edge has started a resize by now, and that must not count as activating
    // an item.
    if (e.GetButton() != MouseButtons::Left || resizing_ >= 0) return;
    ListViewItem* item = GetItemAt(e.GetX(), e.GetY());
    // The press came first and may have toggled the item off with Control, in which case nothing
    // is activated.
    if (item && item->Selected_) {
        EventArgs args;
        OnItemActivate(args);
    }
}

bool ListView::IsInputKey(Keys keyData) {
    // Combinations with Alt are never claimed as input, not even with the arrow keys.
    if ((keyData & Keys::Alt) == Keys::Alt) return false;
    return Detail::IsNavigationKey(keyData) || Control::IsInputKey(keyData);
}

// Finds the item a key moves to, without moving there. A result of -1 means that the key moves
// nothing; the current index means that the move is not possible.
int ListView::KeyTarget(Keys key) const {
    const int n = Items_.Count();
    if (n == 0) return -1;
    if (focused_ < 0) return 0;
    const int current = focused_;
    const Size client = GetClientSize();
    int step = 0;
    switch (View_) {
        case View::Details: {
            const int fit = RowsFit(client.Height);
            switch (key) {
                case Keys::Up: step = -1; break;
                case Keys::Down: step = 1; break;
                // The first press goes to the top row shown, and the next ones go back a page less
                // one row, so one row stays in sight. With top row 20 and 10 rows, item 25 goes to
                // 20 and then to 11.
                case Keys::PageUp: return std::max(0, current != vPos_ ? vPos_ : current - (fit - 1));
                case Keys::PageDown: {
                    // The mirror image: from the top with 10 rows shown, the first press goes to
                    // row 9 and the next to row 18.
                    const int bottom = std::min(n - 1, vPos_ + fit - 1);
                    return std::min(n - 1, current != bottom ? bottom : current + (fit - 1));
                }
                default: break;
            }
            break;
        }
        case View::List:
            switch (key) {
                case Keys::Up: step = -1; break;
                case Keys::Down: step = 1; break;
                // Neighbouring columns are a whole column of items apart.
                case Keys::Left: step = -cells_.perLine; break;
                case Keys::Right: step = cells_.perLine; break;
                default: break;
            }
            break;
        default: {
            const int rowsShown = std::max(1, client.Height / std::max(1, cells_.height));
            switch (key) {
                case Keys::Left: step = -1; break;
                case Keys::Right: step = 1; break;
                case Keys::Up: step = -cells_.perLine; break;
                case Keys::Down: step = cells_.perLine; break;
                // A page is the cells in the rows that fit: 4 a row and 3 rows make 12 items.
                case Keys::PageUp: step = -cells_.perLine * rowsShown; break;
                case Keys::PageDown: step = cells_.perLine * rowsShown; break;
                default: break;
            }
            break;
        }
    }
    // Home and End work alike in every view, so they are handled after the switch.
    if (key == Keys::Home) return 0;
    if (key == Keys::End) return n - 1;
    if (step == 0) return -1;
    const std::int64_t target = static_cast<std::int64_t>(current) + step;
    // With 10 items at 4 a row and the focus on 7, Down aims at 11 and stays on 7, while Page Down
    // goes to the last item, 9.
    if (target < 0 || target >= n) {
        // Rows and columns stop at the edge; lines move to the end.
        if (step == 1 || step == -1 || key == Keys::PageUp || key == Keys::PageDown)
            return static_cast<int>(std::clamp<std::int64_t>(target, 0, n - 1));
        return current;
    }
    return static_cast<int>(target);
}

void ListView::OnKeyDown(KeyEventArgs& e) {
    Control::OnKeyDown(e);
    // A handler that marked the key as handled has replaced the list's own reaction.
    if (e.GetHandled()) return;
    const Keys key = e.GetKeyCode();
    const bool ctrl = e.GetControl();
    const bool shift = e.GetShift();
    if (key == Keys::A && ctrl && !shift) {
        // With single selection the key selects nothing but is still consumed below.
        if (MultiSelect_) SelectRange(0, Items_.Count() - 1, false);
        e.SetHandled(true);
        return;
    }
    if (key == Keys::Return) {
        // Activation needs a selection, yet the key counts as handled either way.
        if (!GetSelectedIndices().empty()) {
            EventArgs args;
            OnItemActivate(args);
        }
        e.SetHandled(true);
        return;
    }
    if (key == Keys::Space) {
        if (focused_ >= 0) {
            // Space adds the focused item and leaves the others selected when MultiSelect is on;
            // with Control it toggles the item.
            ListViewItem* item = Items_[focused_];
            if (ctrl && MultiSelect_)
                item->SetSelected(!item->Selected_);
            else
                item->SetSelected(true);
            anchor_ = focused_;
        }
        e.SetHandled(true);
        return;
    }
    const int target = KeyTarget(key);
    if (target < 0) {
        // Left and Right scroll a Details view sideways.
        if (IsDetails() && (key == Keys::Left || key == Keys::Right)) {
            // The sum is formed in 64 bits and ScrollTo clamps it, so Left at offset 10 stops at
            // 0.
            ScrollTo(vPos_, static_cast<std::int64_t>(hPos_) + (key == Keys::Left ? -1 : 1) * kDetailsLineStep);
            e.SetHandled(true);
        }
        return;
    }
    e.SetHandled(true);
    if (shift && MultiSelect_) {
        // Without an anchor the range starts at the focused item. With the anchor at 3, moving to
        // 5 selects 3 to 5, and moving back to 4 leaves 3 to 4. Control without Shift skips both
        // branches and moves only the focus.
        if (anchor_ < 0) anchor_ = focused_ >= 0 ? focused_ : target;
        SelectRange(anchor_, target, false);
    } else if (!ctrl) {
        SelectOnly(target);
        anchor_ = target;
    }
    // Selection handlers may have removed items, and MoveFocus and EnsureVisible throw for an
    // index beyond the end.
    if (target >= Items_.Count()) return;
    MoveFocus(target);
    EnsureVisible(target);
}

// ---- events -------------------------------------------------------------------------------------------------------

void ListView::OnHandleCreated(EventArgs& e) {
    Control::OnHandleCreated(e);
    // What was worked out without a handle never reached the native bars, so the state is applied
    // again now.
    UpdateScrollState();
}

void ListView::OnClientSizeChanged(EventArgs& e) {
    Control::OnClientSizeChanged(e);
    // The number of cells per line and the limits depend on the client size. When the change comes
    // from UpdateScrollState itself, its flag makes this call return.
    UpdateScrollState();
}

void ListView::OnFontChanged(EventArgs& e) {
    Control::OnFontChanged(e);
    // The cached width was measured with the old font. It must be reset before ContentChanged,
    // which may measure the cells at once.
    maxTextWidth_ = -1;
    ContentChanged();
}

void ListView::OnGotFocus(EventArgs& e) {
    Invalidate();
    Control::OnGotFocus(e);
}

void ListView::OnLostFocus(EventArgs& e) {
    Invalidate();
    Control::OnLostFocus(e);
}

void ListView::OnSelectedIndexChanged(EventArgs& e) { RaiseEvent(SelectedIndexChanged, e); }
void ListView::OnItemSelectionChanged(ListViewItemSelectionChangedEventArgs& e) { RaiseEvent(ItemSelectionChanged, e); }
void ListView::OnColumnClick(ColumnClickEventArgs& e) { RaiseEvent(ColumnClick, e); }
void ListView::OnItemActivate(EventArgs& e) { RaiseEvent(ItemActivate, e); }

}  // namespace System::Windows::Forms
