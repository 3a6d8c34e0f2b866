/*
 * Registers the type and turns Tile on after Orva2GradientButton's constructor has set up the
 * rest.
 */
#include "controls/buttons/Orva2GradientTileButton.h"

namespace Orva::Qiv::WinForms {

ORVA_DEFINE_TYPE(Orva2GradientTileButton)

Orva2GradientTileButton::Orva2GradientTileButton() { SetTile(true); }

Orva2GradientTileButton::~Orva2GradientTileButton() = default;

}  // namespace Orva::Qiv::WinForms
