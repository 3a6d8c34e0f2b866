#pragma once
// Whether a control is being designed. The library reads three different
// design modes, and each query's name says which one it reads:
//   - FromUsageMode: the component model's process-wide usage mode, which
//     the forms designer switches to design time while it hosts components.
//     It does not depend on any site. This is what every control's
//     IsDesignMode answers, and what the drop shadow and the focus
//     indicator ask.
//   - FromSite: the control's own site (the platform's DesignMode): true
//     only for a control that a design host has sited.
//   - FromSiteUpParents: the control's own site or that of any control up
//     its parent chain (a control inside a designed form counts as designed).
namespace System::Windows::Forms {
class Control;
}

namespace Orva::Qiv::WinForms::Helpers {

class DesignMode {
public:
    DesignMode() = delete;

    static bool FromUsageMode();
    static bool FromSite(const System::Windows::Forms::Control& control);
    // False for a null control. Every level up to the top is asked. A site
    // that throws while answering is a fault of that site: the exception
    // reaches the caller.
    static bool FromSiteUpParents(const System::Windows::Forms::Control* control);
};

}  // namespace Orva::Qiv::WinForms::Helpers
