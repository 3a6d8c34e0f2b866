#pragma once
// An Orva2CircleButton twin whose face is a linear gradient from FillColor
// to FillColor2 in GradientMode.
#include "controls/buttons/ButtonCore.h"
#include "controls/buttons/GradientFill.h"

namespace Orva::Qiv::WinForms {

class Orva2GradientCircleButton : public GradientFill<ButtonCore> {
    ORVA_OBJECT(Orva2GradientCircleButton, System::Windows::Forms::Control,
                "Orva.Qiv.WinForms.Orva2GradientCircleButton")

public:
    Orva2GradientCircleButton();
    ~Orva2GradientCircleButton() override;

    static constexpr System::Drawing::Size DefaultSize{148, 148};

protected:
    bool IsCircularSurface() const override { return true; }
};

}  // namespace Orva::Qiv::WinForms
