#pragma once
// The designer of Orva2HScrollBar and the classes derived from it: the scroll
// bar panel (Orva2HScrollBar and Orva2VScrollBar).
#include "design/ControlActionList.h"
#include "design/SmartTagDesigner.h"
#include "controls/containers/scrolling/Orva2HScrollBar.h"

namespace Orva::Qiv::Designer {

class ScrollBarDesigner : public SmartTagDesigner<ScrollBarDesigner> {
    ORVA_OBJECT(ScrollBarDesigner, System::Windows::Forms::Design::ControlDesigner, "Orva.Qiv.Designer.ScrollBarDesigner")

public:
    // The panel's entries, read from and written to an Orva2HScrollBar (a
    // vertical bar is one).
    class ScrollBarActionList : public ControlActionList<WinForms::Orva2HScrollBar> {
        ORVA_OBJECT(ScrollBarActionList, System::ComponentModel::Design::DesignerActionList,
                    "Orva.Qiv.Designer.ScrollBarDesigner+ScrollBarActionList")

    public:
        // Throws ArgumentException when the component is not an Orva2HScrollBar.
        explicit ScrollBarActionList(System::ComponentModel::IComponent* component);
        ~ScrollBarActionList() override;
    };
    using ActionListType = ScrollBarActionList;

    ScrollBarDesigner();
    ~ScrollBarDesigner() override;
};

}  // namespace Orva::Qiv::Designer
