#include "design/ButtonDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

using WinForms::Orva2Button;

ORVA_DEFINE_TYPE(ButtonDesigner)

ORVA_REGISTER_TYPE(ButtonDesigner::ButtonActionList) {
    ActionTable<ButtonActionList> e(t);
    e.Property("Font", &Orva2Button::GetFont,
               {"Font", "Common Tasks", "The font used to display text in the control."});
    e.Property("Text", &Orva2Button::GetText, {"Text", "Common Tasks", "The control's text."});
    e.Property("BorderRadius", &Orva2Button::GetBorderRadius,
               {"BorderRadius", "Appearance", "The curve angle of the control on all angles."});
    e.Property(
        "BorderThickness", &Orva2Button::GetBorderThickness,
        {"BorderThickness", "Appearance", "The border thickness. The higher the value, the thicker the border."});
    e.Property("BorderStyle", &Orva2Button::GetBorderStyle,
               {"BorderStyle", "Appearance",
                "The css-like style of the border. You can customize the border to meet your design needs."});
    e.Property("BorderColor", &Orva2Button::GetBorderColor,
               {"BorderColor", "Appearance", "The control's border color."});
    e.Property("ForeColor", &Orva2Button::GetForeColor,
               {"ForeColor", "Appearance", "The foreground color of this control, which is used to display text."});
    e.Property("FillColor", &Orva2Button::GetFillColor,
               {"FillColor", "Appearance", "The BackColor that will fill the control."});
    e.Property("Animated", &Orva2Button::GetAnimated,
               {"Animated", "Behaviour", "If true, the control will be animated while interacting with the mouse."});
    e.Property("AutoRoundedCorners", &Orva2Button::GetAutoRoundedCorners,
               {"AutoRoundedCorners", "Behaviour", "If true, the border on the control is rounded off automatically."});
    // The panel's "AutoSize" is the control's DefaultAutoSize, the property the
    // property grid shows under that name (the inherited AutoSize is hidden).
    e.Property("AutoSize", &Orva2Button::GetDefaultAutoSize,
               {"AutoSize", "Behaviour", "Enables automatic resizing based."}, "DefaultAutoSize");
    e.Property("IndicateFocus", &Orva2Button::GetIndicateFocus, {"IndicateFocus", "Behaviour", "The focus indicator."});
    e.Property("UseTransparentBackground", &Orva2Button::GetUseTransparentBackground,
               {"UseTransparentBackground", "Behaviour", "If true, the background will allow a transparent color."});
    e.Property("ButtonMode", &Orva2Button::GetButtonMode,
               {"ButtonMode", "Behaviour",
                "The type of Button. The control can act as a toggle button, radio button, or general button."});
}

ButtonDesigner::ButtonActionList::ButtonActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

ButtonDesigner::ButtonActionList::~ButtonActionList() = default;

ButtonDesigner::ButtonDesigner() = default;

ButtonDesigner::~ButtonDesigner() = default;

}  // namespace Orva::Qiv::Designer
