/*
 * Registers one radio button state's look with the component model and passes its changes on to
 * the owning control. The look setters share one path: the parent is read from the weak reference
 * at the time of the call and given to ControlProperty::Store with the field and the new value.
 * Setting Parent first therefore decides which control a later change is reported to.
 */
#include "foundation/Suite/CustomRadionButtonState.h"

#include "foundation/Helpers/ControlProperty.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/forms/Control.h"

namespace Orva::Qiv::WinForms::Suite {

namespace CM = System::ComponentModel;
using System::Drawing::Color;

ORVA_REGISTER_TYPE(CustomRadionButtonState) {
    // This converter lets the property grid open the state in place and edit its members one by
    // one.
    t.Converter<CM::ExpandableObjectConverter>();
    t.Property("FillColor", &CustomRadionButtonState::GetFillColor, &CustomRadionButtonState::SetFillColor)
        .DefaultValue(std::string());
    t.Property("BorderColor", &CustomRadionButtonState::GetBorderColor, &CustomRadionButtonState::SetBorderColor)
        .DefaultValue(std::string());
    t.Property("InnerColor", &CustomRadionButtonState::GetInnerColor, &CustomRadionButtonState::SetInnerColor)
        .DefaultValue(std::string());
    t.Property("BorderThickness", &CustomRadionButtonState::GetBorderThickness,
               &CustomRadionButtonState::SetBorderThickness)
        .DefaultValue(std::string());
    // The one look property with a default of its own type: an offset of 0 equals it and can be
    // left out of the designer's code, while 4 differs and is written.
    t.Property("InnerOffset", &CustomRadionButtonState::GetInnerOffset, &CustomRadionButtonState::SetInnerOffset)
        .DefaultValue(0);
    // Hidden from both the grid and serialization, since the state would otherwise write a
    // reference back to the control that holds it.
    t.Property("Parent", &CustomRadionButtonState::GetParent, &CustomRadionButtonState::SetParent)
        .Browsable(false)
        .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Hidden);
}

CustomRadionButtonState::~CustomRadionButtonState() = default;

void CustomRadionButtonState::SetFillColor(Color value) {
    Helpers::ControlProperty::Store(Parent_.Get(), FillColor_, value);
}

void CustomRadionButtonState::SetBorderColor(Color value) {
    Helpers::ControlProperty::Store(Parent_.Get(), BorderColor_, value);
}

void CustomRadionButtonState::SetInnerColor(Color value) {
    Helpers::ControlProperty::Store(Parent_.Get(), InnerColor_, value);
}

void CustomRadionButtonState::SetBorderThickness(int value) {
    Helpers::ControlProperty::Store(Parent_.Get(), BorderThickness_, value);
}

void CustomRadionButtonState::SetInnerOffset(int value) {
    // The offset is stored as given, negative values included, so code that computes a size from
    // it must allow for them.
    Helpers::ControlProperty::Store(Parent_.Get(), InnerOffset_, value);
}

// Replaces only the weak link: the colours and sizes stay as they are, and neither the old nor the
// new parent is told to repaint.
void CustomRadionButtonState::SetParent(System::Windows::Forms::Control* value) { Parent_ = value; }

}  // namespace Orva::Qiv::WinForms::Suite
