#pragma once
// A list of items that editors can read and rewrite in place (for example
// a combo box's items, edited by the string-collection editor). The method
// names are distinct from a collection's own Count/Add/Clear so that a
// collection class can implement this interface beside its own members.
#include "platform/system/Any.h"

namespace System::Collections {

class IList {
public:
    virtual ~IList() = default;
    virtual int GetListCount() const = 0;
    virtual System::Any GetListItem(int index) const = 0;
    virtual void ClearList() = 0;
    virtual void AddListItem(const System::Any& item) = 0;
};

}  // namespace System::Collections
