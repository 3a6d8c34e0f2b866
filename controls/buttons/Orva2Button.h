#pragma once
// The library's button: a filled face with rounded corners (BorderRadius,
// AutoRoundedCorners, CustomizableEdges), an optional border, shadow, text
// and image; 180 x 45 by default, text in "Segoe UI" 9 pt, white. See
// ButtonCore for the auto-size and the button modes.
#include "controls/buttons/ButtonCore.h"
#include "controls/buttons/Surface.h"

namespace Orva::Qiv::WinForms {

class Orva2Button : public RoundedSurface<ButtonCore> {
    ORVA_OBJECT(Orva2Button, System::Windows::Forms::Control, "Orva.Qiv.WinForms.Orva2Button")

public:
    Orva2Button();
    ~Orva2Button() override;

    static constexpr System::Drawing::Size DefaultSize{180, 45};

protected:
    explicit Orva2Button(System::Drawing::Size defaultSize);
};

}  // namespace Orva::Qiv::WinForms
