#pragma once
// The library's vertical scroll bar: Orva2HScrollBar laid out vertically
// from its constructor on (18 x 300, a vertical inner bar, the vertical
// style bit in CreateParams).
#include "controls/containers/scrolling/Orva2HScrollBar.h"

namespace Orva::Qiv::WinForms {

class Orva2VScrollBar : public Orva2HScrollBar {
    ORVA_OBJECT(Orva2VScrollBar, Orva2HScrollBar, "Orva.Qiv.WinForms.Orva2VScrollBar")

public:
    Orva2VScrollBar();
    ~Orva2VScrollBar() override;

    // As the horizontal bar's, binding the vertical direction and taking a
    // list view too (after the tree view); the refusal begins
    // "Orva2VScrollBar: ". Given its current host again, it does nothing.
    void SetBindingContainer(System::Windows::Forms::Control* value) override;

protected:
    // The base parameters with bit 0 of the style set (the vertical bar style).
    System::Windows::Forms::CreateParams GetCreateParams() const override;
};

}  // namespace Orva::Qiv::WinForms
