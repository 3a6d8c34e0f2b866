/*
 * Describes one check state's look to the component model and routes its setters to the owning
 * control. Each look setter hands the current parent, its field and the new value to
 * ControlProperty::Store, so the parent has to be set before a change can reach it. The parent is
 * held through a weak reference and is not owned.
 */
#include "foundation/Suite/CustomCheckBoxState.h"

#include <algorithm>

#include "foundation/Helpers/ControlProperty.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/forms/Control.h"

namespace Orva::Qiv::WinForms::Suite {

namespace CM = System::ComponentModel;
using System::Drawing::Color;

ORVA_REGISTER_TYPE(CustomCheckBoxState) {
    // The owning control sets the values; the empty default makes the
    // designer always write them.
    t.Converter<CM::ExpandableObjectConverter>();
    t.Property("FillColor", &CustomCheckBoxState::GetFillColor, &CustomCheckBoxState::SetFillColor)
        .DefaultValue(std::string());
    t.Property("BorderColor", &CustomCheckBoxState::GetBorderColor, &CustomCheckBoxState::SetBorderColor)
        .DefaultValue(std::string());
    t.Property("BorderRadius", &CustomCheckBoxState::GetBorderRadius, &CustomCheckBoxState::SetBorderRadius)
        .DefaultValue(std::string());
    t.Property("BorderThickness", &CustomCheckBoxState::GetBorderThickness, &CustomCheckBoxState::SetBorderThickness)
        .DefaultValue(std::string());
    // The link back to the owner is kept out of the property grid and out of the designer's
    // output, because the owner sets it itself.
    t.Property("Parent", &CustomCheckBoxState::GetParent, &CustomCheckBoxState::SetParent)
        .Browsable(false)
        .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Hidden);
}

CustomCheckBoxState::~CustomCheckBoxState() = default;

void CustomCheckBoxState::SetFillColor(Color value) { Helpers::ControlProperty::Store(Parent_.Get(), FillColor_, value); }

void CustomCheckBoxState::SetBorderColor(Color value) {
    Helpers::ControlProperty::Store(Parent_.Get(), BorderColor_, value);
}

void CustomCheckBoxState::SetBorderRadius(int value) {
    // The clamp comes before Store, so the comparison sees the value that would really be kept:
    // with a radius of 0, setting -5 becomes 0 and counts as no change.
    Helpers::ControlProperty::Store(Parent_.Get(), BorderRadius_, std::max(value, 0));
}

void CustomCheckBoxState::SetBorderThickness(int value) {
    // Unlike the radius, the thickness is not clamped, so -3 is kept and read back as -3.
    Helpers::ControlProperty::Store(Parent_.Get(), BorderThickness_, value);
}

// Assigned directly rather than through Store, so linking a state to its owner asks for no
// repaint.
void CustomCheckBoxState::SetParent(System::Windows::Forms::Control* value) { Parent_ = value; }

}  // namespace Orva::Qiv::WinForms::Suite
