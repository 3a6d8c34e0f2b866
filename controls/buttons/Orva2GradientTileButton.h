#pragma once
// An Orva2GradientButton that shows its image above its text (Tile on).
#include "controls/buttons/Orva2GradientButton.h"

namespace Orva::Qiv::WinForms {

class Orva2GradientTileButton : public Orva2GradientButton {
    ORVA_OBJECT(Orva2GradientTileButton, Orva2GradientButton, "Orva.Qiv.WinForms.Orva2GradientTileButton")

public:
    Orva2GradientTileButton();
    ~Orva2GradientTileButton() override;
};

}  // namespace Orva::Qiv::WinForms
