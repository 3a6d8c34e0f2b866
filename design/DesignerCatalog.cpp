// Makes the library's control designers known to the design layer when the
// program starts, so that the designer names in the controls' Designer
// attributes resolve ("Orva.Qiv.Designer.ButtonDesigner") without any call.
// Nothing calls into this object; every program that links the designers is
// linked with --undefined=OrvaQivDesignersRegistered, so the linker keeps it
// (orva_keep_registration in cmake/OrvaLayers.cmake).
#include "design/ButtonDesigner.h"
#include "design/CheckBoxDesigner.h"
#include "design/CircleButtonDesigner.h"
#include "design/CircleProgressBarDesigner.h"
#include "design/CirclePictureBoxDesigner.h"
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
#include "design/PictureBoxDesigner.h"
#include "design/ProgressIndicatorDesigner.h"
#include "design/RadioButtonDesigner.h"
#include "design/ScrollBarDesigner.h"
#include "design/SeparatorDesigner.h"
#include "design/ShapesDesigner.h"
#include "design/TextBoxDesigner.h"
#include "design/TrackBarDesigner.h"
#include "platform/design/DesignerRegistry.h"

extern "C" {
extern const int OrvaQivDesignersRegistered;
const int OrvaQivDesignersRegistered = [] {
    using namespace Orva::Qiv::Designer;
    using System::ComponentModel::Design::DesignerRegistry;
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
    DesignerRegistry::Register<SeparatorDesigner>();
    DesignerRegistry::Register<TextBoxDesigner>();
    DesignerRegistry::Register<TrackBarDesigner>();
    DesignerRegistry::Register<ShapesDesigner>();
    DesignerRegistry::Register<PictureBoxDesigner>();
    DesignerRegistry::Register<CirclePictureBoxDesigner>();
    DesignerRegistry::Register<ProgressIndicatorDesigner>();
    DesignerRegistry::Register<ScrollBarDesigner>();
    // Registered for a control that names it; none of the library does.
    DesignerRegistry::Register<CircleProgressBarDesigner>();
    return 1;
}();
}
