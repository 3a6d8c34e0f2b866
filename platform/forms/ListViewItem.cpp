/*
 * Keeps a list item's row of cells, its colours, image index and selection state, and tells the
 * owning list when something shown has changed. A cell points back to its item and the item to its
 * list, so an edit to a cell's text or colour climbs through Changed to ListView::ItemChanged.
 * Cell 0 holds the item's own text and exists from construction on. Selection, focus, bounds and
 * scrolling are handed to the list while there is one.
 */
#include "platform/forms/ListViewItem.h"

#include "platform/forms/Detail/InvalidIndex.h"
#include "platform/forms/ListView.h"
#include "platform/system/Exception.h"

namespace System::Windows::Forms {

ORVA_DEFINE_TYPE(ListViewItem)

// ---- cells -------------------------------------------------------------------------------

void ListViewItem::ListViewSubItem::SetText(const std::string& value) {
    if (value == Text_) return;
    Text_ = value;
    // Reached only for a real change, so storing the same text again causes no notification.
    if (owner_) owner_->Changed();
}

void ListViewItem::ListViewSubItem::SetForeColor(System::Drawing::Color value) {
    if (value == ForeColor_) return;
    ForeColor_ = value;
    if (owner_) owner_->Changed();
}

ListViewItem::ListViewSubItem& ListViewItem::ListViewSubItemCollection::Add(const std::string& text) {
    owner_.cells_.emplace_back(text);
    // Without this back pointer, later edits to the cell would not reach the item.
    owner_.cells_.back().owner_ = &owner_;
    owner_.Changed();
    return owner_.cells_.back();
}

void ListViewItem::ListViewSubItemCollection::AddRange(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) {
        owner_.cells_.emplace_back(t);
        owner_.cells_.back().owner_ = &owner_;
    }
    // One notification covers the whole batch, and an empty batch still sends it.
    owner_.Changed();
}

ListViewItem::ListViewSubItem& ListViewItem::ListViewSubItemCollection::operator[](int index) {
    if (index < 0 || index >= Count()) throw Detail::InvalidIndex("index", index);
    return owner_.cells_[static_cast<std::size_t>(index)];
}

const ListViewItem::ListViewSubItem& ListViewItem::ListViewSubItemCollection::operator[](int index) const {
    if (index < 0 || index >= Count()) throw Detail::InvalidIndex("index", index);
    return owner_.cells_[static_cast<std::size_t>(index)];
}

void ListViewItem::ListViewSubItemCollection::RemoveAt(int index) {
    // Index 0 is refused because cell 0 carries the item's text; with three cells only 1 and 2 can
    // be removed.
    if (index < 1 || index >= Count()) throw Detail::InvalidIndex("index", index);
    owner_.cells_.erase(owner_.cells_.begin() + index);
    owner_.Changed();
}

void ListViewItem::ListViewSubItemCollection::Clear() {
    if (Count() == 1) return;
    // Shrinking to one cell keeps cell 0 with its text and colour.
    owner_.cells_.resize(1);
    owner_.Changed();
}

// ---- the item --------------------------------------------------------------------------------

ListViewItem::ListViewItem() {
    cells_.emplace_back();
    cells_.front().owner_ = this;
}

ListViewItem::ListViewItem(const std::string& text) : ListViewItem() { cells_.front().Text_ = text; }

ListViewItem::ListViewItem(const std::vector<std::string>& items) : ListViewItem() {
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The delegated constructor has already made cell 0, so the first string fills it: three
        // strings give three cells, and an empty vector leaves one blank cell.
        if (i == 0) {
            cells_.front().Text_ = items[0];
            continue;
        }
        cells_.emplace_back(items[i]);
        cells_.back().owner_ = this;
    }
}

ListViewItem::~ListViewItem() = default;

void ListViewItem::SetText(const std::string& value) { cells_.front().SetText(value); }

void ListViewItem::SetSelected(bool value) {
    // In a list the flag is not written here, since the list has to report the change; a loose
    // item just stores it.
    if (owner_)
        owner_->ItemSelectedChanged(*this, value);
    else
        Selected_ = value;
}

void ListViewItem::SetFocused(bool value) {
    if (owner_)
        owner_->ItemFocusedChanged(*this, value);
    else
        Focused_ = value;
}

System::Drawing::Rectangle ListViewItem::GetBounds() const {
    // index_ is used only while the item has a list.
    return owner_ ? owner_->GetItemRect(index_) : System::Drawing::Rectangle::Empty;
}

void ListViewItem::EnsureVisible() {
    if (owner_) owner_->EnsureVisible(index_);
}

void ListViewItem::SetForeColor(System::Drawing::Color value) {
    if (value == ForeColor_) return;
    ForeColor_ = value;
    Changed();
}

void ListViewItem::SetBackColor(System::Drawing::Color value) {
    if (value == BackColor_) return;
    BackColor_ = value;
    Changed();
}

void ListViewItem::SetImageIndex(int value) {
    // -1 is the lowest value accepted, so -2 throws; there is no upper check.
    if (value < -1)
        throw ArgumentOutOfRangeException("ImageIndex", "Value of '" + std::to_string(value) +
                                                            "' is not valid for 'ImageIndex'.");
    ImageIndex_ = value;
    Changed();
}

std::string ListViewItem::ToString() const { return "ListViewItem: {" + GetText() + "}"; }

void ListViewItem::Changed() {
    if (owner_) owner_->ItemChanged(*this);
}

}  // namespace System::Windows::Forms
