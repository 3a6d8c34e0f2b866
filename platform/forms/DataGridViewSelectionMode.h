#pragma once
// What a click in a grid selects: the cell, its whole row, or (from the row
// header only) the row.
namespace System::Windows::Forms {

enum class DataGridViewSelectionMode {
    CellSelect = 0,
    FullRowSelect = 1,
    RowHeaderSelect = 3,
};

}  // namespace System::Windows::Forms
