#include "design/NumericUpDownDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

ORVA_DEFINE_TYPE(NumericUpDownDesigner)

ORVA_REGISTER_TYPE(NumericUpDownDesigner::NumericUpDownActionList) {
    ActionTable<NumericUpDownActionList> entries(t);
}

NumericUpDownDesigner::NumericUpDownActionList::NumericUpDownActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

NumericUpDownDesigner::NumericUpDownActionList::~NumericUpDownActionList() = default;

NumericUpDownDesigner::NumericUpDownDesigner() = default;

NumericUpDownDesigner::~NumericUpDownDesigner() = default;

}  // namespace Orva::Qiv::Designer
