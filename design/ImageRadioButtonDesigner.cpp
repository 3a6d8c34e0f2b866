#include "design/ImageRadioButtonDesigner.h"

#include "design/ActionTable.h"
#include "design/ImageCheckBoxDesigner.h"

namespace Orva::Qiv::Designer {



ORVA_DEFINE_TYPE(ImageRadioButtonDesigner)

ORVA_REGISTER_TYPE(ImageRadioButtonDesigner::ImageRadioButtonActionList) {
    ActionTable<ImageRadioButtonActionList> e(t);
    // The image check box panel, on an image radio button.
    ImageCheckBoxDesigner::WriteImageToggleRows(e);
}

ImageRadioButtonDesigner::ImageRadioButtonActionList::ImageRadioButtonActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

ImageRadioButtonDesigner::ImageRadioButtonActionList::~ImageRadioButtonActionList() = default;

ImageRadioButtonDesigner::ImageRadioButtonDesigner() = default;

ImageRadioButtonDesigner::~ImageRadioButtonDesigner() = default;

}  // namespace Orva::Qiv::Designer
