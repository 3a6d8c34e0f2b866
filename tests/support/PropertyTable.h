#pragma once
// Checks a class's own designer table against the rows a test lists: the
// same properties in the same order, each with its category, description
// and browsable flag; and which of the listed shown properties a new
// object would have the designer write.
#include <gtest/gtest.h>

#include <source_location>
#include <string>
#include <vector>

#include "platform/componentmodel/PropertyDescriptor.h"
#include "platform/componentmodel/TypeDescriptor.h"
#include "platform/componentmodel/TypeRegistry.h"

namespace Orva::Test {

struct PropertyRow {
    const char* name;
    const char* category;
    const char* description;
    bool browsable;
};

inline void ExpectOwnProperties(const System::ComponentModel::TypeInfo& info, const std::vector<PropertyRow>& rows,
                                std::source_location where = std::source_location::current()) {
    std::vector<std::string> order, expected;
    for (const auto& p : info.GetOwnProperties()) order.push_back(p.name);
    for (const PropertyRow& row : rows) {
        expected.push_back(row.name);
        const System::ComponentModel::PropertyInfo* p = info.FindProperty(row.name);
        if (!p) {
            ADD_FAILURE_AT(where.file_name(), int(where.line())) << "no property " << row.name;
            continue;
        }
        if (p->category != row.category || p->description != row.description || p->browsable != row.browsable)
            ADD_FAILURE_AT(where.file_name(), int(where.line()))
                << row.name << ": category \"" << p->category << "\", description \"" << p->description
                << "\", browsable " << p->browsable;
    }
    if (order != expected) ADD_FAILURE_AT(where.file_name(), int(where.line())) << "the properties differ in order";
}

// The browsable, writable, visibly serialised rows whose value differs from
// the designer default (ShouldSerializeValue), in row order.
inline std::vector<std::string> WrittenProperties(System::ComponentModel::Component& component,
                                                  const std::vector<PropertyRow>& rows) {
    namespace CM = System::ComponentModel;
    std::vector<std::string> names;
    auto properties = CM::TypeDescriptor::GetProperties(component);
    for (const PropertyRow& row : rows) {
        const CM::PropertyDescriptor* d = properties[row.name];
        if (!d || !row.browsable || d->IsReadOnly() ||
            d->GetSerializationVisibility() != CM::DesignerSerializationVisibility::Visible)
            continue;
        if (d->ShouldSerializeValue(component)) names.push_back(row.name);
    }
    return names;
}

}  // namespace Orva::Test
