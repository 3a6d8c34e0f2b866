#include "design/TrackBarDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

using WinForms::Orva2TrackBar;

ORVA_DEFINE_TYPE(TrackBarDesigner)

ORVA_REGISTER_TYPE(TrackBarDesigner::TrackBarActionList) {
    ActionTable<TrackBarActionList> e(t);
    // The appearance rows stand under "Design"; no "Common Tasks" rows.
    e.Category("Design");
    e.Property("FillColor", &Orva2TrackBar::GetFillColor);
    e.Property("ThumbColor", &Orva2TrackBar::GetThumbColor);
    e.Property("Style", &Orva2TrackBar::GetStyle);
    e.Category("Behaviour");
    e.Property("IndicateFocus", &Orva2TrackBar::GetIndicateFocus);
    // The range and value, offered to code but not shown in the panel.
    e.Hidden("Value", &Orva2TrackBar::GetValue);
    e.Hidden("Maximum", &Orva2TrackBar::GetMaximum);
    e.Hidden("Minimum", &Orva2TrackBar::GetMinimum);
    e.Hidden("LargeChange", &Orva2TrackBar::GetLargeChange);
    e.Hidden("SmallChange", &Orva2TrackBar::GetSmallChange);
}

TrackBarDesigner::TrackBarActionList::TrackBarActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

TrackBarDesigner::TrackBarActionList::~TrackBarActionList() = default;

TrackBarDesigner::TrackBarDesigner() = default;

TrackBarDesigner::~TrackBarDesigner() = default;

}  // namespace Orva::Qiv::Designer
