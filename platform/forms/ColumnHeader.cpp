/*
 * Holds one column's text, width and alignment and tells the owning list view when one of them
 * changes. The three setters share a path: clamp or check the value, return if it equals the
 * stored one, store it, then call Changed(). Without an owner the value is just stored.
 */
#include "platform/forms/ColumnHeader.h"

#include <algorithm>

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/forms/Detail/EnumArgument.h"
#include "platform/forms/ListView.h"

namespace System::Windows::Forms {

ORVA_REGISTER_TYPE(ColumnHeader) {
    System::ComponentModel::RegisterEnum<HorizontalAlignment>({{HorizontalAlignment::Left, "Left"},
                                                               {HorizontalAlignment::Right, "Right"},
                                                               {HorizontalAlignment::Center, "Center"}});
    t.Property("Text", &ColumnHeader::GetText, &ColumnHeader::SetText).Localizable(true).DefaultValue(std::string());
    t.Property("Width", &ColumnHeader::GetWidth, &ColumnHeader::SetWidth).Localizable(true).DefaultValue(DefaultWidth);
    t.Property("TextAlign", &ColumnHeader::GetTextAlign, &ColumnHeader::SetTextAlign)
        .Localizable(true)
        .DefaultValue(HorizontalAlignment::Left);
}

ColumnHeader::ColumnHeader(const std::string& text, int width, HorizontalAlignment textAlign)
    : Text_(text), Width_(std::max(0, width)), TextAlign_(textAlign) {
    // The check runs after the members are set, but a throw here means that no column comes into
    // being.
    Detail::CheckEnumArgument(textAlign, HorizontalAlignment::Left, HorizontalAlignment::Center, "textAlign",
                              "HorizontalAlignment");
}

ColumnHeader::~ColumnHeader() = default;

void ColumnHeader::SetText(const std::string& value) {
    if (value == Text_) return;
    Text_ = value;
    Changed();
}

void ColumnHeader::SetWidth(int value) {
    // Clamped before the comparison, so setting -5 on a column that is already 0 wide notifies
    // nobody.
    value = std::max(0, value);
    if (value == Width_) return;
    Width_ = value;
    Changed();
}

void ColumnHeader::SetTextAlign(HorizontalAlignment value) {
    Detail::CheckEnumArgument(value, HorizontalAlignment::Left, HorizontalAlignment::Center, "value",
                              "HorizontalAlignment");
    if (value == TextAlign_) return;
    TextAlign_ = value;
    Changed();
}

// Asked of the owner's collection on each call instead of being stored, so no index has to be kept
// in step when columns are added or moved.
int ColumnHeader::GetIndex() const { return owner_ ? owner_->GetColumns().IndexOf(this) : -1; }

void ColumnHeader::Changed() {
    if (owner_) owner_->ContentChanged();
}

}  // namespace System::Windows::Forms
