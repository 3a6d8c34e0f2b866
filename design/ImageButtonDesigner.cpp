#include "design/ImageButtonDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {

ORVA_DEFINE_TYPE(ImageButtonDesigner)

ORVA_REGISTER_TYPE(ImageButtonDesigner::ImageButtonActionList) {
    ActionTable<ImageButtonActionList> entries(t);
}

ImageButtonDesigner::ImageButtonActionList::ImageButtonActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

ImageButtonDesigner::ImageButtonActionList::~ImageButtonActionList() = default;

ImageButtonDesigner::ImageButtonDesigner() = default;

ImageButtonDesigner::~ImageButtonDesigner() = default;

}  // namespace Orva::Qiv::Designer
