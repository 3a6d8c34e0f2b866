#pragma once
// The designer of Orva2Shapes and the classes derived from it: the shapes control's smart-tag panel.
#include "design/ControlActionList.h"
#include "design/SmartTagDesigner.h"
#include "controls/containers/Orva2Shapes.h"

namespace Orva::Qiv::Designer {

class ShapesDesigner : public SmartTagDesigner<ShapesDesigner> {
    ORVA_OBJECT(ShapesDesigner, System::Windows::Forms::Design::ControlDesigner, "Orva.Qiv.Designer.ShapesDesigner")

public:
    // The panel's entries, read from and written to an Orva2Shapes.
    class ShapeActionList : public ControlActionList<WinForms::Orva2Shapes> {
        ORVA_OBJECT(ShapeActionList, System::ComponentModel::Design::DesignerActionList,
                    "Orva.Qiv.Designer.ShapesDesigner+ShapeActionList")

    public:
        // Throws ArgumentException when the component is not an Orva2Shapes.
        explicit ShapeActionList(System::ComponentModel::IComponent* component);
        ~ShapeActionList() override;
    };
    using ActionListType = ShapeActionList;

    ShapesDesigner();
    ~ShapesDesigner() override;
};

}  // namespace Orva::Qiv::Designer
