#include "design/GradientButtonDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

using WinForms::Orva2GradientButton;

ORVA_DEFINE_TYPE(GradientButtonDesigner)

ORVA_REGISTER_TYPE(GradientButtonDesigner::GradientButtonActionList) {
    ActionTable<GradientButtonActionList> e(t);
    e.Property("Font", &Orva2GradientButton::GetFont,
               {"Font", "Common Tasks", "The font used to display text in the control."});
    e.Property("Text", &Orva2GradientButton::GetText, {"Text", "Common Tasks", "The control's text."});
    e.Property("BorderRadius", &Orva2GradientButton::GetBorderRadius,
               {"BorderRadius", "Appearance", "The curve angle of the control on all angles."});
    e.Property(
        "BorderThickness", &Orva2GradientButton::GetBorderThickness,
        {"BorderThickness", "Appearance", "The border thickness. The higher the value, the thicker the border."});
    e.Property("BorderStyle", &Orva2GradientButton::GetBorderStyle,
               {"BorderStyle", "Appearance",
                "The css-like style of the border. You can customize the border to meet your design needs."});
    e.Property("BorderColor", &Orva2GradientButton::GetBorderColor,
               {"BorderColor", "Appearance", "The control's border color."});
    e.Property("ForeColor", &Orva2GradientButton::GetForeColor,
               {"ForeColor", "Appearance", "The foreground color of this control, which is used to display text."});
    e.Property("FillColor", &Orva2GradientButton::GetFillColor,
               {"FillColor", "Appearance", "The BackColor that will fill the control."});
    e.Property("FillColor2", &Orva2GradientButton::GetFillColor2, {"FillColor2", "Appearance", ""});
    e.Property("GradientMode", &Orva2GradientButton::GetGradientMode,
               {"GradientMode", "Appearance", "The gradient mode to be applied."});
    e.Property("Animated", &Orva2GradientButton::GetAnimated,
               {"Animated", "Behaviour", "If true, the control will be animated while interacting with the mouse."});
    e.Property("AutoRoundedCorners", &Orva2GradientButton::GetAutoRoundedCorners,
               {"AutoRoundedCorners", "Behaviour", "If true, the border on the control is rounded off automatically."});
    // The panel's "AutoSize" is the control's DefaultAutoSize, the property the
    // property grid shows under that name (the inherited AutoSize is hidden).
    e.Property("AutoSize", &Orva2GradientButton::GetDefaultAutoSize,
               {"AutoSize", "Behaviour", "Enables automatic resizing based."}, "DefaultAutoSize");
    e.Property("IndicateFocus", &Orva2GradientButton::GetIndicateFocus,
               {"IndicateFocus", "Behaviour", "The focus indicator."});
    e.Property("UseTransparentBackground", &Orva2GradientButton::GetUseTransparentBackground,
               {"UseTransparentBackground", "Behaviour", "If true, the background will allow a transparent color."});
    e.Property("ButtonMode", &Orva2GradientButton::GetButtonMode,
               {"ButtonMode", "Behaviour",
                "The type of Button. The control can act as a toggle button, radio button, or general button."});
}

GradientButtonDesigner::GradientButtonActionList::GradientButtonActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

GradientButtonDesigner::GradientButtonActionList::~GradientButtonActionList() = default;

GradientButtonDesigner::GradientButtonDesigner() = default;

GradientButtonDesigner::~GradientButtonDesigner() = default;

}  // namespace Orva::Qiv::Designer
