#pragma once
// The design-time companion of a component: created by the design host for
// each component it hosts (from the component class's inherited Designer
// attribute, see DesignerRegistry), initialised with the component, and
// destroyed when the component leaves the host.
//
// A designer class declares itself with ORVA_OBJECT, has a public
// parameterless constructor, and is registered by its type-name text:
//     DesignerRegistry::Register<ButtonDesigner>();   // "Orva.Qiv.Designer.ButtonDesigner"
#include <memory>

#include "platform/componentmodel/IComponent.h"
#include "platform/design/DesignerActionListCollection.h"
#include "platform/design/DesignerVerb.h"
#include "platform/system/Any.h"
#include "platform/system/Object.h"
#include "platform/system/WeakRef.h"

namespace System::ComponentModel::Design {

class ComponentDesigner : public System::Object {
    ORVA_OBJECT(ComponentDesigner, System::Object, "System.ComponentModel.Design.ComponentDesigner")
public:
    ComponentDesigner() = default;
    ~ComponentDesigner() override;
    ComponentDesigner(const ComponentDesigner&) = delete;
    ComponentDesigner& operator=(const ComponentDesigner&) = delete;

    // Binds the designer to its component; called once by the host.
    // ArgumentNullException for null.
    virtual void Initialize(IComponent* component);
    // The designed component; null before Initialize and once it is destroyed.
    IComponent* GetComponent() const noexcept { return component_.Get(); }

    // The smart-tag action lists. Default: an empty collection (the same one
    // on every call).
    virtual DesignerActionListCollection& GetActionLists();
    // Commands for the component's context menu. Default: none.
    virtual const DesignerVerbCollection& GetVerbs();

    // A service of the component's site (the design host), or empty.
    System::Any GetService(const System::Type& serviceType) const;
    template <class T>
    T* GetService() const {
        System::Any a = GetService(System::TypeOf<T>());
        return a.IsEmpty() ? nullptr : System::AnyCast<T*>(a);
    }

private:
    System::WeakRef<IComponent> component_;
    DesignerActionListCollection noActionLists_;
    DesignerVerbCollection noVerbs_;
};

}  // namespace System::ComponentModel::Design
