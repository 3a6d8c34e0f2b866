#pragma once
// The designer of Orva2Button and the classes derived from it: the button panel (Orva2Button and Orva2TileButton).
#include "design/ControlActionList.h"
#include "design/SmartTagDesigner.h"
#include "controls/buttons/Orva2Button.h"

namespace Orva::Qiv::Designer {

class ButtonDesigner : public SmartTagDesigner<ButtonDesigner> {
    ORVA_OBJECT(ButtonDesigner, System::Windows::Forms::Design::ControlDesigner, "Orva.Qiv.Designer.ButtonDesigner")

public:
    // The panel's entries, read from and written to an Orva2Button.
    class ButtonActionList : public ControlActionList<WinForms::Orva2Button> {
        ORVA_OBJECT(ButtonActionList, System::ComponentModel::Design::DesignerActionList,
                    "Orva.Qiv.Designer.ButtonDesigner+ButtonActionList")

    public:
        // Throws ArgumentException when the component is not an Orva2Button.
        explicit ButtonActionList(System::ComponentModel::IComponent* component);
        ~ButtonActionList() override;
    };
    using ActionListType = ButtonActionList;

    ButtonDesigner();
    ~ButtonDesigner() override;
};

}  // namespace Orva::Qiv::Designer
