#pragma once
// The platform's check box drawn with the library's look: a hosted 15 x 15
// Orva2CustomCheckBox at the left, vertically centred, and the text beside
// it. CheckMarkColor, BorderStyle, CheckedState and UncheckedState are the
// hosted box's (getters and setters forward); the box and the control keep
// the same Checked, whichever of them is clicked.
#include <memory>

#include "controls/input/GlyphToggle.h"
#include "controls/input/Orva2CustomCheckBox.h"
#include "platform/forms/CheckBox.h"

namespace Orva::Qiv::WinForms {

class Orva2CheckBox : public GlyphToggle<System::Windows::Forms::CheckBox, Orva2CustomCheckBox> {
    ORVA_OBJECT(Orva2CheckBox, System::Windows::Forms::CheckBox, "Orva.Qiv.WinForms.Orva2CheckBox")

public:
    Orva2CheckBox();
    ~Orva2CheckBox() override;

    System::Drawing::Color GetCheckMarkColor() const {
        return GetBox() ? GetBox()->GetCheckMarkColor() : System::Drawing::Color::White;
    }
    void SetCheckMarkColor(System::Drawing::Color value) {
        if (GetBox()) GetBox()->SetCheckMarkColor(value);
    }
    System::Drawing::Drawing2D::DashStyle GetBorderStyle() const {
        return GetBox() ? GetBox()->GetBorderStyle() : System::Drawing::Drawing2D::DashStyle::Solid;
    }
    void SetBorderStyle(System::Drawing::Drawing2D::DashStyle value) {
        if (GetBox()) GetBox()->SetBorderStyle(value);
    }
    // Null once the hosted box is gone.
    std::shared_ptr<Suite::CustomCheckBoxState> GetCheckedState() const { return GetBox() ? GetBox()->GetCheckedState() : nullptr; }
    // Null once the hosted box is gone.
    std::shared_ptr<Suite::CustomCheckBoxState> GetUncheckedState() const { return GetBox() ? GetBox()->GetUncheckedState() : nullptr; }
};

}  // namespace Orva::Qiv::WinForms
