#pragma once
// A check box that is only an image (24 x 24 by default): the unchecked box
// bitmap at 20 x 20, and CheckedState's image (the checked box) while it is
// checked. A click flips Checked.
#include "controls/input/ImageToggle.h"

namespace Orva::Qiv::WinForms {

class Orva2ImageCheckBox : public ImageToggle {
    ORVA_OBJECT(Orva2ImageCheckBox, System::Windows::Forms::Control, "Orva.Qiv.WinForms.Orva2ImageCheckBox")

public:
    Orva2ImageCheckBox();
    ~Orva2ImageCheckBox() override;
};

}  // namespace Orva::Qiv::WinForms
