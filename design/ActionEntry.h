#pragma once
// One row of a smart-tag panel's table: a header titling a category, or a
// property entry naming the list property it edits. ActionTable writes the
// rows of a list class into the list's type table (as the class attribute
// ActionEntry::AttributeName), and ControlActionList::GetSortedActionItems
// turns them into the panel's items in table order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/design/DesignerActionItemCollection.h"
#include "platform/system/Type.h"

namespace Orva::Qiv::Designer {

struct ActionEntry {
    enum class Kind { Header, Property };

    Kind kind = Kind::Property;
    // The list property a property entry edits (empty for a header).
    std::string memberName;
    std::string displayName;
    std::string category;
    std::string description;

    using Table = std::vector<ActionEntry>;
    // The class attribute that holds a list class's table
    // (std::shared_ptr<ActionEntry::Table>).
    static constexpr std::string_view AttributeName = "Orva.Qiv.Designer.ActionEntries";

    // The table of a list class (its own, else its nearest base's); null
    // when it has none.
    static std::shared_ptr<const Table> GetTable(const System::Type& listType);
    // A new collection with one item per row: header rows as header items,
    // property rows as property items, in table order.
    static System::ComponentModel::Design::DesignerActionItemCollection BuildItems(const System::Type& listType);
};

}  // namespace Orva::Qiv::Designer
