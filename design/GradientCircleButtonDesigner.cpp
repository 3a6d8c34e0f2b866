#include "design/GradientCircleButtonDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

using WinForms::Orva2GradientCircleButton;

ORVA_DEFINE_TYPE(GradientCircleButtonDesigner)

ORVA_REGISTER_TYPE(GradientCircleButtonDesigner::GradientCircleButtonActionList) {
    ActionTable<GradientCircleButtonActionList> e(t);
    e.Property("Font", &Orva2GradientCircleButton::GetFont,
               {"Font", "Common Tasks", "The font used to display text in the control."});
    e.Property("Text", &Orva2GradientCircleButton::GetText, {"Text", "Common Tasks", "The control's text."});
    e.Property(
        "BorderThickness", &Orva2GradientCircleButton::GetBorderThickness,
        {"BorderThickness", "Appearance", "The border thickness. The higher the value, the thicker the border."});
    e.Property("BorderStyle", &Orva2GradientCircleButton::GetBorderStyle,
               {"BorderStyle", "Appearance",
                "The css-like style of the border. You can customize the border to meet your design needs."});
    e.Property("BorderColor", &Orva2GradientCircleButton::GetBorderColor,
               {"BorderColor", "Appearance", "The control's border color."});
    e.Property("ForeColor", &Orva2GradientCircleButton::GetForeColor,
               {"ForeColor", "Appearance", "The foreground color of this control, which is used to display text."});
    e.Property("FillColor", &Orva2GradientCircleButton::GetFillColor,
               {"FillColor", "Appearance", "The BackColor that will fill the control."});
    e.Property("FillColor2", &Orva2GradientCircleButton::GetFillColor2,
               {"FillColor2", "Appearance", "The second fill BackColor in a gradient mode."});
    e.Property("GradientMode", &Orva2GradientCircleButton::GetGradientMode,
               {"GradientMode", "Appearance", "The gradient mode to be applied."});
    e.Property("Animated", &Orva2GradientCircleButton::GetAnimated,
               {"Animated", "Behaviour", "If true, the control will be animated while interacting with the mouse."});
    e.Property("IndicateFocus", &Orva2GradientCircleButton::GetIndicateFocus,
               {"IndicateFocus", "Behaviour", "The focus indicator."});
    e.Property("UseTransparentBackground", &Orva2GradientCircleButton::GetUseTransparentBackground,
               {"UseTransparentBackground", "Behaviour", "If true, the background will allow a transparent color."});
    e.Property("ButtonMode", &Orva2GradientCircleButton::GetButtonMode,
               {"ButtonMode", "Behaviour",
                "The type of Button. The control can act as a toggle button, radio button, or general button."});
}

GradientCircleButtonDesigner::GradientCircleButtonActionList::GradientCircleButtonActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

GradientCircleButtonDesigner::GradientCircleButtonActionList::~GradientCircleButtonActionList() = default;

GradientCircleButtonDesigner::GradientCircleButtonDesigner() = default;

GradientCircleButtonDesigner::~GradientCircleButtonDesigner() = default;

}  // namespace Orva::Qiv::Designer
