#include "platform/forms/TextBox.h"

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/forms/Detail/EnumArgument.h"

namespace System::Windows::Forms {

ORVA_REGISTER_TYPE(TextBox) {
    t.Property("Multiline", &TextBox::GetMultiline, &TextBox::SetMultiline)
        .Category("Behavior")
        .Localizable(true)
        .DefaultValue(false)
        .RefreshProperties(System::ComponentModel::RefreshProperties::All);
    t.Property("ScrollBars", &TextBox::GetScrollBars, &TextBox::SetScrollBars)
        .Category("Appearance")
        .Localizable(true)
        .DefaultValue(ScrollBars::None);
}

TextBox::TextBox() : TextBoxBase(false) { InitializeDefaultSize(System::Drawing::Size(DefaultWidth, GetPreferredHeight())); }

TextBox::~TextBox() = default;

void TextBox::SetScrollBars(ScrollBars value) {
    Detail::CheckEnumArgument(value, ScrollBars::None, ScrollBars::Both, "value", "ScrollBars");
    if (value == ScrollBars_) return;
    ScrollBars_ = value;
    UpdateBars();
}

bool TextBox::HasVerticalBar() const {
    return GetMultiline() && (ScrollBars_ == ScrollBars::Vertical || ScrollBars_ == ScrollBars::Both);
}

bool TextBox::HasHorizontalBar() const {
    return GetMultiline() && !GetWordWrap() && (ScrollBars_ == ScrollBars::Horizontal || ScrollBars_ == ScrollBars::Both);
}

}  // namespace System::Windows::Forms
