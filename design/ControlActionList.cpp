#include "design/ControlActionList.h"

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

}  // namespace Orva::Qiv::Designer::Detail
