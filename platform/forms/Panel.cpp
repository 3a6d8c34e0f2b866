/*
 * Implements a scrollable container whose border is part of its window styles: changing the border
 * stores the value, and UpdateStyles then brings it into effect through GetCreateParams.
 */
#include "platform/forms/Panel.h"

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/forms/Detail/EnumArgument.h"
#include "platform/native/NativeConstants.h"

namespace System::Windows::Forms {

ORVA_REGISTER_TYPE(Panel) {
    t.Property("BorderStyle", &Panel::GetBorderStyle, &Panel::SetBorderStyle).Category("Appearance")
        .DefaultValue(BorderStyle::None);
    t.Property("TabStop", &Panel::GetTabStop, &Panel::SetTabStop).Category("Behavior").DefaultValue(false);
}

Panel::Panel() {
    InitializeDefaultSize(DefaultSize);
    // Matches the DefaultValue(false) registered for TabStop; the two must change together.
    SetTabStop(false);
    SetStyle(ControlStyles::Selectable | ControlStyles::AllPaintingInWmPaint, false);
    SetStyle(ControlStyles::SupportsTransparentBackColor, true);
}

Panel::~Panel() = default;

void Panel::SetBorderStyle(BorderStyle value) {
    Detail::CheckEnumArgument(value, BorderStyle::None, BorderStyle::Fixed3D, "value", "BorderStyle");
    if (value == BorderStyle_) return;
    BorderStyle_ = value;
    // Must follow the assignment, because GetCreateParams reads BorderStyle_ when the styles are
    // rebuilt.
    UpdateStyles();
}

CreateParams Panel::GetCreateParams() const {
    CreateParams cp = ScrollableControl::GetCreateParams();
    ApplyBorderStyle(cp, BorderStyle_);
    return cp;
}

}  // namespace System::Windows::Forms
