/*
 * Registers the type and turns Tile on after Orva2Button's constructor has run.
 */
#include "controls/buttons/Orva2TileButton.h"

namespace Orva::Qiv::WinForms {

ORVA_DEFINE_TYPE(Orva2TileButton)

Orva2TileButton::Orva2TileButton() { SetTile(true); }

Orva2TileButton::~Orva2TileButton() = default;

}  // namespace Orva::Qiv::WinForms
