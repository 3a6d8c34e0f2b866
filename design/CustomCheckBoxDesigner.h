#pragma once
// The designer of Orva2CustomCheckBox and the classes derived from it: the custom check box panel.
#include "design/ControlActionList.h"
#include "design/SmartTagDesigner.h"
#include "controls/input/Orva2CustomCheckBox.h"

namespace Orva::Qiv::Designer {

class CustomCheckBoxDesigner : public SmartTagDesigner<CustomCheckBoxDesigner> {
    ORVA_OBJECT(CustomCheckBoxDesigner, System::Windows::Forms::Design::ControlDesigner, "Orva.Qiv.Designer.CustomCheckBoxDesigner")

public:
    // The panel's entries, read from and written to an Orva2CustomCheckBox.
    class CustomCheckBoxActionList : public ControlActionList<WinForms::Orva2CustomCheckBox> {
        ORVA_OBJECT(CustomCheckBoxActionList, System::ComponentModel::Design::DesignerActionList,
                    "Orva.Qiv.Designer.CustomCheckBoxDesigner+CustomCheckBoxActionList")

    public:
        // Throws ArgumentException when the component is not an Orva2CustomCheckBox.
        explicit CustomCheckBoxActionList(System::ComponentModel::IComponent* component);
        ~CustomCheckBoxActionList() override;
    };
    using ActionListType = CustomCheckBoxActionList;

    CustomCheckBoxDesigner();
    ~CustomCheckBoxDesigner() override;
};

}  // namespace Orva::Qiv::Designer
