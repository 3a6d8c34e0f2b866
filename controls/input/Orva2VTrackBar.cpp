#include "controls/input/Orva2VTrackBar.h"

namespace Orva::Qiv::WinForms {

ORVA_DEFINE_TYPE(Orva2VTrackBar)

Orva2VTrackBar::Orva2VTrackBar() : Orva2TrackBar(true, DefaultSize) {}

Orva2VTrackBar::~Orva2VTrackBar() = default;

}  // namespace Orva::Qiv::WinForms
