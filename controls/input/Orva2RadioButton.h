#pragma once
// The platform's radio button drawn with the library's look: a hosted
// 15 x 15 Orva2CustomRadioButton at the left, vertically centred, and the
// text beside it. BorderStyle, CheckedState and UncheckedState are the
// hosted circle's; the circle and the control keep the same Checked, and
// checking either unchecks the sibling radio buttons of the control.
#include <memory>

#include "controls/input/GlyphToggle.h"
#include "controls/input/Orva2CustomRadioButton.h"
#include "platform/forms/RadioButton.h"

namespace Orva::Qiv::WinForms {

class Orva2RadioButton : public GlyphToggle<System::Windows::Forms::RadioButton, Orva2CustomRadioButton> {
    ORVA_OBJECT(Orva2RadioButton, System::Windows::Forms::RadioButton, "Orva.Qiv.WinForms.Orva2RadioButton")

public:
    Orva2RadioButton();
    ~Orva2RadioButton() override;

    System::Drawing::Drawing2D::DashStyle GetBorderStyle() const {
        return GetBox() ? GetBox()->GetBorderStyle() : System::Drawing::Drawing2D::DashStyle::Solid;
    }
    void SetBorderStyle(System::Drawing::Drawing2D::DashStyle value) {
        if (GetBox()) GetBox()->SetBorderStyle(value);
    }
    // Null once the hosted box is gone.
    std::shared_ptr<Suite::CustomRadionButtonState> GetCheckedState() const { return GetBox() ? GetBox()->GetCheckedState() : nullptr; }
    // Null once the hosted box is gone.
    std::shared_ptr<Suite::CustomRadionButtonState> GetUncheckedState() const { return GetBox() ? GetBox()->GetUncheckedState() : nullptr; }
};

}  // namespace Orva::Qiv::WinForms
