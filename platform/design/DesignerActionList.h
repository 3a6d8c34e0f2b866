#pragma once
// The entries of one smart-tag panel and the properties they edit.
//
// A list derives from DesignerActionList, declares itself with ORVA_OBJECT
// and registers its entry properties in the type registry like any class,
// so that the panel reads and writes each entry through the list's own
// property descriptor (and its converter and editor):
//
//     class ButtonActionList : public DesignerActionList {
//         ORVA_OBJECT(ButtonActionList, DesignerActionList, "Orva.Qiv.Designer.ButtonDesigner+ButtonActionList")
//     public:
//         explicit ButtonActionList(IComponent* component);
//         int GetBorderRadius() const;
//         void SetBorderRadius(int value);
//         DesignerActionItemCollection GetSortedActionItems() override;
//     };
//
//     ORVA_REGISTER_TYPE(Orva::Qiv::Designer::ButtonActionList) {
//         t.Property("BorderRadius", &ButtonActionList::GetBorderRadius, &ButtonActionList::SetBorderRadius);
//         t.Property("Text", &ButtonActionList::GetText, &ButtonActionList::SetText)
//             .Editor("System.ComponentModel.Design.MultilineStringEditor, System.Design",
//                     "System.Drawing.Design.UITypeEditor");
//     }
//
// The list refers to its component without owning it: GetComponent() is
// null once the component is destroyed.
#include <string>

#include "platform/componentmodel/IComponent.h"
#include "platform/design/DesignerActionItemCollection.h"
#include "platform/system/Any.h"
#include "platform/system/Object.h"
#include "platform/system/WeakRef.h"

namespace System::ComponentModel::Design {

class DesignerActionList : public System::Object {
    ORVA_OBJECT(DesignerActionList, System::Object, "System.ComponentModel.Design.DesignerActionList")
public:
    explicit DesignerActionList(IComponent* component);
    ~DesignerActionList() override;
    DesignerActionList(const DesignerActionList&) = delete;
    DesignerActionList& operator=(const DesignerActionList&) = delete;

    IComponent* GetComponent() const noexcept { return component_.Get(); }
    // Whether the panel opens by itself when the component is added to the
    // design surface. Default: false.
    bool GetAutoShow() const noexcept { return autoShow_; }
    void SetAutoShow(bool value) noexcept { autoShow_ = value; }

    // The panel's entries in display order. Default: none.
    virtual DesignerActionItemCollection GetSortedActionItems();

    // Runs the method entry `memberName` that has no action of its own.
    // Default: throws InvalidOperationException naming the member.
    virtual void InvokeMethod(const std::string& memberName);

    // A service of the component's site, or empty.
    System::Any GetService(const System::Type& serviceType) const;
    template <class T>
    T* GetService() const {
        System::Any a = GetService(System::TypeOf<T>());
        return a.IsEmpty() ? nullptr : System::AnyCast<T*>(a);
    }

private:
    System::WeakRef<IComponent> component_;
    bool autoShow_ = false;
};

}  // namespace System::ComponentModel::Design
