#include "platform/design/DesignerActionMethodItem.h"

#include "platform/design/DesignerActionList.h"
#include "platform/system/Exception.h"

namespace System::ComponentModel::Design {

void DesignerActionMethodItem::Invoke() {
    if (action_) {
        action_();
        return;
    }
    if (!actionList_) throw System::InvalidOperationException("The entry '" + memberName_ + "' has no action.");
    actionList_->InvokeMethod(memberName_);
}

}  // namespace System::ComponentModel::Design
