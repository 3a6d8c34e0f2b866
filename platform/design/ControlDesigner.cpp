#include "platform/design/ControlDesigner.h"

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/forms/Control.h"
#include "platform/system/Exception.h"

namespace System::Windows::Forms::Design {

ORVA_DEFINE_TYPE(ControlDesigner)

ControlDesigner::~ControlDesigner() = default;

void ControlDesigner::Initialize(System::ComponentModel::IComponent* component) {
    if (component && !dynamic_cast<Control*>(component))
        throw System::ArgumentException("The component is not a control.", "component");
    ComponentDesigner::Initialize(component);
}

Control* ControlDesigner::GetControl() const noexcept { return dynamic_cast<Control*>(GetComponent()); }

}  // namespace System::Windows::Forms::Design
