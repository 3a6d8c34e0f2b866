#pragma once
// The action lists of a designer. Owns its lists.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/componentmodel/PointerIterator.h"
#include "platform/design/DesignerActionList.h"

namespace System::ComponentModel::Design {

class DesignerActionListCollection {
public:
    DesignerActionListCollection() = default;
    DesignerActionListCollection(const DesignerActionListCollection&) = delete;
    DesignerActionListCollection& operator=(const DesignerActionListCollection&) = delete;

    // Adds a list (null is ignored) and returns it.
    DesignerActionList* Add(std::unique_ptr<DesignerActionList> list);
    template <class T, class... Args>
    T* Emplace(Args&&... args) {
        auto p = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = p.get();
        Add(std::move(p));
        return raw;
    }
    bool Contains(const DesignerActionList* list) const noexcept;
    void Clear() noexcept { lists_.clear(); }

    std::size_t Count() const noexcept { return lists_.size(); }
    bool IsEmpty() const noexcept { return lists_.empty(); }
    // Throws ArgumentOutOfRangeException past the end.
    DesignerActionList* operator[](std::size_t index) const;

    using iterator = System::ComponentModel::PointerIterator<
        DesignerActionList, std::vector<std::unique_ptr<DesignerActionList>>::const_iterator>;
    iterator begin() const noexcept { return iterator(lists_.begin()); }
    iterator end() const noexcept { return iterator(lists_.end()); }

private:
    std::vector<std::unique_ptr<DesignerActionList>> lists_;
};

}  // namespace System::ComponentModel::Design
