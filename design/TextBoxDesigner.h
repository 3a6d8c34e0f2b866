#pragma once
// The designer of Orva2TextBox and the classes derived from it: the text box panel.
#include "design/ControlActionList.h"
#include "design/SmartTagDesigner.h"
#include "controls/input/Orva2TextBox.h"

namespace Orva::Qiv::Designer {

class TextBoxDesigner : public SmartTagDesigner<TextBoxDesigner> {
    ORVA_OBJECT(TextBoxDesigner, System::Windows::Forms::Design::ControlDesigner, "Orva.Qiv.Designer.TextBoxDesigner")

public:
    // The panel's entries, read from and written to an Orva2TextBox.
    class TextBoxActionList : public ControlActionList<WinForms::Orva2TextBox> {
        ORVA_OBJECT(TextBoxActionList, System::ComponentModel::Design::DesignerActionList,
                    "Orva.Qiv.Designer.TextBoxDesigner+TextBoxActionList")

    public:
        // Throws ArgumentException when the component is not an Orva2TextBox.
        explicit TextBoxActionList(System::ComponentModel::IComponent* component);
        ~TextBoxActionList() override;
    };
    using ActionListType = TextBoxActionList;

    TextBoxDesigner();
    ~TextBoxDesigner() override;
};

}  // namespace Orva::Qiv::Designer
