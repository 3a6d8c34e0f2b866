#pragma once
// An Orva2Button twin whose face is a linear gradient from FillColor to
// FillColor2 in GradientMode.
#include "controls/buttons/ButtonCore.h"
#include "controls/buttons/GradientFill.h"
#include "controls/buttons/Surface.h"

namespace Orva::Qiv::WinForms {

class Orva2GradientButton : public GradientFill<RoundedSurface<ButtonCore>> {
    ORVA_OBJECT(Orva2GradientButton, System::Windows::Forms::Control, "Orva.Qiv.WinForms.Orva2GradientButton")

public:
    Orva2GradientButton();
    ~Orva2GradientButton() override;

    static constexpr System::Drawing::Size DefaultSize{180, 45};

    // Stores the value without comparing it first; repaints outside the designer.
    void SetIndicateFocus(bool value) override;
};

}  // namespace Orva::Qiv::WinForms
