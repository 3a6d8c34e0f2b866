#pragma once
// The designer of Orva2ComboBox and the classes derived from it: the combo box panel.
#include "design/ControlActionList.h"
#include "design/SmartTagDesigner.h"
#include "controls/input/Orva2ComboBox.h"

namespace Orva::Qiv::Designer {

class ComboBoxDesigner : public SmartTagDesigner<ComboBoxDesigner> {
    ORVA_OBJECT(ComboBoxDesigner, System::Windows::Forms::Design::ControlDesigner, "Orva.Qiv.Designer.ComboBoxDesigner")

public:
    // The panel's entries, read from and written to an Orva2ComboBox.
    class ComboBoxActionList : public ControlActionList<WinForms::Orva2ComboBox> {
        ORVA_OBJECT(ComboBoxActionList, System::ComponentModel::Design::DesignerActionList,
                    "Orva.Qiv.Designer.ComboBoxDesigner+ComboBoxActionList")

    public:
        // Throws ArgumentException when the component is not an Orva2ComboBox.
        explicit ComboBoxActionList(System::ComponentModel::IComponent* component);
        ~ComboBoxActionList() override;
    };
    using ActionListType = ComboBoxActionList;

    ComboBoxDesigner();
    ~ComboBoxDesigner() override;
};

}  // namespace Orva::Qiv::Designer
