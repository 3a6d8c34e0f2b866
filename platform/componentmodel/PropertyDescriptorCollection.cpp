/*
 * Looks up descriptors by position or by name; the pointers returned are borrowed from the
 * shared_ptrs in the collection.
 */
#include "platform/componentmodel/PropertyDescriptorCollection.h"

#include <algorithm>
#include <cctype>

#include "platform/componentmodel/PropertyDescriptor.h"
#include "platform/system/Exception.h"

namespace System::ComponentModel {

PropertyDescriptor* PropertyDescriptorCollection::operator[](std::size_t index) const {
    if (index >= items_.size()) throw System::ArgumentOutOfRangeException("index");
    return items_[index].get();
}

PropertyDescriptor* PropertyDescriptorCollection::Find(std::string_view name, bool ignoreCase) const noexcept {
    // Exact matches get a full pass first: with "text" and "Text" in the list, a search for "Text"
    // finds the second one even when case is ignored.
    for (const auto& p : items_) {
        const std::string& n = p->GetName();
        if (n == name) return p.get();
    }
    if (!ignoreCase) return nullptr;
    for (const auto& p : items_) {
        const std::string& n = p->GetName();
        // The sizes must match first, because std::equal reads as many characters of name as n
        // has. The casts keep negative char values away from tolower, where they are undefined.
        if (n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return p.get();
    }
    return nullptr;
}

}  // namespace System::ComponentModel
