#pragma once
// The designer of Orva2ImageButton and the classes derived from it: the image button panel.
#include "design/ControlActionList.h"
#include "design/SmartTagDesigner.h"
#include "controls/buttons/Orva2ImageButton.h"

namespace Orva::Qiv::Designer {

class ImageButtonDesigner : public SmartTagDesigner<ImageButtonDesigner> {
    ORVA_OBJECT(ImageButtonDesigner, System::Windows::Forms::Design::ControlDesigner, "Orva.Qiv.Designer.ImageButtonDesigner")

public:
    // The panel's entries, read from and written to an Orva2ImageButton.
    class ImageButtonActionList : public ControlActionList<WinForms::Orva2ImageButton> {
        ORVA_OBJECT(ImageButtonActionList, System::ComponentModel::Design::DesignerActionList,
                    "Orva.Qiv.Designer.ImageButtonDesigner+ImageButtonActionList")

    public:
        // Throws ArgumentException when the component is not an Orva2ImageButton.
        explicit ImageButtonActionList(System::ComponentModel::IComponent* component);
        ~ImageButtonActionList() override;
    };
    using ActionListType = ImageButtonActionList;

    ImageButtonDesigner();
    ~ImageButtonDesigner() override;
};

}  // namespace Orva::Qiv::Designer
