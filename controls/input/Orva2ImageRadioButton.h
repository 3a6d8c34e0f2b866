#pragma once
// A radio button that is only an image (24 x 24 by default): the empty
// circle bitmap at 20 x 20, and CheckedState's image (the marked circle)
// while it is checked. A click checks it; checking it unchecks the other
// Orva2ImageRadioButtons of its parent.
#include "controls/input/ImageToggle.h"

namespace Orva::Qiv::WinForms {

class Orva2ImageRadioButton : public ImageToggle {
    ORVA_OBJECT(Orva2ImageRadioButton, System::Windows::Forms::Control, "Orva.Qiv.WinForms.Orva2ImageRadioButton")

public:
    Orva2ImageRadioButton();
    ~Orva2ImageRadioButton() override;
};

}  // namespace Orva::Qiv::WinForms
