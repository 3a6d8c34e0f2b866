#include "foundation/Suite/CustomCheckBoxState.h"

#include <algorithm>

#include "foundation/Suite/StateStore.h"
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
    t.Property("Parent", &CustomCheckBoxState::GetParent, &CustomCheckBoxState::SetParent)
        .Browsable(false)
        .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Hidden);
}

CustomCheckBoxState::~CustomCheckBoxState() = default;

void CustomCheckBoxState::SetFillColor(Color value) { Detail::StoreAndInvalidate(FillColor_, value, Parent_.Get()); }

void CustomCheckBoxState::SetBorderColor(Color value) {
    Detail::StoreAndInvalidate(BorderColor_, value, Parent_.Get());
}

void CustomCheckBoxState::SetBorderRadius(int value) {
    Detail::StoreAndInvalidate(BorderRadius_, std::max(value, 0), Parent_.Get());
}

void CustomCheckBoxState::SetBorderThickness(int value) {
    Detail::StoreAndInvalidate(BorderThickness_, value, Parent_.Get());
}

void CustomCheckBoxState::SetParent(System::Windows::Forms::Control* value) { Parent_ = value; }

}  // namespace Orva::Qiv::WinForms::Suite
