#include "design/ImageButtonDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

using WinForms::Orva2ImageButton;
namespace Suite = WinForms::Suite;

ORVA_DEFINE_TYPE(ImageButtonDesigner)

ORVA_REGISTER_TYPE(ImageButtonDesigner::ImageButtonActionList) {
    ActionTable<ImageButtonActionList> e(t);
    e.Header("Normal");
    e.Property("Image", &Orva2ImageButton::GetImage, {"Image", "Normal", "The control's image."});
    e.Property("ImageSize", &Orva2ImageButton::GetImageSize,
               {"ImageSize", "Normal", "The size of the control's image."});
    // Hidden from the property grid, but offered here (the lookup by name
    // finds hidden properties too).
    e.Property("ImageOffset", &Orva2ImageButton::GetImageOffset,
               {"ImageOffset", "Normal", "Setting the position of the control's image."});
    e.Property("ImageFlip", &Orva2ImageButton::GetImageFlip,
               {"ImageFlip", "Normal", "Set the image orientation to flip the image."});
    e.Property("ImageRotate", &Orva2ImageButton::GetImageRotate,
               {"ImageRotate", "Normal", "Set image rotation from 0 to 360."});
    // The hover and pressed rows edit members of the control's state objects,
    // written through the state object's own descriptors.
    e.Header("Hover");
    e.State("HoverStateImage", &Orva2ImageButton::GetHoverState, "Image", &Suite::ImageControlState::GetImage,
            {"Image", "Hover", "The control's image."});
    e.State("HoverStateImageSize", &Orva2ImageButton::GetHoverState, "ImageSize",
            &Suite::ImageControlState::GetImageSize, {"ImageSize", "Hover", "The size of the control's image."});
    e.State("HoverStateImageOffset", &Orva2ImageButton::GetHoverState, "ImageOffset",
            &Suite::ImageControlState::GetImageOffset,
            {"ImageOffset", "Hover", "Setting the position of the control's image."});
    e.State("HoverStateImageFlip", &Orva2ImageButton::GetHoverState, "ImageFlip",
            &Suite::ImageControlState::GetImageFlip,
            {"ImageFlip", "Hover", "Set the image orientation to flip the image."});
    e.State("HoverStateImageRotate", &Orva2ImageButton::GetHoverState, "ImageRotate",
            &Suite::ImageControlState::GetImageRotate, {"ImageRotate", "Hover", "Set image rotation from 0 to 360."});
    e.Header("Pressed");
    e.State("PressedStateImage", &Orva2ImageButton::GetPressedState, "Image", &Suite::ImageControlState::GetImage,
            {"Image", "Pressed", "The control's image."});
    e.State("PressedStateImageSize", &Orva2ImageButton::GetPressedState, "ImageSize",
            &Suite::ImageControlState::GetImageSize, {"ImageSize", "Pressed", "The size of the control's image."});
    e.State("PressedStateImageOffset", &Orva2ImageButton::GetPressedState, "ImageOffset",
            &Suite::ImageControlState::GetImageOffset,
            {"ImageOffset", "Pressed", "Setting the position of the control's image."});
    e.State("PressedStateImageFlip", &Orva2ImageButton::GetPressedState, "ImageFlip",
            &Suite::ImageControlState::GetImageFlip,
            {"ImageFlip", "Pressed", "Set the image orientation to flip the image."});
    e.State("PressedStateImageRotate", &Orva2ImageButton::GetPressedState, "ImageRotate",
            &Suite::ImageControlState::GetImageRotate, {"ImageRotate", "Pressed", "Set image rotation from 0 to 360."});
    e.Property("IndicateFocus", &Orva2ImageButton::GetIndicateFocus,
               {"IndicateFocus", "Behaviour", "The focus indicator."});
    e.Property("UseTransparentBackground", &Orva2ImageButton::GetUseTransparentBackground,
               {"UseTransparentBackground", "Behaviour", "If true, the background will allow a transparent color."});
}

ImageButtonDesigner::ImageButtonActionList::ImageButtonActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

ImageButtonDesigner::ImageButtonActionList::~ImageButtonActionList() = default;

ImageButtonDesigner::ImageButtonDesigner() = default;

ImageButtonDesigner::~ImageButtonDesigner() = default;

}  // namespace Orva::Qiv::Designer
