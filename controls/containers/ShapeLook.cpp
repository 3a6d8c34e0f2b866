/*
 * Paints one shape by way of an off-screen picture instead of straight onto the target. The area
 * to cover is chosen first, then the shape is drawn into a bitmap of that area by the renderer
 * that matches its type, and the bitmap is flipped or rotated and copied to the target. The
 * renderers work in canvas coordinates throughout; a translation on the bitmap's surface accounts
 * for any part of the canvas that was cut away.
 */
#include "controls/containers/ShapeLook.h"

#include <memory>

#include "controls/containers/ShapeRenderer.h"
#include "foundation/Helpers/GraphicsHelper.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/OffscreenLayer.h"

namespace Orva::Qiv::WinForms {

using Enums::ShapeType;
using System::Drawing::Bitmap;
using System::Drawing::Graphics;

void PaintShape(Graphics& g, const ShapeLook& look, System::Drawing::Size canvas, System::Drawing::Rectangle shape,
                System::Drawing::Point at) {
    // The canvas holds what can show (a turned shape needs its whole canvas,
    // cut only to what a layer holds): a control of any size paints what it can.
    using System::Drawing::OffscreenLayer;
    const System::Drawing::Rectangle whole(at, canvas);
    // A turn can bring pixels from outside the visible part into it, so only an unturned canvas is
    // cut to what g shows. The test is on the raw angle: 360 counts as turned too.
    const bool turned = look.flip != Enums::FlipOrientation::Normal || look.rotate != 0.0f;
    const System::Drawing::Rectangle area =
        turned ? OffscreenLayer::Bounds(whole) : OffscreenLayer::Bounds(whole, OffscreenLayer::VisibleBounds(g));
    std::shared_ptr<Bitmap> picture = OffscreenLayer::Create(area);
    if (!picture) return;
    {
        // The inner scope ends this surface before the bitmap is read below, so no drawing is
        // still pending on it.
        std::unique_ptr<Graphics> pg = Graphics::FromImage(*picture);
        // Moves the canvas origin to its place in the cut bitmap. With at.X 10 and area.X 50 the
        // shift is -40, so canvas column 40 lands in bitmap column 0. Subtracting in double keeps
        // far apart coordinates from overflowing int.
        pg->TranslateTransform(static_cast<float>(static_cast<double>(at.X) - area.X),
                               static_cast<float>(static_cast<double>(at.Y) - area.Y));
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
            // A value without a case of its own is painted as the rounded shape.
            default:
                ShapeRenderer::PaintRoundedShape(*pg, look.fillColor, look.borderColor, look.borderThickness,
                                                 look.borderStyle, look.roundedRadius, look.roundedEdges, shape);
                break;
        }
    }
    // Rotated first, then mirrored, on a canvas of the same size.
    const std::shared_ptr<System::Drawing::Image> shown =
        Helpers::GraphicsHelper::FlipRotateImage(picture, look.flip, look.rotate);
    g.DrawImage(*shown, area.X, area.Y, area.Width, area.Height);
}

}  // namespace Orva::Qiv::WinForms
