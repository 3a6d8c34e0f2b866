/*
 * Stores how one picture is placed, flipped and turned, and describes these settings to the
 * property system. The setters resolve the parent to a control through ParentControl and give it
 * to a shared storing helper together with the field and the new value.
 */
#include "foundation/Suite/ImageControlState.h"

#include "foundation/Enums/EnumNames.h"
#include "foundation/Helpers/ControlProperty.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/forms/Control.h"

namespace Orva::Qiv::WinForms::Suite {

namespace CM = System::ComponentModel;
using System::Drawing::Image;
using System::Drawing::Point;
using System::Drawing::Size;

ORVA_REGISTER_TYPE(ImageControlState) {
    // ImageFlip is an enum property, so the enum names are registered along with the type.
    Enums::RegisterEnumNames();
    t.Converter<CM::ExpandableObjectConverter>();
    t.Property("Image", &ImageControlState::GetImage, &ImageControlState::SetImage)
        .DefaultValue(std::shared_ptr<Image>());
    // The same 20 by 20 is the field's initial value; the two must agree for an untouched object
    // to count as default.
    t.Property("ImageSize", &ImageControlState::GetImageSize, &ImageControlState::SetImageSize)
        .DefaultValue(Size(20, 20));
    t.Property("ImageOffset", &ImageControlState::GetImageOffset, &ImageControlState::SetImageOffset)
        .DefaultValue(Point(0, 0));
    t.Property("ImageFlip", &ImageControlState::GetImageFlip, &ImageControlState::SetImageFlip)
        .DefaultValue(Enums::FlipOrientation::Normal);
    t.Property("ImageRotate", &ImageControlState::GetImageRotate, &ImageControlState::SetImageRotate)
        .DefaultValue(0.0f);
}

ImageControlState::~ImageControlState() = default;

// The parent is held as an interface, so a cast at run time finds the control behind it. The
// result is null when there is no parent or when it is not a Control, and the setters pass that
// null on.
System::Windows::Forms::Control* ImageControlState::ParentControl() const {
    return dynamic_cast<System::Windows::Forms::Control*>(Parent_.Get());
}

void ImageControlState::SetImage(std::shared_ptr<Image> value) {
    Helpers::ControlProperty::Store(ParentControl(), Image_, std::move(value));
}

void ImageControlState::SetImageSize(Size value) { Helpers::ControlProperty::Store(ParentControl(), ImageSize_, value); }

void ImageControlState::SetImageOffset(Point value) {
    Helpers::ControlProperty::Store(ParentControl(), ImageOffset_, value);
}

void ImageControlState::SetImageFlip(Enums::FlipOrientation value) {
    Helpers::ControlProperty::Store(ParentControl(), ImageFlip_, value);
}

// The angle is handed on as given, without wrapping: 370 is not turned into 10 here.
void ImageControlState::SetImageRotate(float value) {
    Helpers::ControlProperty::Store(ParentControl(), ImageRotate_, value);
}

}  // namespace Orva::Qiv::WinForms::Suite
