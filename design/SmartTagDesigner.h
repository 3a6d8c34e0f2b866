#pragma once
// The designer of one control family: the platform's control designer plus
// one smart-tag action list, created with the designed component the first
// time the action lists are asked for and returned by every later request.
// Nothing else of the control designer changes.
//
//     class ButtonDesigner : public SmartTagDesigner<ButtonDesigner> {
//         ORVA_OBJECT(ButtonDesigner, System::Windows::Forms::Design::ControlDesigner,
//                     "Orva.Qiv.Designer.ButtonDesigner")
//     public:
//         class ButtonActionList : public ControlActionList<Orva2Button> { ... };
//         using ActionListType = ButtonActionList;
//     };
#include <memory>

#include "platform/design/ControlDesigner.h"
#include "platform/design/DesignerActionListCollection.h"

namespace Orva::Qiv::Designer {

template <class TDesigner>
class SmartTagDesigner : public System::Windows::Forms::Design::ControlDesigner {
public:
    // The collection holding this designer's one action list. A component
    // the list refuses (see ControlActionList) leaves nothing cached.
    System::ComponentModel::Design::DesignerActionListCollection& GetActionLists() override {
        if (!actionLists_) {
            auto lists = std::make_unique<System::ComponentModel::Design::DesignerActionListCollection>();
            lists->Emplace<typename TDesigner::ActionListType>(GetComponent());
            actionLists_ = std::move(lists);
        }
        return *actionLists_;
    }

private:
    std::unique_ptr<System::ComponentModel::Design::DesignerActionListCollection> actionLists_;
};

}  // namespace Orva::Qiv::Designer
