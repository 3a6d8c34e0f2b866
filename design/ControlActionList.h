#pragma once
// The base of the library's smart-tag action lists: a list edits one
// control of its family (TControl or a class derived from it), which it
// refers to without owning it.
//
// Reading an entry reads the control's property directly; writing it goes
// through the property descriptor of the control (or of one of its state
// objects), found by name among all the described properties, hidden ones
// included, so that the design host records the change for undo and code
// generation. A state object is no component of the design surface: a write
// to one of its members is made through the control's nested descriptor of
// that member ("CheckedState.FillColor"), which writes through the state
// object's descriptor and raises the change notifications of the control,
// so the host records it as a change of the control and undo restores it. A name that is not found throws ArgumentException "Matching
// property not found!" with the name as the parameter name; nothing is
// changed. The control's own setter exceptions pass through unchanged.
//
// A list made for a component of another class (or for none) throws at
// construction, so that no list exists whose entries would all fail.
#include <string>

#include "design/ActionEntry.h"
#include "platform/componentmodel/IComponent.h"
#include "platform/componentmodel/PropertyDescriptor.h"
#include "platform/componentmodel/TypeDescriptor.h"
#include "platform/design/DesignerActionList.h"
#include "platform/system/Any.h"
#include "platform/system/Exception.h"
#include "platform/system/WeakRef.h"

namespace Orva::Qiv::Designer {

namespace Detail {
// The ArgumentException of a component of the wrong class (or
// ArgumentNullException for null); returns the component otherwise.
System::ComponentModel::IComponent* CheckListComponent(System::ComponentModel::IComponent* component, bool matches,
                                                       const System::Type& listType, const System::Type& controlType);
// The descriptor named `name` among the properties of `target`, or the
// "Matching property not found!" error.
System::ComponentModel::PropertyDescriptor& FindPropertyByName(const System::Object& target, const std::string& name);
// Writes `member` of `state` (a state object of `owner`) as a change of the
// owner: through the owner's nested descriptor of the property that holds
// the state object, so that the owner's site hears of it. A state object
// that no property of the owner holds is written through `member` alone.
void WriteStateProperty(System::Object& owner, System::Object& state,
                        const System::ComponentModel::PropertyDescriptor& member, const System::Any& value);
}  // namespace Detail

template <class TControl>
class ControlActionList : public System::ComponentModel::Design::DesignerActionList {
public:
    using ControlType = TControl;

    // The designed control; throws InvalidOperationException once it is gone.
    TControl& GetOwner() const {
        TControl* c = owner_.Get();
        if (!c) throw System::InvalidOperationException("The control of this action list no longer exists.");
        return *c;
    }
    bool HasOwner() const noexcept { return owner_.IsAlive(); }

    // The panel's entries in the order of the list's table.
    System::ComponentModel::Design::DesignerActionItemCollection GetSortedActionItems() override {
        return ActionEntry::BuildItems(GetType());
    }

    // Writes a property of the control through its descriptor.
    void SetControlProperty(const std::string& name, const System::Any& value) {
        TControl& owner = GetOwner();
        GetPropertyByName(name).SetValue(owner, value);
    }
    // Writes a member of one of the control's state objects through the
    // state object's descriptor, with the state object as the component,
    // recorded by the design host as a change of the control.
    void SetStateProperty(System::Object& state, const std::string& name, const System::Any& value) {
        TControl& owner = GetOwner();
        Detail::WriteStateProperty(owner, state, GetPropertyByName(name, state), value);
    }

protected:
    // listType: the concrete list class (its Type is not yet the dynamic type
    // while this constructor runs).
    ControlActionList(System::ComponentModel::IComponent* component, const System::Type& listType)
        : DesignerActionList(Detail::CheckListComponent(component, dynamic_cast<TControl*>(component) != nullptr,
                                                        listType, System::TypeOf<TControl>())),
          owner_(dynamic_cast<TControl*>(component)) {}

    // The descriptor of a property of the control.
    System::ComponentModel::PropertyDescriptor& GetPropertyByName(const std::string& name) const {
        return Detail::FindPropertyByName(GetOwner(), name);
    }
    // The descriptor of a property of `target` (a state object of the control).
    System::ComponentModel::PropertyDescriptor& GetPropertyByName(const std::string& name,
                                                                  const System::Object& target) const {
        return Detail::FindPropertyByName(target, name);
    }

private:
    System::WeakRef<TControl> owner_;
};

}  // namespace Orva::Qiv::Designer
