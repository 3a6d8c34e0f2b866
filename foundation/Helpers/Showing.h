#pragma once
// Whether a repaint of a control could show anything: the control and every
// parent are visible and the top of its parent chain is a top-level window
// (a shown form). An animation's tick keeps its state either way, but paints
// only a control that is showing, so a hidden or unparented control costs
// no paint work.
namespace System::Windows::Forms {
class Control;
}

namespace Orva::Qiv::WinForms::Helpers {

class Showing {
public:
    Showing() = delete;

    static bool IsShowing(const System::Windows::Forms::Control& control);
};

}  // namespace Orva::Qiv::WinForms::Helpers
