#include "platform/componentmodel/Attributes.h"

#include <algorithm>

namespace System::ComponentModel {

void AttributeCollection::Set(Attribute a) {
    for (auto& item : items_)
        if (item.GetName() == a.GetName()) {
            item = std::move(a);
            return;
        }
    items_.push_back(std::move(a));
}

void AttributeCollection::AddIfMissing(const Attribute& a) {
    if (!Contains(a.GetName())) items_.push_back(a);
}

const Attribute* AttributeCollection::Find(std::string_view name) const noexcept {
    for (const auto& item : items_)
        if (item.GetName() == name) return &item;
    return nullptr;
}

}  // namespace System::ComponentModel
