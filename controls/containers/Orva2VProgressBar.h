#pragma once
// The progress bar standing upright: vertical from its construction on,
// 30 x 300, growing from the bottom (from the top with Backwards). Its
// window is created with style bit 0x1, the mark of a vertical bar.
#include "controls/containers/Orva2ProgressBar.h"

namespace Orva::Qiv::WinForms {

class Orva2VProgressBar : public Orva2ProgressBar {
    ORVA_OBJECT(Orva2VProgressBar, Orva2ProgressBar, "Orva.Qiv.WinForms.Orva2VProgressBar")

public:
    // Window style bit of a vertical bar.
    static constexpr int VerticalStyle = 0x1;

    Orva2VProgressBar();
    ~Orva2VProgressBar() override;

protected:
    // The base bar's parameters with VerticalStyle added.
    System::Windows::Forms::CreateParams GetCreateParams() const override;
};

}  // namespace Orva::Qiv::WinForms
