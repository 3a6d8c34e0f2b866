#pragma once
// A panel entry that shows a text and edits nothing.
#include <string>

#include "platform/design/DesignerActionItem.h"

namespace System::ComponentModel::Design {

class DesignerActionTextItem : public DesignerActionItem {
public:
    DesignerActionTextItem(std::string displayName, std::string category)
        : DesignerActionItem(std::move(displayName), std::move(category), {}) {}
};

}  // namespace System::ComponentModel::Design
