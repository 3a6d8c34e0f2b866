#include "platform/forms/DataGridViewColumnCollection.h"

#include "platform/forms/DataGridView.h"
#include "platform/system/Exception.h"

namespace System::Windows::Forms {

DataGridViewColumn& DataGridViewColumnCollection::operator[](int index) {
    if (index < 0 || index >= GetCount())
        throw ArgumentOutOfRangeException("index", "Index was out of range. Must be non-negative and less than the "
                                                   "size of the collection.");
    return *columns_[static_cast<std::size_t>(index)];
}

const DataGridViewColumn& DataGridViewColumnCollection::operator[](int index) const {
    return const_cast<DataGridViewColumnCollection&>(*this)[index];
}

DataGridViewColumn* DataGridViewColumnCollection::Find(const std::string& name) const {
    for (const auto& c : columns_)
        if (c->GetName() == name) return c.get();
    return nullptr;
}

int DataGridViewColumnCollection::Add(const std::string& columnName, const std::string& headerText) {
    return Add(std::make_unique<DataGridViewColumn>(columnName, headerText));
}

int DataGridViewColumnCollection::Add(std::unique_ptr<DataGridViewColumn> column) {
    if (!column) throw ArgumentNullException("dataGridViewColumn");
    if (column->grid_)
        throw InvalidOperationException("Column already belongs to a DataGridView control.");
    column->grid_ = &grid_;
    column->index_ = GetCount();
    columns_.push_back(std::move(column));
    for (int r = 0; r < grid_.rows_.GetCount(); ++r) grid_.rows_[r].cells_.Resize(GetCount());
    grid_.ColumnsChanged();
    return GetCount() - 1;
}

void DataGridViewColumnCollection::RemoveAt(int index) {
    (*this)[index];  // range check
    grid_.ClearSelectionCore();
    columns_.erase(columns_.begin() + index);
    for (int i = index; i < GetCount(); ++i) columns_[static_cast<std::size_t>(i)]->index_ = i;
    for (int r = 0; r < grid_.rows_.GetCount(); ++r) grid_.rows_[r].cells_.RemoveAt(index);
    grid_.ColumnsChanged();
}

void DataGridViewColumnCollection::Clear() {
    while (GetCount() > 0) RemoveAt(GetCount() - 1);
}

}  // namespace System::Windows::Forms
