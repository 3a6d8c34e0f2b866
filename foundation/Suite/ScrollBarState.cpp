/*
 * Describes three colours of a scroll bar state and its parent link to the property system. The
 * colours can be edited as sub-properties, while the link is registered but kept out of sight.
 */
#include "foundation/Suite/ScrollBarState.h"

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/forms/Control.h"

namespace Orva::Qiv::WinForms::Suite {

using System::Drawing::Color;
namespace CM = System::ComponentModel;

ORVA_REGISTER_TYPE(ScrollBarState) {
    t.Converter<CM::ExpandableObjectConverter>();
    // Empty is also what a default-constructed Color holds, so a new state has all its colours at
    // their defaults.
    t.Property("ThumbColor", &ScrollBarState::GetThumbColor, &ScrollBarState::SetThumbColor)
        .Description("The scroll bar thumb color")
        .DefaultValue(Color::Empty);
    t.Property("FillColor", &ScrollBarState::GetFillColor, &ScrollBarState::SetFillColor)
        .Description("The scroll bar fill color")
        .DefaultValue(Color::Empty);
    t.Property("BorderColor", &ScrollBarState::GetBorderColor, &ScrollBarState::SetBorderColor)
        .Description("The scroll bar border color")
        .DefaultValue(Color::Empty);
    // The parent is a link set at run time, not a setting, so it is hidden from the property grid,
    // from designer serialization and from code completion.
    t.Property("Parent", &ScrollBarState::GetParent, &ScrollBarState::SetParent)
        .Browsable(false)
        .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Hidden)
        .EditorBrowsable(CM::EditorBrowsableState::Never);
}

ScrollBarState::~ScrollBarState() = default;

void ScrollBarState::SetParent(System::Windows::Forms::Control* value) { Parent_ = value; }

}  // namespace Orva::Qiv::WinForms::Suite
