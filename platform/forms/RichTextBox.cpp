/*
 * Decides when a multi-line text box shows its scroll bars. SetScrollBars validates and stores the
 * choice and calls UpdateBars; HasVerticalBar and HasHorizontalBar answer, from the stored bits
 * and the present text size, whether each bar is needed. In those bits 1 stands for horizontal, 2
 * for vertical and 16 for forced.
 */
#include "platform/forms/RichTextBox.h"

#include <climits>

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/system/Exception.h"

namespace System::Windows::Forms {

using Bars = RichTextBoxScrollBars;

ORVA_REGISTER_TYPE(RichTextBox) {
    System::ComponentModel::RegisterEnum<Bars>({{Bars::None, "None"},
                                                {Bars::Horizontal, "Horizontal"},
                                                {Bars::Vertical, "Vertical"},
                                                {Bars::Both, "Both"},
                                                {Bars::ForcedHorizontal, "ForcedHorizontal"},
                                                {Bars::ForcedVertical, "ForcedVertical"},
                                                {Bars::ForcedBoth, "ForcedBoth"}});
    t.Property("Multiline", &RichTextBox::GetMultiline, &RichTextBox::SetMultiline)
        .Category("Behavior")
        .DefaultValue(true);
    t.Property("ScrollBars", &RichTextBox::GetScrollBars, &RichTextBox::SetScrollBars)
        .Category("Appearance")
        .DefaultValue(Bars::Both);
    t.Property("MaxLength", &RichTextBox::GetMaxLength, &RichTextBox::SetMaxLength)
        .Category("Behavior")
        .DefaultValue(INT_MAX);
}

RichTextBox::RichTextBox() : TextBoxBase(true) {
    SetMaxLength(INT_MAX);
    InitializeDefaultSize(DefaultSize);
    // Virtual calls made while TextBoxBase is constructed do not reach this class's overrides, so
    // the bars are worked out here.
    UpdateBars();
}

RichTextBox::~RichTextBox() = default;

void RichTextBox::SetScrollBars(Bars value) {
    // A list of cases, not a range check: the forced bit 16 leaves gaps between the valid values.
    switch (value) {
        case Bars::None:
        case Bars::Horizontal:
        case Bars::Vertical:
        case Bars::Both:
        case Bars::ForcedHorizontal:
        case Bars::ForcedVertical:
        case Bars::ForcedBoth:
            break;
        default:
            throw ArgumentOutOfRangeException("value", "The value of argument 'value' (" +
                                                           std::to_string(static_cast<int>(value)) +
                                                           ") is invalid for Enum type 'RichTextBoxScrollBars'.");
    }
    if (value == ScrollBars_) return;
    ScrollBars_ = value;
    UpdateBars();
}

bool RichTextBox::HasVerticalBar() const {
    if (!GetMultiline()) return false;
    const int bits = static_cast<int>(ScrollBars_);
    if ((bits & 2) == 0) return false;
    if ((bits & 16) != 0) return true;
    // Widened before multiplying: 200,000,000 lines of 15 pixels are 3,000,000,000, beyond int.
    // With a TextMargin of 1, 6 such lines need 92 pixels, so the bar shows at a client height of
    // 91 but not at 92.
    const long long height = static_cast<long long>(GetLineCount()) * GetLineHeight() + 2 * TextMargin;
    return height > GetClientSize().Height;
}

bool RichTextBox::HasHorizontalBar() const {
    // Wrapped text has no horizontal bar, even when one is forced.
    if (!GetMultiline() || GetWordWrap()) return false;
    const int bits = static_cast<int>(ScrollBars_);
    if ((bits & 1) == 0) return false;
    if ((bits & 16) != 0) return true;
    return GetHorizontalExtent() > GetClientSize().Width;
}

}  // namespace System::Windows::Forms
