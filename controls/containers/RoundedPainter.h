#pragma once
// The three painting techniques that the rounded panels define and most
// painted containers and indicators reuse:
//   - the radius rule: the effective corner radius, which AutoRoundedCorners
//     derives from the control's size;
//   - the transparent-background pass: behind a control that uses a
//     transparent background, every overlapping sibling that lies behind it
//     in the z-order, drawn from the back-most to the nearest;
//   - the rounded fill pass: fill, outline border and custom border bands,
//     in that order, with GraphicsHelper's geometry.

#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/DashStyle.h"
#include "platform/drawing/Rectangle.h"
#include "platform/drawing/Size.h"
#include "platform/forms/Padding.h"

namespace System::Drawing {
class Brush;
class Graphics;
}  // namespace System::Drawing

namespace System::Windows::Forms {
class Control;
class PaintEventArgs;
}  // namespace System::Windows::Forms

namespace Orva::Qiv::WinForms::Suite {
class CustomizableEdges;
}

namespace Orva::Qiv::WinForms {

class RoundedPainter {
public:
    RoundedPainter() = delete;

    // The stored radius, or with autoRoundedCorners half the smaller side
    // less 1 (integer division): 100 x 40 gives 19, 1 pixel high gives -1.
    // A result of 0 or less paints the plain-rectangle variant.
    static int EffectiveRadius(bool autoRoundedCorners, int storedRadius, System::Drawing::Size size);

    // Runs after the base background painting of `control`: sets antialiased,
    // high-quality drawing on the paint's graphics and, when the control has
    // a parent, makes its BackColor Transparent (the platform then paints
    // the parent behind it) and draws every visible sibling behind it whose
    // bounds meet its own, rendered into a bitmap of the sibling's size.
    static void PaintTransparentBackground(System::Windows::Forms::Control& control,
                                           System::Windows::Forms::PaintEventArgs& e);


    // What the rounded fill pass draws: the plain paint state that a control
    // gathers from its properties for one paint (see RoundedShape::Face).
    struct Fill {
        // The area (the client rectangle) and the radius rule's value.
        System::Drawing::Rectangle bounds;
        int radius = 0;
        // The fill's brush; null fills nothing.
        const System::Drawing::Brush* brush = nullptr;
        // The plain-rectangle fill runs with SmoothingMode Default (gradient
        // fills) rather than with the smoothing the paint was given.
        bool defaultSmoothingForRectangle = false;
        System::Drawing::Color borderColor;
        int borderThickness = 0;
        System::Drawing::Drawing2D::DashStyle borderStyle = System::Drawing::Drawing2D::DashStyle::Solid;
        System::Drawing::Color customBorderColor;
        System::Windows::Forms::Padding customBorderThickness;
        // Null rounds all four corners.
        const Suite::CustomizableEdges* edges = nullptr;
    };

    // The rounded fill pass over fill.bounds with fill.radius: with a radius
    // above 0 the rounded outline is filled (antialiased) and its border
    // drawn; otherwise the rectangle and a rectangular border; then the
    // custom border bands.
    static void PaintRoundedFill(System::Drawing::Graphics& g, const Fill& fill);
};

}  // namespace Orva::Qiv::WinForms
