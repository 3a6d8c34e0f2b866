#pragma once
// The designer of Orva2ImageButton and the classes derived from it: the image button panel.
#include <string>

#include "design/ActionTable.h"
#include "design/ControlActionList.h"
#include "design/SmartTagDesigner.h"
#include "controls/buttons/Orva2ImageButton.h"
#include "foundation/Suite/ImageControlState.h"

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

    // The "Normal" group of an image control's panel: the control's own
    // image properties. ImageOffset is hidden from the property grid, but
    // offered here (the lookup by name finds hidden properties too).
    template <class List>
    static void WriteNormalImageRows(ActionTable<List>& e) {
        using C = typename List::ControlType;
        e.Header("Normal");
        e.Property("Image", &C::GetImage);
        e.Property("ImageSize", &C::GetImageSize);
        e.Property("ImageOffset", &C::GetImageOffset);
        e.Property("ImageFlip", &C::GetImageFlip);
        e.Property("ImageRotate", &C::GetImageRotate);
    }

    // The group `header` of the same members of one of the control's image
    // states (an ImageControlState), named "<header>State<member>" and
    // written through the state object's own descriptors.
    template <class List, class S>
    static void WriteStateImageRows(ActionTable<List>& e, const std::string& header, S stateGetter) {
        using State = WinForms::Suite::ImageControlState;
        const std::string prefix = header + "State";
        e.Header(header);
        e.State(prefix + "Image", stateGetter, "Image", &State::GetImage);
        e.State(prefix + "ImageSize", stateGetter, "ImageSize", &State::GetImageSize);
        e.State(prefix + "ImageOffset", stateGetter, "ImageOffset", &State::GetImageOffset);
        e.State(prefix + "ImageFlip", stateGetter, "ImageFlip", &State::GetImageFlip);
        e.State(prefix + "ImageRotate", stateGetter, "ImageRotate", &State::GetImageRotate);
    }
};

}  // namespace Orva::Qiv::Designer
