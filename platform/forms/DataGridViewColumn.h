#pragma once
// One column of a grid: its Name, its header's text, its width in pixels
// and whether it shows. A width below MinimumWidth throws
// ArgumentOutOfRangeException.
#include <string>

namespace System::Windows::Forms {

class DataGridView;

class DataGridViewColumn {
public:
    DataGridViewColumn() = default;
    DataGridViewColumn(std::string name, std::string headerText)
        : Name_(std::move(name)), HeaderText_(std::move(headerText)) {}
    DataGridViewColumn(const DataGridViewColumn&) = delete;
    DataGridViewColumn& operator=(const DataGridViewColumn&) = delete;

    const std::string& GetName() const { return Name_; }
    void SetName(std::string value) { Name_ = std::move(value); }
    const std::string& GetHeaderText() const { return HeaderText_; }
    void SetHeaderText(std::string value);
    int GetWidth() const { return Width_; }
    void SetWidth(int value);
    int GetMinimumWidth() const { return MinimumWidth_; }
    bool GetVisible() const { return Visible_; }
    void SetVisible(bool value);

    int GetIndex() const { return index_; }
    DataGridView* GetDataGridView() const { return grid_; }

    static constexpr int DefaultWidth = 100;

private:
    friend class DataGridView;
    friend class DataGridViewColumnCollection;

    std::string Name_;
    std::string HeaderText_;
    int Width_ = DefaultWidth;
    int MinimumWidth_ = 5;
    bool Visible_ = true;
    DataGridView* grid_ = nullptr;
    int index_ = -1;
};

}  // namespace System::Windows::Forms
