#pragma once
// What the image controls share (Orva2ImageButton, Orva2ImageCheckBox,
// Orva2ImageRadioButton): an image drawn centred in the bounds at ImageSize,
// moved by ImageOffset, turned by ImageRotate degrees and flipped by
// ImageFlip, and three state objects whose image, when they have one,
// replaces the control's own: PressedState while the left button is held,
// HoverState while the pointer is over the control, CheckedState while the
// control is checked (in that order of precedence).
//
// Setters compare, store a change and repaint. An ImageRotate outside
// 0..360 is stored as 0.
#include <memory>
#include <string>

#include "controls/buttons/PaintedControl.h"
#include "foundation/Enums/FlipOrientation.h"
#include "foundation/Enums/MouseState.h"
#include "foundation/Interfaces/IImageControl.h"
#include "foundation/Suite/ImageControlState.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/Size.h"
#include "platform/forms/Control.h"

namespace Orva::Qiv::WinForms {

class ImageControlCore : public PaintedControl<System::Windows::Forms::Control>, public Interfaces::IImageControl {
public:
    ~ImageControlCore() override;

    std::shared_ptr<System::Drawing::Image> GetImage() const { return Image_; }
    void SetImage(std::shared_ptr<System::Drawing::Image> value) { Store(Image_, value); }
    System::Drawing::Size GetImageSize() const { return ImageSize_; }
    void SetImageSize(System::Drawing::Size value) { Store(ImageSize_, value); }
    System::Drawing::Point GetImageOffset() const { return ImageOffset_; }
    void SetImageOffset(System::Drawing::Point value) { Store(ImageOffset_, value); }
    Enums::FlipOrientation GetImageFlip() const { return ImageFlip_; }
    void SetImageFlip(Enums::FlipOrientation value) { Store(ImageFlip_, value); }
    float GetImageRotate() const { return ImageRotate_; }
    void SetImageRotate(float value);

    std::shared_ptr<Suite::ImageControlState> GetHoverState() const { return HoverState_; }
    std::shared_ptr<Suite::ImageControlState> GetPressedState() const { return PressedState_; }
    std::shared_ptr<Suite::ImageControlState> GetCheckedState() const { return CheckedState_; }

    // Whether the control shows its checked state; false unless a derived
    // control is checked.
    virtual bool IsCheckedLook() const { return false; }
    Enums::MouseState GetMouseState() const { return mouseState_; }

protected:
    // The control's image and size, and the image size of the three states.
    ImageControlCore(std::shared_ptr<System::Drawing::Image> image, System::Drawing::Size imageSize,
                     System::Drawing::Size stateImageSize);

    void OnPaint(System::Windows::Forms::PaintEventArgs& e) override;
    void OnMouseEnter(System::EventArgs& e) override;
    void OnMouseLeave(System::EventArgs& e) override;
    void OnMouseDown(System::Windows::Forms::MouseEventArgs& e) override;
    void OnMouseUp(System::Windows::Forms::MouseEventArgs& e) override;

    // Image, ImageSize (with its default as text), ImageOffset (hidden),
    // ImageFlip and ImageRotate.
    template <class Cls>
    static void DescribeImage(System::ComponentModel::TypeBuilder<Cls>& t, const std::string& imageSizeText);
    // HoverState, PressedState and CheckedState.
    template <class Cls>
    static void DescribeStates(System::ComponentModel::TypeBuilder<Cls>& t);

private:
    void SetMouseState(Enums::MouseState value);

    std::shared_ptr<System::Drawing::Image> Image_;
    System::Drawing::Size ImageSize_;
    System::Drawing::Point ImageOffset_;
    Enums::FlipOrientation ImageFlip_ = Enums::FlipOrientation::Normal;
    float ImageRotate_ = 0.0f;
    std::shared_ptr<Suite::ImageControlState> HoverState_;
    std::shared_ptr<Suite::ImageControlState> PressedState_;
    std::shared_ptr<Suite::ImageControlState> CheckedState_;
    Enums::MouseState mouseState_ = Enums::MouseState::OUT;
};

template <class Cls>
void ImageControlCore::DescribeImage(System::ComponentModel::TypeBuilder<Cls>& t, const std::string& imageSizeText) {
    // The empty default makes the designer always write the image.
    t.Property("Image", &ImageControlCore::GetImage, &ImageControlCore::SetImage)
        .Description("The control's image.")
        .DefaultValue(std::string());
    t.Property("ImageSize", &ImageControlCore::GetImageSize, &ImageControlCore::SetImageSize)
        .Description("The size of the control's image.")
        .DefaultValue(System::TypeOf<System::Drawing::Size>(), imageSizeText);
    t.Property("ImageOffset", &ImageControlCore::GetImageOffset, &ImageControlCore::SetImageOffset)
        .Description("Setting the position of the control's image.")
        .Browsable(false)
        .DefaultValue(System::Drawing::Point(0, 0));
    t.Property("ImageFlip", &ImageControlCore::GetImageFlip, &ImageControlCore::SetImageFlip)
        .Description("Set the image orientation to flip the image.")
        .DefaultValue(Enums::FlipOrientation::Normal);
    t.Property("ImageRotate", &ImageControlCore::GetImageRotate, &ImageControlCore::SetImageRotate)
        .Description("Set image rotation from 0 to 360.")
        .DefaultValue(0.0f);
}

template <class Cls>
void ImageControlCore::DescribeStates(System::ComponentModel::TypeBuilder<Cls>& t) {
    namespace CM = System::ComponentModel;
    t.Property("HoverState", &ImageControlCore::GetHoverState)
        .Description("The properties that will be applied when the cursor is hover the control.")
        .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Content);
    t.Property("PressedState", &ImageControlCore::GetPressedState)
        .Description("The state of the control when pressed.")
        .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Content);
    t.Property("CheckedState", &ImageControlCore::GetCheckedState)
        .Description("The properties that will be applied when the control is in a checked state.")
        .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Content);
}

}  // namespace Orva::Qiv::WinForms
