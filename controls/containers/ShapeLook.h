#pragma once
// The paint state of one shape paint (what Orva2Shapes and Orva2ShapesTool
// gather from their settings) and the free function that paints it.
#include "foundation/Enums/FlipOrientation.h"
#include "foundation/Enums/ShapeType.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/DashStyle.h"
#include "platform/drawing/Drawing2D/LineCap.h"
#include "platform/drawing/Rectangle.h"
#include "platform/drawing/Size.h"
#include "platform/forms/Orientation.h"

namespace System::Drawing {
class Graphics;
}

namespace Orva::Qiv::WinForms {

namespace Suite {
class CustomizableEdges;
}

struct ShapeLook {
    Enums::ShapeType shape = Enums::ShapeType::Polygon;
    System::Drawing::Color fillColor;  // the line's colour for Line
    System::Drawing::Color borderColor;
    int borderThickness = 2;
    System::Drawing::Drawing2D::DashStyle borderStyle = System::Drawing::Drawing2D::DashStyle::Solid;
    int lineThickness = 5;
    System::Drawing::Drawing2D::DashStyle lineStyle = System::Drawing::Drawing2D::DashStyle::Solid;
    System::Windows::Forms::Orientation lineOrientation = System::Windows::Forms::Orientation::Horizontal;
    System::Drawing::Drawing2D::LineCap lineStartCap = System::Drawing::Drawing2D::LineCap::Flat;
    System::Drawing::Drawing2D::LineCap lineEndCap = System::Drawing::Drawing2D::LineCap::Flat;
    int roundedRadius = 20;
    const Suite::CustomizableEdges* roundedEdges = nullptr;  // null: all corners rounded
    int polygonSides = 5;
    int polygonSkip = 1;
    float rotate = 0.0f;  // degrees, clockwise
    Enums::FlipOrientation flip = Enums::FlipOrientation::Normal;
};

// Renders the shape into a transparent canvas of `canvas` size inside
// `shape` (canvas coordinates), turns the canvas by look.rotate about its
// centre, mirrors it by look.flip, and draws it unscaled at `at` on g. A
// canvas without pixels draws nothing.
void PaintShape(System::Drawing::Graphics& g, const ShapeLook& look, System::Drawing::Size canvas,
                System::Drawing::Rectangle shape, System::Drawing::Point at);

}  // namespace Orva::Qiv::WinForms
