#pragma once
// The designer of Orva2NumericUpDown and the classes derived from it: the numeric up-down panel.
#include "design/ControlActionList.h"
#include "design/SmartTagDesigner.h"
#include "controls/input/Orva2NumericUpDown.h"

namespace Orva::Qiv::Designer {

class NumericUpDownDesigner : public SmartTagDesigner<NumericUpDownDesigner> {
    ORVA_OBJECT(NumericUpDownDesigner, System::Windows::Forms::Design::ControlDesigner, "Orva.Qiv.Designer.NumericUpDownDesigner")

public:
    // The panel's entries, read from and written to an Orva2NumericUpDown.
    class NumericUpDownActionList : public ControlActionList<WinForms::Orva2NumericUpDown> {
        ORVA_OBJECT(NumericUpDownActionList, System::ComponentModel::Design::DesignerActionList,
                    "Orva.Qiv.Designer.NumericUpDownDesigner+NumericUpDownActionList")

    public:
        // Throws ArgumentException when the component is not an Orva2NumericUpDown.
        explicit NumericUpDownActionList(System::ComponentModel::IComponent* component);
        ~NumericUpDownActionList() override;
    };
    using ActionListType = NumericUpDownActionList;

    NumericUpDownDesigner();
    ~NumericUpDownDesigner() override;
};

}  // namespace Orva::Qiv::Designer
