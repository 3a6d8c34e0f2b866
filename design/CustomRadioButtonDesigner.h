#pragma once
// The designer of Orva2CustomRadioButton and the classes derived from it: the custom radio button panel.
#include "design/ControlActionList.h"
#include "design/SmartTagDesigner.h"
#include "controls/input/Orva2CustomRadioButton.h"

namespace Orva::Qiv::Designer {

class CustomRadioButtonDesigner : public SmartTagDesigner<CustomRadioButtonDesigner> {
    ORVA_OBJECT(CustomRadioButtonDesigner, System::Windows::Forms::Design::ControlDesigner, "Orva.Qiv.Designer.CustomRadioButtonDesigner")

public:
    // The panel's entries, read from and written to an Orva2CustomRadioButton.
    class CustomRadioButtonActionList : public ControlActionList<WinForms::Orva2CustomRadioButton> {
        ORVA_OBJECT(CustomRadioButtonActionList, System::ComponentModel::Design::DesignerActionList,
                    "Orva.Qiv.Designer.CustomRadioButtonDesigner+CustomRadioButtonActionList")

    public:
        // Throws ArgumentException when the component is not an Orva2CustomRadioButton.
        explicit CustomRadioButtonActionList(System::ComponentModel::IComponent* component);
        ~CustomRadioButtonActionList() override;
    };
    using ActionListType = CustomRadioButtonActionList;

    CustomRadioButtonDesigner();
    ~CustomRadioButtonDesigner() override;
};

}  // namespace Orva::Qiv::Designer
