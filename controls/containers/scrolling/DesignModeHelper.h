#pragma once
// Whether a control is being designed: its own design-mode flag (from its
// site) or that of any control up its parent chain (the site-up-the-parents
// mode of Helpers::DesignMode, asked level by level).
namespace System::Windows::Forms {
class Control;
class UserControl;
}  // namespace System::Windows::Forms

namespace Orva::Qiv::WinForms::Helpers {

class DesignModeHelper {
public:
    DesignModeHelper() = delete;
    // False for a null control.
    static bool IsInDesignMode(System::Windows::Forms::Control* control);
    static bool IsInDesignMode(System::Windows::Forms::UserControl* control);
};

}  // namespace Orva::Qiv::WinForms::Helpers
