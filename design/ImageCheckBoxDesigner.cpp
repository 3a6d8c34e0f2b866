#include "design/ImageCheckBoxDesigner.h"

#include "design/ActionTable.h"

namespace Orva::Qiv::Designer {



ORVA_DEFINE_TYPE(ImageCheckBoxDesigner)

ORVA_REGISTER_TYPE(ImageCheckBoxDesigner::ImageCheckBoxActionList) {
    ActionTable<ImageCheckBoxActionList> e(t);
    WriteImageToggleRows(e);
}

ImageCheckBoxDesigner::ImageCheckBoxActionList::ImageCheckBoxActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

ImageCheckBoxDesigner::ImageCheckBoxActionList::~ImageCheckBoxActionList() = default;

ImageCheckBoxDesigner::ImageCheckBoxDesigner() = default;

ImageCheckBoxDesigner::~ImageCheckBoxDesigner() = default;

}  // namespace Orva::Qiv::Designer
