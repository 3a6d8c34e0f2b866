#pragma once
// The states a grid row can be asked for by the row collection's queries
// (GetRowCount, GetFirstRow, GetNextRow, ...): a row matches when it has
// every state of the filter.
#include <cstdint>

namespace System::Windows::Forms {

enum class DataGridViewElementStates : std::int32_t {
    None = 0,
    Displayed = 1,
    Frozen = 2,
    ReadOnly = 4,
    Resizable = 8,
    ResizableSet = 16,
    Selected = 32,
    Visible = 64,
};

constexpr DataGridViewElementStates operator|(DataGridViewElementStates a, DataGridViewElementStates b) {
    return static_cast<DataGridViewElementStates>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr DataGridViewElementStates operator&(DataGridViewElementStates a, DataGridViewElementStates b) {
    return static_cast<DataGridViewElementStates>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

}  // namespace System::Windows::Forms
