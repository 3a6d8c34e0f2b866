#include "design/GradientCircleButtonDesigner.h"

#include "design/ButtonDesigner.h"
#include "design/GradientButtonDesigner.h"

namespace Orva::Qiv::Designer {

ORVA_DEFINE_TYPE(GradientCircleButtonDesigner)

ORVA_REGISTER_TYPE(GradientCircleButtonDesigner::GradientCircleButtonActionList) {
    // The circle button panel with the gradient rows.
    ActionTable<GradientCircleButtonActionList> e(t);
    ButtonDesigner::WriteButtonRows<false>(e, [&] { GradientButtonDesigner::WriteGradientRows(e); });
}

GradientCircleButtonDesigner::GradientCircleButtonActionList::GradientCircleButtonActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

GradientCircleButtonDesigner::GradientCircleButtonActionList::~GradientCircleButtonActionList() = default;

GradientCircleButtonDesigner::GradientCircleButtonDesigner() = default;

GradientCircleButtonDesigner::~GradientCircleButtonDesigner() = default;

}  // namespace Orva::Qiv::Designer
