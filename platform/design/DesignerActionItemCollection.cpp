#include "platform/design/DesignerActionItemCollection.h"

#include "platform/system/Exception.h"

namespace System::ComponentModel::Design {

DesignerActionItem& DesignerActionItemCollection::operator[](std::size_t index) const { return *At(index); }

const std::shared_ptr<DesignerActionItem>& DesignerActionItemCollection::At(std::size_t index) const {
    if (index >= items_.size()) throw System::ArgumentOutOfRangeException("index");
    return items_[index];
}

}  // namespace System::ComponentModel::Design
