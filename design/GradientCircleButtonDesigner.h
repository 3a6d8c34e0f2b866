#pragma once
// The designer of Orva2GradientCircleButton and the classes derived from it: the gradient circle button panel.
#include "design/ControlActionList.h"
#include "design/SmartTagDesigner.h"
#include "controls/buttons/Orva2GradientCircleButton.h"

namespace Orva::Qiv::Designer {

class GradientCircleButtonDesigner : public SmartTagDesigner<GradientCircleButtonDesigner> {
    ORVA_OBJECT(GradientCircleButtonDesigner, System::Windows::Forms::Design::ControlDesigner, "Orva.Qiv.Designer.GradientCircleButtonDesigner")

public:
    // The panel's entries, read from and written to an Orva2GradientCircleButton.
    class GradientCircleButtonActionList : public ControlActionList<WinForms::Orva2GradientCircleButton> {
        ORVA_OBJECT(GradientCircleButtonActionList, System::ComponentModel::Design::DesignerActionList,
                    "Orva.Qiv.Designer.GradientCircleButtonDesigner+GradientCircleButtonActionList")

    public:
        // Throws ArgumentException when the component is not an Orva2GradientCircleButton.
        explicit GradientCircleButtonActionList(System::ComponentModel::IComponent* component);
        ~GradientCircleButtonActionList() override;
    };
    using ActionListType = GradientCircleButtonActionList;

    GradientCircleButtonDesigner();
    ~GradientCircleButtonDesigner() override;
};

}  // namespace Orva::Qiv::Designer
