#include "design/ControlActionList.h"

#include "platform/componentmodel/NestedPropertyDescriptor.h"

namespace Orva::Qiv::Designer::Detail {

System::ComponentModel::IComponent* CheckListComponent(System::ComponentModel::IComponent* component, bool matches,
                                                       const System::Type& listType, const System::Type& controlType) {
    if (!component) throw System::ArgumentNullException("component");
    if (!matches) {
        const auto* object = dynamic_cast<const System::Object*>(component);
        const std::string actual = object ? object->GetType().GetFullName() : std::string("an unknown class");
        throw System::ArgumentException(listType.GetName() + " edits components of class " +
                                            controlType.GetFullName() + "; the component is of class " + actual + ".",
                                        "component");
    }
    return component;
}

System::ComponentModel::PropertyDescriptor& FindPropertyByName(const System::Object& target, const std::string& name) {
    System::ComponentModel::PropertyDescriptor* d = System::ComponentModel::TypeDescriptor::GetProperties(target)[name];
    if (!d) throw System::ArgumentException("Matching property not found!", name);
    return *d;
}

void WriteStateProperty(System::Object& owner, System::Object& state,
                        const System::ComponentModel::PropertyDescriptor& member, const System::Any& value) {
    namespace CM = System::ComponentModel;
    // The owner's property that holds this very state object (the check
    // box's CheckedState, not its UncheckedState of the same class).
    for (CM::PropertyDescriptor& holder : CM::TypeDescriptor::GetProperties(owner)) {
        if (!holder.GetPropertyType().IsInstanceOfType(&state)) continue;
        if (holder.GetValue(owner).GetObject() != &state) continue;
        CM::NestedPropertyDescriptor::Get(holder, member).SetValue(owner, value);
        return;
    }
    member.SetValue(state, value);
}

}  // namespace Orva::Qiv::Designer::Detail
