#pragma once
// An Orva2Button that shows its image above its text (Tile on).
#include "controls/buttons/Orva2Button.h"

namespace Orva::Qiv::WinForms {

class Orva2TileButton : public Orva2Button {
    ORVA_OBJECT(Orva2TileButton, Orva2Button, "Orva.Qiv.WinForms.Orva2TileButton")

public:
    Orva2TileButton();
    ~Orva2TileButton() override;
};

}  // namespace Orva::Qiv::WinForms
