#pragma once
// The designer of Orva2CheckBox and the classes derived from it: the check box panel.
#include <string>

#include "design/ActionTable.h"
#include "design/ControlActionList.h"
#include "design/PanelRows.h"
#include "design/SmartTagDesigner.h"
#include "controls/input/Orva2CheckBox.h"
#include "foundation/Suite/CustomCheckBoxState.h"

namespace Orva::Qiv::Designer {

class CheckBoxDesigner : public SmartTagDesigner<CheckBoxDesigner> {
    ORVA_OBJECT(CheckBoxDesigner, System::Windows::Forms::Design::ControlDesigner, "Orva.Qiv.Designer.CheckBoxDesigner")

public:
    // The panel's entries, read from and written to an Orva2CheckBox.
    class CheckBoxActionList : public ControlActionList<WinForms::Orva2CheckBox> {
        ORVA_OBJECT(CheckBoxActionList, System::ComponentModel::Design::DesignerActionList,
                    "Orva.Qiv.Designer.CheckBoxDesigner+CheckBoxActionList")

    public:
        // Throws ArgumentException when the component is not an Orva2CheckBox.
        explicit CheckBoxActionList(System::ComponentModel::IComponent* component);
        ~CheckBoxActionList() override;
    };
    using ActionListType = CheckBoxActionList;

    CheckBoxDesigner();
    ~CheckBoxDesigner() override;

    // The "Checked" and "Unchecked" groups of a check box panel: the members
    // of the control's CheckedState and UncheckedState (CustomCheckBoxState
    // objects), written through the state objects' descriptors.
    template <class List>
    static void WriteCheckStateRows(ActionTable<List>& e) {
        using S = WinForms::Suite::CustomCheckBoxState;
        PanelRows::CheckStateGroups(e, [&](const std::string& name, const std::string& prefix, auto state) {
            auto row = [&](const std::string& entry, const char* member, auto getter) {
                e.State(entry, state, member, getter, PanelRows::StateMemberWords(member));
            };
            row(prefix + "BorderColor", "BorderColor", &S::GetBorderColor);
            // The checked row's name repeats "Border"; its unchecked twin's does not.
            row(name == "Checked" ? prefix + "BorderBorderRadius" : prefix + "BorderRadius", "BorderRadius",
                &S::GetBorderRadius);
            row(prefix + "BorderThickness", "BorderThickness", &S::GetBorderThickness);
            row(prefix + "FillColor", "FillColor", &S::GetFillColor);
        });
    }
};

}  // namespace Orva::Qiv::Designer
