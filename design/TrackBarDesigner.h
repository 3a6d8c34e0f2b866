#pragma once
// The designer of Orva2TrackBar and the classes derived from it: the track bar panel (Orva2TrackBar and Orva2VTrackBar).
#include "design/ControlActionList.h"
#include "design/SmartTagDesigner.h"
#include "controls/input/Orva2TrackBar.h"

namespace Orva::Qiv::Designer {

class TrackBarDesigner : public SmartTagDesigner<TrackBarDesigner> {
    ORVA_OBJECT(TrackBarDesigner, System::Windows::Forms::Design::ControlDesigner, "Orva.Qiv.Designer.TrackBarDesigner")

public:
    // The panel's entries, read from and written to an Orva2TrackBar.
    class TrackBarActionList : public ControlActionList<WinForms::Orva2TrackBar> {
        ORVA_OBJECT(TrackBarActionList, System::ComponentModel::Design::DesignerActionList,
                    "Orva.Qiv.Designer.TrackBarDesigner+TrackBarActionList")

    public:
        // Throws ArgumentException when the component is not an Orva2TrackBar.
        explicit TrackBarActionList(System::ComponentModel::IComponent* component);
        ~TrackBarActionList() override;
    };
    using ActionListType = TrackBarActionList;

    TrackBarDesigner();
    ~TrackBarDesigner() override;
};

}  // namespace Orva::Qiv::Designer
