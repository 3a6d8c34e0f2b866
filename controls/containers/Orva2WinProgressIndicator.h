#pragma once
// The progress indicator preset to the Windows look: circles that grow
// along the ring, scale 1.5.
#include "controls/containers/Orva2ProgressIndicator.h"

namespace Orva::Qiv::WinForms {

class Orva2WinProgressIndicator : public Orva2ProgressIndicator {
    ORVA_OBJECT(Orva2WinProgressIndicator, Orva2ProgressIndicator, "Orva.Qiv.WinForms.Orva2WinProgressIndicator")

public:
    Orva2WinProgressIndicator();
    ~Orva2WinProgressIndicator() override;
};

}  // namespace Orva::Qiv::WinForms
