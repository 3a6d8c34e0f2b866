#include "platform/forms/DataGridViewCellCollection.h"

#include "platform/forms/DataGridView.h"
#include "platform/forms/DataGridViewRow.h"
#include "platform/system/Exception.h"

namespace System::Windows::Forms {

namespace {
[[noreturn]] void ThrowIndex(int index) {
    throw ArgumentOutOfRangeException("index", "Index was out of range. Must be non-negative and less than the size "
                                               "of the collection.");
    (void)index;
}
}  // namespace

DataGridViewCell& DataGridViewCellCollection::operator[](int index) {
    if (index < 0 || index >= GetCount()) ThrowIndex(index);
    return cells_[static_cast<std::size_t>(index)];
}

const DataGridViewCell& DataGridViewCellCollection::operator[](int index) const {
    if (index < 0 || index >= GetCount()) ThrowIndex(index);
    return cells_[static_cast<std::size_t>(index)];
}

DataGridViewCell& DataGridViewCellCollection::operator[](const std::string& columnName) {
    DataGridView* grid = row_.GetDataGridView();
    DataGridViewColumn* column = grid ? grid->Columns().Find(columnName) : nullptr;
    if (!column)
        throw ArgumentException("Column named " + columnName + " cannot be found.", "columnName");
    return (*this)[column->GetIndex()];
}

void DataGridViewCellCollection::Resize(int count) {
    cells_.reserve(static_cast<std::size_t>(count));
    while (GetCount() < count) cells_.push_back(DataGridViewCell(&row_, GetCount()));
}

void DataGridViewCellCollection::InsertAt(int columnIndex) {
    cells_.insert(cells_.begin() + columnIndex, DataGridViewCell(&row_, columnIndex));
    for (int i = columnIndex + 1; i < GetCount(); ++i) cells_[static_cast<std::size_t>(i)].columnIndex_ = i;
}

void DataGridViewCellCollection::RemoveAt(int columnIndex) {
    cells_.erase(cells_.begin() + columnIndex);
    for (int i = columnIndex; i < GetCount(); ++i) cells_[static_cast<std::size_t>(i)].columnIndex_ = i;
}

}  // namespace System::Windows::Forms
