#pragma once
// The designer of Orva2GradientButton and the classes derived from it: the gradient button panel (Orva2GradientButton and Orva2GradientTileButton).
#include "design/ControlActionList.h"
#include "design/SmartTagDesigner.h"
#include "controls/buttons/Orva2GradientButton.h"

namespace Orva::Qiv::Designer {

class GradientButtonDesigner : public SmartTagDesigner<GradientButtonDesigner> {
    ORVA_OBJECT(GradientButtonDesigner, System::Windows::Forms::Design::ControlDesigner, "Orva.Qiv.Designer.GradientButtonDesigner")

public:
    // The panel's entries, read from and written to an Orva2GradientButton.
    class GradientButtonActionList : public ControlActionList<WinForms::Orva2GradientButton> {
        ORVA_OBJECT(GradientButtonActionList, System::ComponentModel::Design::DesignerActionList,
                    "Orva.Qiv.Designer.GradientButtonDesigner+GradientButtonActionList")

    public:
        // Throws ArgumentException when the component is not an Orva2GradientButton.
        explicit GradientButtonActionList(System::ComponentModel::IComponent* component);
        ~GradientButtonActionList() override;
    };
    using ActionListType = GradientButtonActionList;

    GradientButtonDesigner();
    ~GradientButtonDesigner() override;
};

}  // namespace Orva::Qiv::Designer
