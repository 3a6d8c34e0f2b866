#pragma once
// The designer of Orva2CircleButton and the classes derived from it: the circle button panel.
#include "design/ControlActionList.h"
#include "design/SmartTagDesigner.h"
#include "controls/buttons/Orva2CircleButton.h"

namespace Orva::Qiv::Designer {

class CircleButtonDesigner : public SmartTagDesigner<CircleButtonDesigner> {
    ORVA_OBJECT(CircleButtonDesigner, System::Windows::Forms::Design::ControlDesigner, "Orva.Qiv.Designer.CircleButtonDesigner")

public:
    // The panel's entries, read from and written to an Orva2CircleButton.
    class CircleButtonActionList : public ControlActionList<WinForms::Orva2CircleButton> {
        ORVA_OBJECT(CircleButtonActionList, System::ComponentModel::Design::DesignerActionList,
                    "Orva.Qiv.Designer.CircleButtonDesigner+CircleButtonActionList")

    public:
        // Throws ArgumentException when the component is not an Orva2CircleButton.
        explicit CircleButtonActionList(System::ComponentModel::IComponent* component);
        ~CircleButtonActionList() override;
    };
    using ActionListType = CircleButtonActionList;

    CircleButtonDesigner();
    ~CircleButtonDesigner() override;
};

}  // namespace Orva::Qiv::Designer
