#include "design/CircleButtonDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

using WinForms::Orva2CircleButton;

ORVA_DEFINE_TYPE(CircleButtonDesigner)

ORVA_REGISTER_TYPE(CircleButtonDesigner::CircleButtonActionList) {
    ActionTable<CircleButtonActionList> e(t);
    e.Property("Font", &Orva2CircleButton::GetFont,
               {"Font", "Common Tasks", "The font used to display text in the control."});
    e.Property("Text", &Orva2CircleButton::GetText, {"Text", "Common Tasks", "The control's text."});
    e.Property(
        "BorderThickness", &Orva2CircleButton::GetBorderThickness,
        {"BorderThickness", "Appearance", "The border thickness. The higher the value, the thicker the border."});
    e.Property("BorderStyle", &Orva2CircleButton::GetBorderStyle,
               {"BorderStyle", "Appearance",
                "The css-like style of the border. You can customize the border to meet your design needs."});
    e.Property("BorderColor", &Orva2CircleButton::GetBorderColor,
               {"BorderColor", "Appearance", "The control's border color."});
    e.Property("ForeColor", &Orva2CircleButton::GetForeColor,
               {"ForeColor", "Appearance", "The foreground color of this control, which is used to display text."});
    e.Property("FillColor", &Orva2CircleButton::GetFillColor,
               {"FillColor", "Appearance", "The BackColor that will fill the control."});
    e.Property("Animated", &Orva2CircleButton::GetAnimated,
               {"Animated", "Behaviour", "If true, the control will be animated while interacting with the mouse."});
    e.Property("IndicateFocus", &Orva2CircleButton::GetIndicateFocus,
               {"IndicateFocus", "Behaviour", "The focus indicator."});
    e.Property("UseTransparentBackground", &Orva2CircleButton::GetUseTransparentBackground,
               {"UseTransparentBackground", "Behaviour", "If true, the background will allow a transparent color."});
    e.Property("ButtonMode", &Orva2CircleButton::GetButtonMode,
               {"ButtonMode", "Behaviour",
                "The type of Button. The control can act as a toggle button, radio button, or general button."});
}

CircleButtonDesigner::CircleButtonActionList::CircleButtonActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

CircleButtonDesigner::CircleButtonActionList::~CircleButtonActionList() = default;

CircleButtonDesigner::CircleButtonDesigner() = default;

CircleButtonDesigner::~CircleButtonDesigner() = default;

}  // namespace Orva::Qiv::Designer
