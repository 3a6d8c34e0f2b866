#pragma once
// The designer of Orva2CirclePictureBox and the classes derived from it: the circle picture box's smart-tag panel.
#include "design/ControlActionList.h"
#include "design/SmartTagDesigner.h"
#include "controls/containers/Orva2CirclePictureBox.h"

namespace Orva::Qiv::Designer {

class CirclePictureBoxDesigner : public SmartTagDesigner<CirclePictureBoxDesigner> {
    ORVA_OBJECT(CirclePictureBoxDesigner, System::Windows::Forms::Design::ControlDesigner, "Orva.Qiv.Designer.CirclePictureBoxDesigner")

public:
    // The panel's entries, read from and written to an Orva2CirclePictureBox.
    class CirclePictureBoxActionList : public ControlActionList<WinForms::Orva2CirclePictureBox> {
        ORVA_OBJECT(CirclePictureBoxActionList, System::ComponentModel::Design::DesignerActionList,
                    "Orva.Qiv.Designer.CirclePictureBoxDesigner+CirclePictureBoxActionList")

    public:
        // Throws ArgumentException when the component is not an Orva2CirclePictureBox.
        explicit CirclePictureBoxActionList(System::ComponentModel::IComponent* component);
        ~CirclePictureBoxActionList() override;
    };
    using ActionListType = CirclePictureBoxActionList;

    CirclePictureBoxDesigner();
    ~CirclePictureBoxDesigner() override;
};

}  // namespace Orva::Qiv::Designer
