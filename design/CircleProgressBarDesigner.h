#pragma once
// The designer written for Orva2CircleProgressBar: the circle progress bar
// panel. The control does not name it, so a circle progress bar gets the
// platform's control designer; the panel shows for a control that names this
// designer.
#include "design/ControlActionList.h"
#include "design/SmartTagDesigner.h"
#include "controls/containers/Orva2CircleProgressBar.h"

namespace Orva::Qiv::Designer {

class CircleProgressBarDesigner : public SmartTagDesigner<CircleProgressBarDesigner> {
    ORVA_OBJECT(CircleProgressBarDesigner, System::Windows::Forms::Design::ControlDesigner,
                "Orva.Qiv.Designer.CircleProgressBarDesigner")

public:
    // The panel's entries, read from and written to an Orva2CircleProgressBar.
    class CircleProgressBarActionList : public ControlActionList<WinForms::Orva2CircleProgressBar> {
        ORVA_OBJECT(CircleProgressBarActionList, System::ComponentModel::Design::DesignerActionList,
                    "Orva.Qiv.Designer.CircleProgressBarDesigner+CircleProgressBarActionList")

    public:
        // Throws ArgumentException when the component is not an Orva2CircleProgressBar.
        explicit CircleProgressBarActionList(System::ComponentModel::IComponent* component);
        ~CircleProgressBarActionList() override;
    };
    using ActionListType = CircleProgressBarActionList;

    CircleProgressBarDesigner();
    ~CircleProgressBarDesigner() override;
};

}  // namespace Orva::Qiv::Designer
