#pragma once
// The image of an image control in one state: the picture, the size it is
// drawn at, its offset, flip and rotation. The owning control sets Parent;
// every other setter stores a changed value and repaints the parent.
#include <memory>
#include <string>

#include "foundation/Enums/FlipOrientation.h"
#include "foundation/Interfaces/IImageControl.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/Size.h"
#include "platform/system/Object.h"
#include "platform/system/WeakRef.h"

namespace System::Windows::Forms {
class Control;
}

namespace Orva::Qiv::WinForms::Suite {

class ImageControlState : public System::Object {
    ORVA_OBJECT(ImageControlState, System::Object, "Orva.Qiv.WinForms.Suite.ImageControlState")

public:
    ImageControlState() = default;
    ~ImageControlState() override;

    std::shared_ptr<System::Drawing::Image> GetImage() const { return Image_; }
    void SetImage(std::shared_ptr<System::Drawing::Image> value);
    System::Drawing::Size GetImageSize() const { return ImageSize_; }
    void SetImageSize(System::Drawing::Size value);
    System::Drawing::Point GetImageOffset() const { return ImageOffset_; }
    void SetImageOffset(System::Drawing::Point value);
    Enums::FlipOrientation GetImageFlip() const { return ImageFlip_; }
    void SetImageFlip(Enums::FlipOrientation value);
    // Degrees, clockwise.
    float GetImageRotate() const { return ImageRotate_; }
    void SetImageRotate(float value);

    Interfaces::IImageControl* GetParent() const { return Parent_.Get(); }
    void SetParent(Interfaces::IImageControl* value) { Parent_ = value; }

    std::string ToString() const override { return std::string(); }

private:
    // The parent as a control, to repaint it.
    System::Windows::Forms::Control* ParentControl() const;

    std::shared_ptr<System::Drawing::Image> Image_;
    System::Drawing::Size ImageSize_{20, 20};
    System::Drawing::Point ImageOffset_;
    Enums::FlipOrientation ImageFlip_ = Enums::FlipOrientation::Normal;
    float ImageRotate_ = 0.0f;
    System::WeakRef<Interfaces::IImageControl> Parent_;
};

}  // namespace Orva::Qiv::WinForms::Suite
