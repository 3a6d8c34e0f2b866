#include "design/ShapesDesigner.h"

#include "design/ActionTable.h"
#include "foundation/Suite/EdgesConverter.h"

namespace Orva::Qiv::Designer {

using WinForms::Orva2Shapes;

ORVA_DEFINE_TYPE(ShapesDesigner)

ORVA_REGISTER_TYPE(ShapesDesigner::ShapeActionList) {
    ActionTable<ShapeActionList> e(t);
    e.Header("Design");
    e.Property("Shape", &Orva2Shapes::GetShape);
    e.Property("FillColor", &Orva2Shapes::GetFillColor);
    e.Property("BorderColor", &Orva2Shapes::GetBorderColor);
    e.Property("BorderStyle", &Orva2Shapes::GetBorderStyle);
    e.Property("BorderThickness", &Orva2Shapes::GetBorderThickness);
    e.Property("Flip", &Orva2Shapes::GetFlip);
    e.Property("Rotate", &Orva2Shapes::GetRotate);
    e.Property("Zoom", &Orva2Shapes::GetZoom);
    e.Header("Rounded Shape");
    e.Property("RoundedRadius", &Orva2Shapes::GetRoundedRadius);
    // The panel shows and edits the corners through their converter; the
    // setter hands the edges object it is given to the control.
    e.Property("RoundedEdges", &Orva2Shapes::GetRoundedEdges).Converter<WinForms::Suite::EdgesConverter>();
    e.Header("Polygon Shape");
    e.Property("PolygonSides", &Orva2Shapes::GetPolygonSides);
    e.Property("PolygonSkip", &Orva2Shapes::GetPolygonSkip);
    e.Header("Line Shape");
    e.Property("LineEndCap", &Orva2Shapes::GetLineEndCap);
    e.Property("LineStartCap", &Orva2Shapes::GetLineStartCap);
    e.Property("LineThickness", &Orva2Shapes::GetLineThickness);
    e.Property("LineOrientation", &Orva2Shapes::GetLineOrientation);
    e.Property("LineStyle", &Orva2Shapes::GetLineStyle);
    e.Header("Behaviour");
    e.Property("UseTransparentBackground", &Orva2Shapes::GetUseTransparentBackground);
}

ShapesDesigner::ShapeActionList::ShapeActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

ShapesDesigner::ShapeActionList::~ShapeActionList() = default;

ShapesDesigner::ShapesDesigner() = default;

ShapesDesigner::~ShapesDesigner() = default;

}  // namespace Orva::Qiv::Designer
