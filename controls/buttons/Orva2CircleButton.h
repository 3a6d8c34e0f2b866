#pragma once
// A round button: the face is an ellipse in the bounds (148 x 148 by
// default), the image above the text (Tile on) and the shadow circular.
// It has no corner radius.
#include "controls/buttons/ButtonCore.h"

namespace Orva::Qiv::WinForms {

class Orva2CircleButton : public ButtonCore {
    ORVA_OBJECT(Orva2CircleButton, System::Windows::Forms::Control, "Orva.Qiv.WinForms.Orva2CircleButton")

public:
    Orva2CircleButton();
    ~Orva2CircleButton() override;

    static constexpr System::Drawing::Size DefaultSize{148, 148};

protected:
    bool IsCircularSurface() const override { return true; }
};

}  // namespace Orva::Qiv::WinForms
