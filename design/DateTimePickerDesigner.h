#pragma once
// The designer of Orva2DateTimePicker and the classes derived from it: the date-time picker panel.
#include "design/ControlActionList.h"
#include "design/SmartTagDesigner.h"
#include "controls/input/Orva2DateTimePicker.h"

namespace Orva::Qiv::Designer {

class DateTimePickerDesigner : public SmartTagDesigner<DateTimePickerDesigner> {
    ORVA_OBJECT(DateTimePickerDesigner, System::Windows::Forms::Design::ControlDesigner, "Orva.Qiv.Designer.DateTimePickerDesigner")

public:
    // The panel's entries, read from and written to an Orva2DateTimePicker.
    class DateTimePickerActionList : public ControlActionList<WinForms::Orva2DateTimePicker> {
        ORVA_OBJECT(DateTimePickerActionList, System::ComponentModel::Design::DesignerActionList,
                    "Orva.Qiv.Designer.DateTimePickerDesigner+DateTimePickerActionList")

    public:
        // Throws ArgumentException when the component is not an Orva2DateTimePicker.
        explicit DateTimePickerActionList(System::ComponentModel::IComponent* component);
        ~DateTimePickerActionList() override;
    };
    using ActionListType = DateTimePickerActionList;

    DateTimePickerDesigner();
    ~DateTimePickerDesigner() override;
};

}  // namespace Orva::Qiv::Designer
