#pragma once
// A button that is only an image (64 x 54 by default, showing the library's
// placeholder picture at 64 x 64), with images of its own for the hover,
// pressed and checked states.
#include "controls/buttons/ImageControlCore.h"

namespace Orva::Qiv::WinForms {

class Orva2ImageButton : public ImageControlCore {
    ORVA_OBJECT(Orva2ImageButton, System::Windows::Forms::Control, "Orva.Qiv.WinForms.Orva2ImageButton")

public:
    Orva2ImageButton();
    ~Orva2ImageButton() override;

    static constexpr System::Drawing::Size DefaultSize{64, 54};
};

}  // namespace Orva::Qiv::WinForms
