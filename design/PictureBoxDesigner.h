#pragma once
// The designer of Orva2PictureBox and the classes derived from it: the picture box's smart-tag panel.
#include "design/ControlActionList.h"
#include "design/SmartTagDesigner.h"
#include "controls/containers/Orva2PictureBox.h"

namespace Orva::Qiv::Designer {

class PictureBoxDesigner : public SmartTagDesigner<PictureBoxDesigner> {
    ORVA_OBJECT(PictureBoxDesigner, System::Windows::Forms::Design::ControlDesigner, "Orva.Qiv.Designer.PictureBoxDesigner")

public:
    // The panel's entries, read from and written to an Orva2PictureBox.
    class PictureBoxActionList : public ControlActionList<WinForms::Orva2PictureBox> {
        ORVA_OBJECT(PictureBoxActionList, System::ComponentModel::Design::DesignerActionList,
                    "Orva.Qiv.Designer.PictureBoxDesigner+PictureBoxActionList")

    public:
        // Throws ArgumentException when the component is not an Orva2PictureBox.
        explicit PictureBoxActionList(System::ComponentModel::IComponent* component);
        ~PictureBoxActionList() override;
    };
    using ActionListType = PictureBoxActionList;

    PictureBoxDesigner();
    ~PictureBoxDesigner() override;
};

}  // namespace Orva::Qiv::Designer
