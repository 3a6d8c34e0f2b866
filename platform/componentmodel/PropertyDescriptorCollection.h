#pragma once
// An ordered, read-only list of property descriptors.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace System::ComponentModel {

class PropertyDescriptor;

class PropertyDescriptorCollection {
public:
    PropertyDescriptorCollection() = default;
    explicit PropertyDescriptorCollection(std::vector<std::shared_ptr<PropertyDescriptor>> items)
        : items_(std::move(items)) {}

    std::size_t Count() const noexcept { return items_.size(); }
    bool IsEmpty() const noexcept { return items_.empty(); }
    // By index; throws ArgumentOutOfRangeException past the end.
    PropertyDescriptor* operator[](std::size_t index) const;
    // By name, case-sensitive; null when absent.
    PropertyDescriptor* operator[](std::string_view name) const noexcept { return Find(name, false); }
    PropertyDescriptor* Find(std::string_view name, bool ignoreCase) const noexcept;

    class iterator {
    public:
        using value_type = PropertyDescriptor;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        explicit iterator(std::vector<std::shared_ptr<PropertyDescriptor>>::const_iterator it) : it_(it) {}
        PropertyDescriptor& operator*() const { return **it_; }
        PropertyDescriptor* operator->() const { return it_->get(); }
        iterator& operator++() {
            ++it_;
            return *this;
        }
        iterator operator++(int) {
            iterator t = *this;
            ++it_;
            return t;
        }
        bool operator==(const iterator& o) const { return it_ == o.it_; }

    private:
        std::vector<std::shared_ptr<PropertyDescriptor>>::const_iterator it_;
    };
    iterator begin() const noexcept { return iterator(items_.begin()); }
    iterator end() const noexcept { return iterator(items_.end()); }

    const std::vector<std::shared_ptr<PropertyDescriptor>>& Items() const noexcept { return items_; }

private:
    std::vector<std::shared_ptr<PropertyDescriptor>> items_;
};

}  // namespace System::ComponentModel
