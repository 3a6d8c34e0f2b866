#pragma once
// A panel entry that runs an action (a link in the panel, optionally also a
// designer verb). The action is a callable given with SetAction or in the
// constructor; without one, Invoke asks the list's InvokeMethod(memberName).
#include <functional>
#include <string>

#include "platform/design/DesignerActionItem.h"

namespace System::ComponentModel::Design {

class DesignerActionList;

class DesignerActionMethodItem : public DesignerActionItem {
public:
    DesignerActionMethodItem(DesignerActionList* actionList, std::string memberName, std::string displayName,
                             std::string category = {}, std::string description = {},
                             bool includeAsDesignerVerb = false)
        : DesignerActionItem(std::move(displayName), std::move(category), std::move(description)),
          actionList_(actionList),
          memberName_(std::move(memberName)),
          includeAsDesignerVerb_(includeAsDesignerVerb) {}
    DesignerActionMethodItem(std::function<void()> action, std::string memberName, std::string displayName,
                             std::string category = {}, std::string description = {})
        : DesignerActionItem(std::move(displayName), std::move(category), std::move(description)),
          memberName_(std::move(memberName)),
          action_(std::move(action)) {}

    const std::string& GetMemberName() const noexcept { return memberName_; }
    bool GetIncludeAsDesignerVerb() const noexcept { return includeAsDesignerVerb_; }
    DesignerActionList* GetActionList() const noexcept { return actionList_; }
    void SetAction(std::function<void()> action) { action_ = std::move(action); }
    // Runs the action; the action's exceptions pass through.
    virtual void Invoke();

private:
    DesignerActionList* actionList_ = nullptr;
    std::string memberName_;
    bool includeAsDesignerVerb_ = false;
    std::function<void()> action_;
};

}  // namespace System::ComponentModel::Design
