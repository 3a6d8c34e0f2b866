#pragma once
// The cells of one grid row, one per column, in column order. An index
// outside 0 .. Count - 1 throws ArgumentOutOfRangeException; an unknown
// column name throws ArgumentException.
#include <string>
#include <vector>

#include "platform/forms/DataGridViewCell.h"

namespace System::Windows::Forms {

class DataGridViewCellCollection {
public:
    int GetCount() const { return static_cast<int>(cells_.size()); }
    DataGridViewCell& operator[](int index);
    const DataGridViewCell& operator[](int index) const;
    // The cell of the column with that Name.
    DataGridViewCell& operator[](const std::string& columnName);

private:
    friend class DataGridView;
    friend class DataGridViewRow;
    friend class DataGridViewRowCollection;
    friend class DataGridViewColumnCollection;
    explicit DataGridViewCellCollection(DataGridViewRow& row) : row_(row) {}
    void Resize(int count);
    void InsertAt(int columnIndex);
    void RemoveAt(int columnIndex);

    DataGridViewRow& row_;
    std::vector<DataGridViewCell> cells_;
};

}  // namespace System::Windows::Forms
