#include "design/TrackBarDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

ORVA_DEFINE_TYPE(TrackBarDesigner)

ORVA_REGISTER_TYPE(TrackBarDesigner::TrackBarActionList) {
    ActionTable<TrackBarActionList> entries(t);
}

TrackBarDesigner::TrackBarActionList::TrackBarActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

TrackBarDesigner::TrackBarActionList::~TrackBarActionList() = default;

TrackBarDesigner::TrackBarDesigner() = default;

TrackBarDesigner::~TrackBarDesigner() = default;

}  // namespace Orva::Qiv::Designer
