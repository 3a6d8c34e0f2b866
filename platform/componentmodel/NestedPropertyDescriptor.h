#pragma once
// A property of an object held by a component's property, seen as a property
// of the component itself: "CheckedState.FillColor" of a check box is the
// FillColor of the state object that the check box's CheckedState holds.
//
// Reading reads the inner property of the object that the outer property
// gives now; writing goes through the inner property's descriptor with that
// object as the component. Because the descriptor's component is the outer
// component, SetValue raises the change notifications of the outer
// component's site (changing, then changed with the values before and
// after), so that a design host records the write as a change of the
// component and its undo engine can write the old value back through this
// same descriptor.
//
// Name: the two names joined by a dot; display name, category, description,
// type, default, converter and editor: the inner property's. A null held
// object makes reading and writing throw InvalidOperationException.
#include <memory>
#include <utility>

#include "platform/componentmodel/PropertyDescriptor.h"

namespace System::ComponentModel {

namespace Detail {
// Holds the descriptor's own PropertyInfo, built before the base descriptor
// that refers to it.
struct NestedPropertyInfoHolder {
    explicit NestedPropertyInfoHolder(std::unique_ptr<PropertyInfo> info) : nestedInfo(std::move(info)) {}
    std::unique_ptr<PropertyInfo> nestedInfo;
};
}  // namespace Detail

class NestedPropertyDescriptor final : private Detail::NestedPropertyInfoHolder, public PropertyDescriptor {
public:
    // The one descriptor of that pair, made on first use and kept for the
    // life of the process (undo steps refer to descriptors by address).
    static const NestedPropertyDescriptor& Get(const PropertyDescriptor& outer, const PropertyDescriptor& inner);

    NestedPropertyDescriptor(const PropertyDescriptor& outer, const PropertyDescriptor& inner);

    const PropertyDescriptor& GetOuter() const noexcept { return *outer_; }
    const PropertyDescriptor& GetInner() const noexcept { return *inner_; }

private:
    const PropertyDescriptor* outer_;
    const PropertyDescriptor* inner_;
};

}  // namespace System::ComponentModel
