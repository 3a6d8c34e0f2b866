#include "design/ImageButtonDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

using WinForms::Orva2ImageButton;

ORVA_DEFINE_TYPE(ImageButtonDesigner)

ORVA_REGISTER_TYPE(ImageButtonDesigner::ImageButtonActionList) {
    ActionTable<ImageButtonActionList> e(t);
    // The hover and pressed groups mirror the normal one on the state objects.
    WriteNormalImageRows(e);
    WriteStateImageRows(e, "Hover", &Orva2ImageButton::GetHoverState);
    WriteStateImageRows(e, "Pressed", &Orva2ImageButton::GetPressedState);
    e.Category("Behaviour");
    e.Property("IndicateFocus", &Orva2ImageButton::GetIndicateFocus);
    e.Property("UseTransparentBackground", &Orva2ImageButton::GetUseTransparentBackground);
}

ImageButtonDesigner::ImageButtonActionList::ImageButtonActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

ImageButtonDesigner::ImageButtonActionList::~ImageButtonActionList() = default;

ImageButtonDesigner::ImageButtonDesigner() = default;

ImageButtonDesigner::~ImageButtonDesigner() = default;

}  // namespace Orva::Qiv::Designer
