#pragma once
// The vertical track bar: Orva2TrackBar standing up, Minimum at the bottom.
#include "controls/input/Orva2TrackBar.h"

namespace Orva::Qiv::WinForms {

class Orva2VTrackBar : public Orva2TrackBar {
    ORVA_OBJECT(Orva2VTrackBar, Orva2TrackBar, "Orva.Qiv.WinForms.Orva2VTrackBar")

public:
    Orva2VTrackBar();
    ~Orva2VTrackBar() override;

    static constexpr System::Drawing::Size DefaultSize{23, 300};
};

}  // namespace Orva::Qiv::WinForms
