#include "controls/input/ImageToggle.h"

namespace Orva::Qiv::WinForms {

ImageToggle::ImageToggle(std::shared_ptr<System::Drawing::Image> image,
                         std::shared_ptr<System::Drawing::Image> checkedImage, bool radio)
    : Checkable(std::move(image), System::Drawing::Size(20, 20), System::Drawing::Size(20, 20)), radio_(radio) {
    InitializeDefaultSize(DefaultSize);
    GetCheckedState()->SetImage(std::move(checkedImage));
}

ImageToggle::~ImageToggle() = default;

void ImageToggle::OnClick(System::EventArgs& e) {
    SetChecked(radio_ ? true : !GetChecked());
    Checkable::OnClick(e);
}

}  // namespace Orva::Qiv::WinForms
