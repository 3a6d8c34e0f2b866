#pragma once
// One entry of a smart-tag panel. The panel groups entries by category, the
// categories in the order each first occurs; see DesignerActionPanel.
#include <string>

namespace System::ComponentModel::Design {

class DesignerActionItem {
public:
    DesignerActionItem(std::string displayName, std::string category, std::string description)
        : displayName_(std::move(displayName)), category_(std::move(category)), description_(std::move(description)) {}
    virtual ~DesignerActionItem() = default;

    const std::string& GetDisplayName() const noexcept { return displayName_; }
    const std::string& GetCategory() const noexcept { return category_; }
    // Shown as the entry's tool tip.
    const std::string& GetDescription() const noexcept { return description_; }
    bool GetAllowAssociate() const noexcept { return allowAssociate_; }
    void SetAllowAssociate(bool value) noexcept { allowAssociate_ = value; }
    bool GetShowInSourceView() const noexcept { return showInSourceView_; }
    void SetShowInSourceView(bool value) noexcept { showInSourceView_ = value; }

private:
    std::string displayName_;
    std::string category_;
    std::string description_;
    bool allowAssociate_ = false;
    bool showInSourceView_ = true;
};

}  // namespace System::ComponentModel::Design
