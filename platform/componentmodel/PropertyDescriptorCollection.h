/*
 * Keeps descriptors in the order given and shares their ownership through shared_ptr. Indexing,
 * name lookup and iteration hand out plain pointers or references, which stay valid only while
 * some owner keeps the descriptor.
 */
#pragma once
// An ordered, read-only list of property descriptors.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/componentmodel/PointerIterator.h"

namespace System::ComponentModel {

// A forward declaration is enough, since shared_ptr can hold an incomplete type.
class PropertyDescriptor;

class PropertyDescriptorCollection {
public:
    PropertyDescriptorCollection() = default;
    // The entries must not be null: Find and the iterators dereference them unchecked.
    explicit PropertyDescriptorCollection(std::vector<std::shared_ptr<PropertyDescriptor>> items)
        : items_(std::move(items)) {}

    std::size_t Count() const noexcept { return items_.size(); }
    bool IsEmpty() const noexcept { return items_.empty(); }
    // By index; throws ArgumentOutOfRangeException past the end.
    PropertyDescriptor* operator[](std::size_t index) const;
    // By name, case-sensitive; null when absent.
    PropertyDescriptor* operator[](std::string_view name) const noexcept { return Find(name, false); }
    PropertyDescriptor* Find(std::string_view name, bool ignoreCase) const noexcept;

    using iterator =
        PointerIterator<PropertyDescriptor, std::vector<std::shared_ptr<PropertyDescriptor>>::const_iterator>;
    // Yields PropertyDescriptor& rather than the shared_ptr.
    iterator begin() const noexcept { return iterator(items_.begin()); }
    iterator end() const noexcept { return iterator(items_.end()); }

    // For callers that need to share ownership of a descriptor beyond the collection's life.
    const std::vector<std::shared_ptr<PropertyDescriptor>>& Items() const noexcept { return items_; }

private:
    std::vector<std::shared_ptr<PropertyDescriptor>> items_;
};

}  // namespace System::ComponentModel
