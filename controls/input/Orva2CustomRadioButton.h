#pragma once
// A radio button that is only its circle (20 x 20 by default): the look of
// each check state (fill, border, inner dot colour and offset, border
// thickness) comes from CheckedState and UncheckedState. A click checks it,
// and checking it unchecks the other Orva2CustomRadioButtons of its parent.
#include <memory>

#include "controls/buttons/Checkable.h"
#include "controls/buttons/PaintedControl.h"
#include "foundation/Suite/CustomRadionButtonState.h"
#include "platform/drawing/Drawing2D/DashStyle.h"
#include "platform/forms/Control.h"

namespace Orva::Qiv::WinForms {

class Orva2CustomRadioButton : public Checkable<PaintedControl<System::Windows::Forms::Control>> {
    ORVA_OBJECT(Orva2CustomRadioButton, System::Windows::Forms::Control, "Orva.Qiv.WinForms.Orva2CustomRadioButton")

public:
    Orva2CustomRadioButton();
    ~Orva2CustomRadioButton() override;

    static constexpr System::Drawing::Size DefaultSize{20, 20};

    System::Drawing::Drawing2D::DashStyle GetBorderStyle() const { return BorderStyle_; }
    void SetBorderStyle(System::Drawing::Drawing2D::DashStyle value) { Store(BorderStyle_, value); }
    std::shared_ptr<Suite::CustomRadionButtonState> GetCheckedState() const { return CheckedState_; }
    std::shared_ptr<Suite::CustomRadionButtonState> GetUncheckedState() const { return UncheckedState_; }

protected:
    bool IsRadio() const override { return true; }
    void OnClick(System::EventArgs& e) override;
    void OnPaint(System::Windows::Forms::PaintEventArgs& e) override;

private:
    System::Drawing::Drawing2D::DashStyle BorderStyle_ = System::Drawing::Drawing2D::DashStyle::Solid;
    std::shared_ptr<Suite::CustomRadionButtonState> CheckedState_;
    std::shared_ptr<Suite::CustomRadionButtonState> UncheckedState_;
};

}  // namespace Orva::Qiv::WinForms
