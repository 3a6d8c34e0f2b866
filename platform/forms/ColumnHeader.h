#pragma once
// One column of a list view's Details view: its header text, width in
// pixels and the alignment of its cells' text.
#include <string>

#include "platform/componentmodel/Component.h"
#include "platform/forms/HorizontalAlignment.h"

namespace System::Windows::Forms {

class ListView;

class ColumnHeader : public System::ComponentModel::Component {
    ORVA_OBJECT(ColumnHeader, System::ComponentModel::Component, "System.Windows.Forms.ColumnHeader")

public:
    static constexpr int DefaultWidth = 60;

    ColumnHeader() = default;
    explicit ColumnHeader(const std::string& text, int width = DefaultWidth,
                          HorizontalAlignment textAlign = HorizontalAlignment::Left);
    ~ColumnHeader() override;

    const std::string& GetText() const { return Text_; }
    void SetText(const std::string& value);
    int GetWidth() const { return Width_; }
    // Negative widths are taken as 0.
    void SetWidth(int value);
    HorizontalAlignment GetTextAlign() const { return TextAlign_; }
    void SetTextAlign(HorizontalAlignment value);
    const std::string& GetName() const { return Name_; }
    void SetName(const std::string& value) { Name_ = value; }
    // The column's place in its list view, or -1.
    int GetIndex() const;
    ListView* GetListView() const { return owner_; }

    std::string ToString() const override { return "ColumnHeader: Text: " + Text_; }

private:
    friend class ListView;
    void Changed();

    std::string Text_;
    std::string Name_;
    int Width_ = DefaultWidth;
    HorizontalAlignment TextAlign_ = HorizontalAlignment::Left;
    ListView* owner_ = nullptr;
};

}  // namespace System::Windows::Forms
