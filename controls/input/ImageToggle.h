#pragma once
// What the image check box and the image radio button share: a 24 x 24
// image control with a Checked state that shows CheckedState's image. A
// click flips a check box; it checks a radio button, which unchecks the
// other radio buttons of its class in the same parent.
#include <memory>

#include "controls/buttons/Checkable.h"
#include "controls/buttons/ImageControlCore.h"

namespace Orva::Qiv::WinForms {

class ImageToggle : public Checkable<ImageControlCore> {
public:
    ~ImageToggle() override;

    static constexpr System::Drawing::Size DefaultSize{24, 24};

    bool IsCheckedLook() const override { return GetChecked(); }

protected:
    // The unchecked and checked pictures (both at 20 x 20), and whether the
    // control acts as a radio button.
    ImageToggle(std::shared_ptr<System::Drawing::Image> image, std::shared_ptr<System::Drawing::Image> checkedImage,
                bool radio);

    bool IsRadio() const override { return radio_; }
    void OnClick(System::EventArgs& e) override;

    template <class Cls>
    static void DescribeToggle(System::ComponentModel::TypeBuilder<Cls>& t) {
        t.DefaultEvent("CheckedChanged").DefaultProperty("Checked");
        DescribeImage(t, "20, 20");
        DescribeIndicateFocus(t, "The focus indicator.");
        DescribeTransparency(t);
        DescribeStates(t);
        t.Property("Checked", &ImageToggle::GetChecked, &ImageToggle::SetChecked).DefaultValue(false);
        DescribeDesignMode(t);
        t.Event("CheckedChanged", "Property Changed");
    }

private:
    bool radio_;
};

}  // namespace Orva::Qiv::WinForms
