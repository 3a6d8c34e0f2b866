#pragma once
// The designer of controls: the plain designer that a control without a
// Designer attribute of its own (or of a base class) gets, and the base of
// the library's control designers. No action lists and no verbs of its own.
#include "platform/design/ComponentDesigner.h"

namespace System::Windows::Forms {
class Control;
}

namespace System::Windows::Forms::Design {

class ControlDesigner : public System::ComponentModel::Design::ComponentDesigner {
    ORVA_OBJECT(ControlDesigner, System::ComponentModel::Design::ComponentDesigner,
                "System.Windows.Forms.Design.ControlDesigner")
public:
    ControlDesigner() = default;
    ~ControlDesigner() override;

    // ArgumentException when the component is not a Control.
    void Initialize(System::ComponentModel::IComponent* component) override;
    // The designed control; null before Initialize and once it is destroyed.
    Control* GetControl() const noexcept;
};

}  // namespace System::Windows::Forms::Design
