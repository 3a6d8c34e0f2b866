#pragma once
// The designer of Orva2ProgressIndicator and the classes derived from it: the
// progress indicator panel (Orva2ProgressIndicator and Orva2WinProgressIndicator).
#include "design/ControlActionList.h"
#include "design/SmartTagDesigner.h"
#include "controls/containers/Orva2ProgressIndicator.h"

namespace Orva::Qiv::Designer {

class ProgressIndicatorDesigner : public SmartTagDesigner<ProgressIndicatorDesigner> {
    ORVA_OBJECT(ProgressIndicatorDesigner, System::Windows::Forms::Design::ControlDesigner,
                "Orva.Qiv.Designer.ProgressIndicatorDesigner")

public:
    // The panel's entries, read from and written to an Orva2ProgressIndicator.
    class ProgressIndicatorActionList : public ControlActionList<WinForms::Orva2ProgressIndicator> {
        ORVA_OBJECT(ProgressIndicatorActionList, System::ComponentModel::Design::DesignerActionList,
                    "Orva.Qiv.Designer.ProgressIndicatorDesigner+ProgressIndicatorActionList")

    public:
        // Throws ArgumentException when the component is not an Orva2ProgressIndicator.
        explicit ProgressIndicatorActionList(System::ComponentModel::IComponent* component);
        ~ProgressIndicatorActionList() override;
    };
    using ActionListType = ProgressIndicatorActionList;

    ProgressIndicatorDesigner();
    ~ProgressIndicatorDesigner() override;
};

}  // namespace Orva::Qiv::Designer
