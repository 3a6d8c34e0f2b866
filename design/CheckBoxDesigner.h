#pragma once
// The designer of Orva2CheckBox and the classes derived from it: the check box panel.
#include "design/ControlActionList.h"
#include "design/SmartTagDesigner.h"
#include "controls/input/Orva2CheckBox.h"

namespace Orva::Qiv::Designer {

class CheckBoxDesigner : public SmartTagDesigner<CheckBoxDesigner> {
    ORVA_OBJECT(CheckBoxDesigner, System::Windows::Forms::Design::ControlDesigner, "Orva.Qiv.Designer.CheckBoxDesigner")

public:
    // The panel's entries, read from and written to an Orva2CheckBox.
    class CheckBoxActionList : public ControlActionList<WinForms::Orva2CheckBox> {
        ORVA_OBJECT(CheckBoxActionList, System::ComponentModel::Design::DesignerActionList,
                    "Orva.Qiv.Designer.CheckBoxDesigner+CheckBoxActionList")

    public:
        // Throws ArgumentException when the component is not an Orva2CheckBox.
        explicit CheckBoxActionList(System::ComponentModel::IComponent* component);
        ~CheckBoxActionList() override;
    };
    using ActionListType = CheckBoxActionList;

    CheckBoxDesigner();
    ~CheckBoxDesigner() override;
};

}  // namespace Orva::Qiv::Designer
