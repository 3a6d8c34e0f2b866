#include "design/DesignerCatalog.h"

#include <mutex>

#include "design/ButtonDesigner.h"
#include "design/CheckBoxDesigner.h"
#include "design/CircleButtonDesigner.h"
#include "design/ComboBoxDesigner.h"
#include "design/CustomCheckBoxDesigner.h"
#include "design/CustomRadioButtonDesigner.h"
#include "design/DateTimePickerDesigner.h"
#include "design/GradientButtonDesigner.h"
#include "design/GradientCircleButtonDesigner.h"
#include "design/ImageButtonDesigner.h"
#include "design/ImageCheckBoxDesigner.h"
#include "design/ImageRadioButtonDesigner.h"
#include "design/NumericUpDownDesigner.h"
#include "design/ProgressIndicatorDesigner.h"
#include "design/RadioButtonDesigner.h"
#include "design/TextBoxDesigner.h"
#include "design/TrackBarDesigner.h"
#include "platform/design/DesignerDefaults.h"
#include "platform/design/DesignerRegistry.h"

namespace Orva::Qiv::Designer {

void DesignerCatalog::Ensure() {
    static std::once_flag once;
    std::call_once(once, [] {
        using System::ComponentModel::Design::DesignerRegistry;
        System::ComponentModel::Design::DesignerDefaults::Ensure();
        DesignerRegistry::Register<ButtonDesigner>();
        DesignerRegistry::Register<CircleButtonDesigner>();
        DesignerRegistry::Register<GradientButtonDesigner>();
        DesignerRegistry::Register<GradientCircleButtonDesigner>();
        DesignerRegistry::Register<ImageButtonDesigner>();
        DesignerRegistry::Register<CheckBoxDesigner>();
        DesignerRegistry::Register<CustomCheckBoxDesigner>();
        DesignerRegistry::Register<CustomRadioButtonDesigner>();
        DesignerRegistry::Register<ImageCheckBoxDesigner>();
        DesignerRegistry::Register<ImageRadioButtonDesigner>();
        DesignerRegistry::Register<RadioButtonDesigner>();
        DesignerRegistry::Register<ComboBoxDesigner>();
        DesignerRegistry::Register<DateTimePickerDesigner>();
        DesignerRegistry::Register<NumericUpDownDesigner>();
        DesignerRegistry::Register<TextBoxDesigner>();
        DesignerRegistry::Register<TrackBarDesigner>();
        DesignerRegistry::Register<ProgressIndicatorDesigner>();
    });
}

}  // namespace Orva::Qiv::Designer
