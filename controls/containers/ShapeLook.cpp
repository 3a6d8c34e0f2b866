#include "controls/containers/ShapeLook.h"

#include <memory>

#include "controls/containers/ShapeRenderer.h"
#include "foundation/Helpers/GraphicsHelper.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Graphics.h"

namespace Orva::Qiv::WinForms {

using Enums::ShapeType;
using System::Drawing::Bitmap;
using System::Drawing::Graphics;

void PaintShape(Graphics& g, const ShapeLook& look, System::Drawing::Size canvas, System::Drawing::Rectangle shape,
                System::Drawing::Point at) {
    if (canvas.Width <= 0 || canvas.Height <= 0) return;
    auto picture = std::make_shared<Bitmap>(canvas.Width, canvas.Height);
    {
        std::unique_ptr<Graphics> pg = Graphics::FromImage(*picture);
        switch (look.shape) {
            case ShapeType::Ellipse:
                ShapeRenderer::PaintEllipseShape(*pg, look.fillColor, look.borderColor, look.borderThickness,
                                                 look.borderStyle, shape);
                break;
            case ShapeType::Polygon:
                ShapeRenderer::PaintPolygonShape(*pg, look.fillColor, look.borderColor, look.borderThickness,
                                                 look.borderStyle, look.polygonSides, look.polygonSkip, shape);
                break;
            case ShapeType::Rectangle:
                ShapeRenderer::PaintRectangleShape(*pg, look.fillColor, look.borderColor, look.borderThickness,
                                                   look.borderStyle, shape);
                break;
            case ShapeType::Line:
                ShapeRenderer::PaintLineShape(*pg, look.fillColor, look.lineThickness, look.lineStyle,
                                              look.lineOrientation, look.lineStartCap, look.lineEndCap, shape);
                break;
            default:
                ShapeRenderer::PaintRoundedShape(*pg, look.fillColor, look.borderColor, look.borderThickness,
                                                 look.borderStyle, look.roundedRadius, look.roundedEdges, shape);
                break;
        }
    }
    // Rotated first, then mirrored, on a canvas of the same size.
    const std::shared_ptr<System::Drawing::Image> turned =
        Helpers::GraphicsHelper::FlipRotateImage(picture, look.flip, look.rotate);
    g.DrawImage(*turned, at.X, at.Y, canvas.Width, canvas.Height);
}

}  // namespace Orva::Qiv::WinForms
