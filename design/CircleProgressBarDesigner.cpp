#include "design/CircleProgressBarDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

using WinForms::Orva2CircleProgressBar;

ORVA_DEFINE_TYPE(CircleProgressBarDesigner)

ORVA_REGISTER_TYPE(CircleProgressBarDesigner::CircleProgressBarActionList) {
    ActionTable<CircleProgressBarActionList> e(t);
    e.Category("Design");
    e.Property("FillColor", &Orva2CircleProgressBar::GetFillColor);
    e.Property("ProgressColor", &Orva2CircleProgressBar::GetProgressColor);
    e.Property("ProgressColor2", &Orva2CircleProgressBar::GetProgressColor2);
    // The range rows' tool tips are shorter than the control's descriptions.
    e.Category("Progress");
    e.Property("Minimum", &Orva2CircleProgressBar::GetMinimum, {.description = "The control's minimum value."});
    e.Property("Maximum", &Orva2CircleProgressBar::GetMaximum, {.description = "The control's maximum value."});
    e.Category("Behaviour");
    e.Property("Backwards", &Orva2CircleProgressBar::GetBackwards);
    e.Property("UseTransparentBackground", &Orva2CircleProgressBar::GetUseTransparentBackground);
    // The value, offered to code but not shown in the panel.
    e.Hidden("Value", &Orva2CircleProgressBar::GetValue);
}

CircleProgressBarDesigner::CircleProgressBarActionList::CircleProgressBarActionList(
    System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

CircleProgressBarDesigner::CircleProgressBarActionList::~CircleProgressBarActionList() = default;

CircleProgressBarDesigner::CircleProgressBarDesigner() = default;

CircleProgressBarDesigner::~CircleProgressBarDesigner() = default;

}  // namespace Orva::Qiv::Designer
