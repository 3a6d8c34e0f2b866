#pragma once
// The ordered entries of an action list, as GetSortedActionItems returns them.
//
//     DesignerActionItemCollection items;
//     items.Add(DesignerActionHeaderItem("Checked"));
//     items.Add(DesignerActionPropertyItem("Font", "Font", "Common Tasks", "The font used ..."));
#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/design/DesignerActionItem.h"

namespace System::ComponentModel::Design {

class DesignerActionItemCollection {
public:
    DesignerActionItemCollection() = default;

    // Adds an item (null is ignored) and returns it.
    DesignerActionItem* Add(std::shared_ptr<DesignerActionItem> item) {
        if (!item) return nullptr;
        items_.push_back(std::move(item));
        return items_.back().get();
    }
    // Adds a copy of an item of any entry class.
    template <class T>
        requires std::derived_from<std::remove_cvref_t<T>, DesignerActionItem>
    std::remove_cvref_t<T>* Add(T&& item) {
        auto p = std::make_shared<std::remove_cvref_t<T>>(std::forward<T>(item));
        auto* raw = p.get();
        items_.push_back(std::move(p));
        return raw;
    }
    void Clear() noexcept { items_.clear(); }

    std::size_t Count() const noexcept { return items_.size(); }
    bool IsEmpty() const noexcept { return items_.empty(); }
    // Throws ArgumentOutOfRangeException past the end.
    DesignerActionItem& operator[](std::size_t index) const;
    const std::shared_ptr<DesignerActionItem>& At(std::size_t index) const;
    auto begin() const noexcept { return items_.begin(); }
    auto end() const noexcept { return items_.end(); }

private:
    std::vector<std::shared_ptr<DesignerActionItem>> items_;
};

}  // namespace System::ComponentModel::Design
