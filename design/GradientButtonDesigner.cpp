#include "design/GradientButtonDesigner.h"

#include "design/ButtonDesigner.h"

namespace Orva::Qiv::Designer {

ORVA_DEFINE_TYPE(GradientButtonDesigner)

ORVA_REGISTER_TYPE(GradientButtonDesigner::GradientButtonActionList) {
    // The button panel with the gradient rows; this panel's FillColor2 has no
    // tool tip.
    ActionTable<GradientButtonActionList> e(t);
    ButtonDesigner::WriteButtonRows<true>(e, [&] { WriteGradientRows(e, {.description = ""}); });
}

GradientButtonDesigner::GradientButtonActionList::GradientButtonActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

GradientButtonDesigner::GradientButtonActionList::~GradientButtonActionList() = default;

GradientButtonDesigner::GradientButtonDesigner() = default;

GradientButtonDesigner::~GradientButtonDesigner() = default;

}  // namespace Orva::Qiv::Designer
