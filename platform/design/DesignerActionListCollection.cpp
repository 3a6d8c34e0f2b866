#include "platform/design/DesignerActionListCollection.h"

#include <algorithm>

#include "platform/system/Exception.h"

namespace System::ComponentModel::Design {

DesignerActionList* DesignerActionListCollection::Add(std::unique_ptr<DesignerActionList> list) {
    if (!list) return nullptr;
    lists_.push_back(std::move(list));
    return lists_.back().get();
}

bool DesignerActionListCollection::Contains(const DesignerActionList* list) const noexcept {
    return std::any_of(lists_.begin(), lists_.end(), [list](const auto& l) { return l.get() == list; });
}

DesignerActionList* DesignerActionListCollection::operator[](std::size_t index) const {
    if (index >= lists_.size()) throw System::ArgumentOutOfRangeException("index");
    return lists_[index].get();
}

}  // namespace System::ComponentModel::Design
