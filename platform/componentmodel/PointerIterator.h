#pragma once
// An iterator over a vector of owning pointers (unique_ptr or shared_ptr)
// that yields the pointed-to objects, for collections that hand out
// references to their items rather than the pointers that keep them.
#include <cstddef>
#include <iterator>
#include <memory>

namespace System::ComponentModel {

template <class T, class It>
class PointerIterator {
public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::forward_iterator_tag;
    PointerIterator() = default;
    explicit PointerIterator(It it) : it_(it) {}
    T& operator*() const { return **it_; }
    T* operator->() const { return std::to_address(*it_); }
    PointerIterator& operator++() {
        ++it_;
        return *this;
    }
    PointerIterator operator++(int) {
        PointerIterator t = *this;
        ++it_;
        return t;
    }
    bool operator==(const PointerIterator& o) const { return it_ == o.it_; }

private:
    It it_{};
};

}  // namespace System::ComponentModel
