#pragma once
// A panel entry that titles its category. With one argument the display
// name is also the category.
#include <string>

#include "platform/design/DesignerActionTextItem.h"

namespace System::ComponentModel::Design {

class DesignerActionHeaderItem : public DesignerActionTextItem {
public:
    explicit DesignerActionHeaderItem(const std::string& displayName) : DesignerActionTextItem(displayName, displayName) {}
    DesignerActionHeaderItem(std::string displayName, std::string category)
        : DesignerActionTextItem(std::move(displayName), std::move(category)) {}
};

}  // namespace System::ComponentModel::Design
