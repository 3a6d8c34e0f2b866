#pragma once
// Implemented by the image controls (image buttons, image check boxes and
// radio buttons); their ImageControlState objects refer to them through it.
// The state repaints its parent through the parent's Control side.
namespace Orva::Qiv::WinForms::Interfaces {

class IImageControl {
public:
    virtual ~IImageControl() = default;

protected:
    IImageControl() = default;
    IImageControl(const IImageControl&) = default;
    IImageControl& operator=(const IImageControl&) = default;
};

}  // namespace Orva::Qiv::WinForms::Interfaces
