#pragma once
// The designer of Orva2Separator and Orva2VSeparator: the separator panel.
#include "design/ControlActionList.h"
#include "design/SmartTagDesigner.h"
#include "controls/containers/Orva2Separator.h"

namespace Orva::Qiv::Designer {

class SeparatorDesigner : public SmartTagDesigner<SeparatorDesigner> {
    ORVA_OBJECT(SeparatorDesigner, System::Windows::Forms::Design::ControlDesigner, "Orva.Qiv.Designer.SeparatorDesigner")

public:
    // The panel's entries, read from and written to an Orva2Separator.
    class SeparatorActionList : public ControlActionList<WinForms::Orva2Separator> {
        ORVA_OBJECT(SeparatorActionList, System::ComponentModel::Design::DesignerActionList,
                    "Orva.Qiv.Designer.SeparatorDesigner+SeparatorActionList")

    public:
        // Throws ArgumentException when the component is not an Orva2Separator.
        explicit SeparatorActionList(System::ComponentModel::IComponent* component);
        ~SeparatorActionList() override;
    };
    using ActionListType = SeparatorActionList;

    SeparatorDesigner();
    ~SeparatorDesigner() override;
};

}  // namespace Orva::Qiv::Designer
