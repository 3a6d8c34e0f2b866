#pragma once
// A check box that is only its box (20 x 20 by default): the look of each
// check state (fill, border colour, radius and thickness) comes from
// CheckedState and UncheckedState, the tick is drawn in CheckMarkColor. A
// click flips Checked.
#include <memory>

#include "controls/buttons/Checkable.h"
#include "controls/buttons/PaintedControl.h"
#include "foundation/Suite/CustomCheckBoxState.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/DashStyle.h"
#include "platform/forms/Control.h"

namespace Orva::Qiv::WinForms {

class Orva2CustomCheckBox : public Checkable<PaintedControl<System::Windows::Forms::Control>> {
    ORVA_OBJECT(Orva2CustomCheckBox, System::Windows::Forms::Control, "Orva.Qiv.WinForms.Orva2CustomCheckBox")

public:
    Orva2CustomCheckBox();
    ~Orva2CustomCheckBox() override;

    static constexpr System::Drawing::Size DefaultSize{20, 20};

    System::Drawing::Color GetCheckMarkColor() const { return CheckMarkColor_; }
    void SetCheckMarkColor(System::Drawing::Color value) { Store(CheckMarkColor_, value); }
    System::Drawing::Drawing2D::DashStyle GetBorderStyle() const { return BorderStyle_; }
    void SetBorderStyle(System::Drawing::Drawing2D::DashStyle value) { Store(BorderStyle_, value); }
    std::shared_ptr<Suite::CustomCheckBoxState> GetCheckedState() const { return CheckedState_; }
    std::shared_ptr<Suite::CustomCheckBoxState> GetUncheckedState() const { return UncheckedState_; }

protected:
    void OnClick(System::EventArgs& e) override;
    void OnPaint(System::Windows::Forms::PaintEventArgs& e) override;

private:
    System::Drawing::Color CheckMarkColor_;
    System::Drawing::Drawing2D::DashStyle BorderStyle_ = System::Drawing::Drawing2D::DashStyle::Solid;
    std::shared_ptr<Suite::CustomCheckBoxState> CheckedState_;
    std::shared_ptr<Suite::CustomCheckBoxState> UncheckedState_;
};

}  // namespace Orva::Qiv::WinForms
