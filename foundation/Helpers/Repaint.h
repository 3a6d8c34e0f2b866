#pragma once
// Whether repainting a control now would show anything: the control and
// every control above it are visible, it has an area, and its top-level
// control is a form that is shown. A timer-driven control asks before it
// invalidates, so that a hidden animation keeps its state without painting.
namespace System::Windows::Forms {
class Control;
}

namespace Orva::Qiv::WinForms::Helpers {

class Repaint {
public:
    Repaint() = delete;

    static bool WouldShow(System::Windows::Forms::Control& control);
};

}  // namespace Orva::Qiv::WinForms::Helpers
