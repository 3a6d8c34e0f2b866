#pragma once
// The designer of Orva2ImageRadioButton and the classes derived from it: the image radio button panel.
#include "design/ControlActionList.h"
#include "design/SmartTagDesigner.h"
#include "controls/input/Orva2ImageRadioButton.h"

namespace Orva::Qiv::Designer {

class ImageRadioButtonDesigner : public SmartTagDesigner<ImageRadioButtonDesigner> {
    ORVA_OBJECT(ImageRadioButtonDesigner, System::Windows::Forms::Design::ControlDesigner, "Orva.Qiv.Designer.ImageRadioButtonDesigner")

public:
    // The panel's entries, read from and written to an Orva2ImageRadioButton.
    class ImageRadioButtonActionList : public ControlActionList<WinForms::Orva2ImageRadioButton> {
        ORVA_OBJECT(ImageRadioButtonActionList, System::ComponentModel::Design::DesignerActionList,
                    "Orva.Qiv.Designer.ImageRadioButtonDesigner+ImageRadioButtonActionList")

    public:
        // Throws ArgumentException when the component is not an Orva2ImageRadioButton.
        explicit ImageRadioButtonActionList(System::ComponentModel::IComponent* component);
        ~ImageRadioButtonActionList() override;
    };
    using ActionListType = ImageRadioButtonActionList;

    ImageRadioButtonDesigner();
    ~ImageRadioButtonDesigner() override;
};

}  // namespace Orva::Qiv::Designer
