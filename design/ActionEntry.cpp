#include "design/ActionEntry.h"

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/design/DesignerActionHeaderItem.h"
#include "platform/design/DesignerActionPropertyItem.h"

namespace Orva::Qiv::Designer {

namespace Design = System::ComponentModel::Design;

std::shared_ptr<const ActionEntry::Table> ActionEntry::GetTable(const System::Type& listType) {
    const auto& attributes = System::ComponentModel::TypeRegistry::Get(listType).GetAttributes();
    return attributes.Get<std::shared_ptr<Table>>(AttributeName, nullptr);
}

Design::DesignerActionItemCollection ActionEntry::BuildItems(const System::Type& listType) {
    Design::DesignerActionItemCollection items;
    std::shared_ptr<const Table> table = GetTable(listType);
    if (!table) return items;
    for (const ActionEntry& row : *table) {
        if (row.kind == Kind::Header)
            items.Add(Design::DesignerActionHeaderItem(row.displayName, row.category));
        else
            items.Add(Design::DesignerActionPropertyItem(row.memberName, row.displayName, row.category, row.description));
    }
    return items;
}

}  // namespace Orva::Qiv::Designer
