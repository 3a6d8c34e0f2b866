#include "design/ImageButtonDesigner.h"

#include <string>
#include <utility>

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

using WinForms::Orva2ImageButton;
namespace Suite = WinForms::Suite;

ORVA_DEFINE_TYPE(ImageButtonDesigner)

ORVA_REGISTER_TYPE(ImageButtonDesigner::ImageButtonActionList) {
    ActionTable<ImageButtonActionList> e(t);
    // The normal rows edit the control's own image properties. ImageOffset is
    // hidden from the property grid, but offered here (the lookup by name
    // finds hidden properties too).
    e.Header("Normal");
    e.Property("Image", &Orva2ImageButton::GetImage);
    e.Property("ImageSize", &Orva2ImageButton::GetImageSize);
    e.Property("ImageOffset", &Orva2ImageButton::GetImageOffset);
    e.Property("ImageFlip", &Orva2ImageButton::GetImageFlip);
    e.Property("ImageRotate", &Orva2ImageButton::GetImageRotate);
    // The hover and pressed rows edit the same members of the control's state
    // objects, written through the state object's own descriptors.
    using State = Suite::ImageControlState;
    const std::pair<std::string, decltype(&Orva2ImageButton::GetHoverState)> states[] = {
        {"Hover", &Orva2ImageButton::GetHoverState}, {"Pressed", &Orva2ImageButton::GetPressedState}};
    for (const auto& [name, state] : states) {
        const std::string prefix = name + "State";
        e.Header(name);
        e.State(prefix + "Image", state, "Image", &State::GetImage);
        e.State(prefix + "ImageSize", state, "ImageSize", &State::GetImageSize);
        e.State(prefix + "ImageOffset", state, "ImageOffset", &State::GetImageOffset);
        e.State(prefix + "ImageFlip", state, "ImageFlip", &State::GetImageFlip);
        e.State(prefix + "ImageRotate", state, "ImageRotate", &State::GetImageRotate);
    }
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
