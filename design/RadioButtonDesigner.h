#pragma once
// The designer of Orva2RadioButton and the classes derived from it: the radio button panel.
#include "design/ControlActionList.h"
#include "design/SmartTagDesigner.h"
#include "controls/input/Orva2RadioButton.h"

namespace Orva::Qiv::Designer {

class RadioButtonDesigner : public SmartTagDesigner<RadioButtonDesigner> {
    ORVA_OBJECT(RadioButtonDesigner, System::Windows::Forms::Design::ControlDesigner, "Orva.Qiv.Designer.RadioButtonDesigner")

public:
    // The panel's entries, read from and written to an Orva2RadioButton.
    class RadioButtonActionList : public ControlActionList<WinForms::Orva2RadioButton> {
        ORVA_OBJECT(RadioButtonActionList, System::ComponentModel::Design::DesignerActionList,
                    "Orva.Qiv.Designer.RadioButtonDesigner+RadioButtonActionList")

    public:
        // Throws ArgumentException when the component is not an Orva2RadioButton.
        explicit RadioButtonActionList(System::ComponentModel::IComponent* component);
        ~RadioButtonActionList() override;
    };
    using ActionListType = RadioButtonActionList;

    RadioButtonDesigner();
    ~RadioButtonDesigner() override;
};

}  // namespace Orva::Qiv::Designer
