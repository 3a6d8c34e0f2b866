#pragma once
// A panel entry that edits a property of its action list, named by the
// list property's name (the list must register that property in the type
// registry, see DesignerActionList).
#include <string>

#include "platform/design/DesignerActionItem.h"

namespace System::ComponentModel {
class IComponent;
}

namespace System::ComponentModel::Design {

class DesignerActionPropertyItem : public DesignerActionItem {
public:
    DesignerActionPropertyItem(std::string memberName, std::string displayName, std::string category = {},
                               std::string description = {})
        : DesignerActionItem(std::move(displayName), std::move(category), std::move(description)),
          memberName_(std::move(memberName)) {}

    const std::string& GetMemberName() const noexcept { return memberName_; }
    // A component the entry is about besides the list's own (rarely used).
    IComponent* GetRelatedComponent() const noexcept { return relatedComponent_; }
    void SetRelatedComponent(IComponent* value) noexcept { relatedComponent_ = value; }

private:
    std::string memberName_;
    IComponent* relatedComponent_ = nullptr;
};

}  // namespace System::ComponentModel::Design
