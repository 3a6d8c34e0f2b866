#include "foundation/Suite/CustomRadionButtonState.h"

#include "foundation/Suite/StateStore.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/forms/Control.h"

namespace Orva::Qiv::WinForms::Suite {

namespace CM = System::ComponentModel;
using System::Drawing::Color;

ORVA_REGISTER_TYPE(CustomRadionButtonState) {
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
    t.Property("InnerOffset", &CustomRadionButtonState::GetInnerOffset, &CustomRadionButtonState::SetInnerOffset)
        .DefaultValue(0);
    t.Property("Parent", &CustomRadionButtonState::GetParent, &CustomRadionButtonState::SetParent)
        .Browsable(false)
        .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Hidden);
}

CustomRadionButtonState::~CustomRadionButtonState() = default;

void CustomRadionButtonState::SetFillColor(Color value) {
    Detail::StoreAndInvalidate(FillColor_, value, Parent_.Get());
}

void CustomRadionButtonState::SetBorderColor(Color value) {
    Detail::StoreAndInvalidate(BorderColor_, value, Parent_.Get());
}

void CustomRadionButtonState::SetInnerColor(Color value) {
    Detail::StoreAndInvalidate(InnerColor_, value, Parent_.Get());
}

void CustomRadionButtonState::SetBorderThickness(int value) {
    Detail::StoreAndInvalidate(BorderThickness_, value, Parent_.Get());
}

void CustomRadionButtonState::SetInnerOffset(int value) {
    Detail::StoreAndInvalidate(InnerOffset_, value, Parent_.Get());
}

void CustomRadionButtonState::SetParent(System::Windows::Forms::Control* value) { Parent_ = value; }

}  // namespace Orva::Qiv::WinForms::Suite
