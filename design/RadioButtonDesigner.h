#pragma once
// The designer of Orva2RadioButton and the classes derived from it: the radio button panel.
#include <string>

#include "design/ActionTable.h"
#include "design/ControlActionList.h"
#include "design/PanelRows.h"
#include "design/SmartTagDesigner.h"
#include "controls/input/Orva2RadioButton.h"
#include "foundation/Suite/CustomRadionButtonState.h"

namespace Orva::Qiv::Designer {

class RadioButtonDesigner : public SmartTagDesigner<RadioButtonDesigner> {
    ORVA_OBJECT(RadioButtonDesigner, System::Windows::Forms::Design::ControlDesigner, "Orva.Qiv.Designer.RadioButtonDesigner")

public:
    // The panel's entries, read from and written to an Orva2RadioButton.
    class RadioButtonActionList : public ControlActionList<WinForms::Orva2RadioButton> {
        ORVA_OBJECT(RadioButtonActionList, System::ComponentModel::Design::DesignerActionList,
                    "Orva.Qiv.Designer.RadioButtonDesigner+RadioButtonActionList")

    public:
        // Throws ArgumentException when the component is not an Orva2RadioButton.
        explicit RadioButtonActionList(System::ComponentModel::IComponent* component);
        ~RadioButtonActionList() override;
    };
    using ActionListType = RadioButtonActionList;

    RadioButtonDesigner();
    ~RadioButtonDesigner() override;

    // The "Checked" and "Unchecked" groups of a radio button panel: the
    // members of the control's CheckedState and UncheckedState
    // (CustomRadionButtonState objects), written through the state objects'
    // descriptors.
    template <class List>
    static void WriteRadioStateRows(ActionTable<List>& e) {
        using S = WinForms::Suite::CustomRadionButtonState;
        PanelRows::CheckStateGroups(e, [&](const std::string&, const std::string& prefix, auto state) {
            auto row = [&](const char* member, auto getter) {
                e.State(prefix + member, state, member, getter, PanelRows::StateMemberWords(member));
            };
            row("BorderColor", &S::GetBorderColor);
            row("BorderThickness", &S::GetBorderThickness);
            row("FillColor", &S::GetFillColor);
            row("InnerColor", &S::GetInnerColor);
            row("InnerOffset", &S::GetInnerOffset);
        });
    }
};

}  // namespace Orva::Qiv::Designer
