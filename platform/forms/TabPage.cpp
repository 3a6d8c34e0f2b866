#include "platform/forms/TabPage.h"

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/forms/TabControl.h"
#include "platform/system/Exception.h"

namespace System::Windows::Forms {

ORVA_REGISTER_TYPE(TabPage) {
    t.Property("ImageIndex", &TabPage::GetImageIndex, &TabPage::SetImageIndex)
        .Category("Behavior")
        .Localizable(true)
        .DefaultValue(-1);
    t.Property("ImageKey", &TabPage::GetImageKey, &TabPage::SetImageKey)
        .Category("Behavior")
        .Localizable(true)
        .DefaultValue(std::string());
}

TabPage::TabPage() = default;
TabPage::TabPage(const std::string& text) { SetText(text); }
TabPage::~TabPage() = default;

void TabPage::SetImageIndex(int value) {
    if (value < -1)
        throw ArgumentOutOfRangeException("ImageIndex", "Value of '" + std::to_string(value) +
                                                            "' is not valid for 'ImageIndex'. 'ImageIndex' must be "
                                                            "greater than or equal to -1.");
    if (value == ImageIndex_ && ImageKey_.empty()) return;
    ImageIndex_ = value;
    ImageKey_.clear();
    NotifyOwner();
}

void TabPage::SetImageKey(const std::string& value) {
    if (value == ImageKey_ && ImageIndex_ == -1) return;
    ImageKey_ = value;
    ImageIndex_ = -1;
    NotifyOwner();
}

void TabPage::OnTextChanged(EventArgs& e) {
    Panel::OnTextChanged(e);
    NotifyOwner();
}

void TabPage::NotifyOwner() {
    if (auto* owner = dynamic_cast<TabControl*>(GetParent())) owner->OnPageChanged(*this);
}

}  // namespace System::Windows::Forms
