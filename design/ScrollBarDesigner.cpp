#include "design/ScrollBarDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

using WinForms::Orva2HScrollBar;

ORVA_DEFINE_TYPE(ScrollBarDesigner)

ORVA_REGISTER_TYPE(ScrollBarDesigner::ScrollBarActionList) {
    ActionTable<ScrollBarActionList> e(t);
    // The range rows stand under "Common Task", singular, unlike the other
    // panels' "Common Tasks".
    e.Category("Common Task");
    // Read and written through the bar's own accessors: a vertical bar's
    // descriptor is its own declaration, with the vertical setter.
    e.Property("BindingContainer", &Orva2HScrollBar::GetBindingContainer, {.description = ""});
    e.Property("Maximum", &Orva2HScrollBar::GetMaximum);
    e.Property("Minimum", &Orva2HScrollBar::GetMinimum);
    e.Property("LargeChange", &Orva2HScrollBar::GetLargeChange);
    e.Property("SmallChange", &Orva2HScrollBar::GetSmallChange);
    e.Property("Value", &Orva2HScrollBar::GetValue);
    e.Category("Design");
    e.Property("BorderColor", &Orva2HScrollBar::GetBorderColor);
    e.Property("FillColor", &Orva2HScrollBar::GetFillColor);
    e.Property("ThumbColor", &Orva2HScrollBar::GetThumbColor);
    e.Category("Appearance");
    e.Property("BorderRadius", &Orva2HScrollBar::GetBorderRadius);
    e.Property("ThumbStyle", &Orva2HScrollBar::GetThumbStyle);
    e.Property("FillOffset", &Orva2HScrollBar::GetFillOffset);
    e.Category("Behaviour");
    e.Property("AutoRoundedCorners", &Orva2HScrollBar::GetAutoRoundedCorners);
}

ScrollBarDesigner::ScrollBarActionList::ScrollBarActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

ScrollBarDesigner::ScrollBarActionList::~ScrollBarActionList() = default;

ScrollBarDesigner::ScrollBarDesigner() = default;

ScrollBarDesigner::~ScrollBarDesigner() = default;

}  // namespace Orva::Qiv::Designer
