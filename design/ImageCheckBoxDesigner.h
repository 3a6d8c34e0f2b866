#pragma once
// The designer of Orva2ImageCheckBox and the classes derived from it: the image check box panel.
#include "design/ActionTable.h"
#include "design/ControlActionList.h"
#include "design/ImageButtonDesigner.h"
#include "design/SmartTagDesigner.h"
#include "controls/input/Orva2ImageCheckBox.h"

namespace Orva::Qiv::Designer {

class ImageCheckBoxDesigner : public SmartTagDesigner<ImageCheckBoxDesigner> {
    ORVA_OBJECT(ImageCheckBoxDesigner, System::Windows::Forms::Design::ControlDesigner, "Orva.Qiv.Designer.ImageCheckBoxDesigner")

public:
    // The panel's entries, read from and written to an Orva2ImageCheckBox.
    class ImageCheckBoxActionList : public ControlActionList<WinForms::Orva2ImageCheckBox> {
        ORVA_OBJECT(ImageCheckBoxActionList, System::ComponentModel::Design::DesignerActionList,
                    "Orva.Qiv.Designer.ImageCheckBoxDesigner+ImageCheckBoxActionList")

    public:
        // Throws ArgumentException when the component is not an Orva2ImageCheckBox.
        explicit ImageCheckBoxActionList(System::ComponentModel::IComponent* component);
        ~ImageCheckBoxActionList() override;
    };
    using ActionListType = ImageCheckBoxActionList;

    ImageCheckBoxDesigner();
    ~ImageCheckBoxDesigner() override;

    // The image toggle panel (also the image radio button's): the normal and
    // checked image groups, and focus and transparency, whose IndicateFocus
    // row has no tool tip.
    template <class List>
    static void WriteImageToggleRows(ActionTable<List>& e) {
        using C = typename List::ControlType;
        ImageButtonDesigner::WriteNormalImageRows(e);
        ImageButtonDesigner::WriteStateImageRows(e, "Checked", &C::GetCheckedState);
        e.Category("Behaviour");
        e.Property("IndicateFocus", &C::GetIndicateFocus, {.description = ""});
        e.Property("UseTransparentBackground", &C::GetUseTransparentBackground);
    }
};

}  // namespace Orva::Qiv::Designer
