#pragma once
// The separator preset to the vertical orientation: 10 x 200, the line
// through the middle column.
#include "controls/containers/Orva2Separator.h"

namespace Orva::Qiv::WinForms {

class Orva2VSeparator : public Orva2Separator {
    ORVA_OBJECT(Orva2VSeparator, Orva2Separator, "Orva.Qiv.WinForms.Orva2VSeparator")

public:
    Orva2VSeparator();
    ~Orva2VSeparator() override;
};

}  // namespace Orva::Qiv::WinForms
