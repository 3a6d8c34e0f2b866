#pragma once
// The columns of a grid, in display order. Adding a column gives every row
// a new empty cell; removing one removes that cell from every row and
// clears the selection.
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/DataGridViewColumn.h"

namespace System::Windows::Forms {

class DataGridView;

class DataGridViewColumnCollection {
public:
    DataGridViewColumnCollection(const DataGridViewColumnCollection&) = delete;
    DataGridViewColumnCollection& operator=(const DataGridViewColumnCollection&) = delete;

    int GetCount() const { return static_cast<int>(columns_.size()); }
    // Outside 0 .. Count - 1 throws ArgumentOutOfRangeException.
    DataGridViewColumn& operator[](int index);
    const DataGridViewColumn& operator[](int index) const;
    // The column with that Name; null when there is none.
    DataGridViewColumn* Find(const std::string& name) const;

    // Returns the new column's index.
    int Add(const std::string& columnName, const std::string& headerText);
    // A null column throws ArgumentNullException; a column of another grid
    // throws InvalidOperationException.
    int Add(std::unique_ptr<DataGridViewColumn> column);
    void RemoveAt(int index);
    void Clear();

private:
    friend class DataGridView;
    explicit DataGridViewColumnCollection(DataGridView& grid) : grid_(grid) {}

    DataGridView& grid_;
    std::vector<std::unique_ptr<DataGridViewColumn>> columns_;
};

}  // namespace System::Windows::Forms
