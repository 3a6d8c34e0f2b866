#include "controls/containers/RoundedPainter.h"

#include <cstdint>
#include <memory>

#include "foundation/Helpers/GraphicsHelper.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/OffscreenLayer.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/forms/Control.h"
#include "platform/forms/PaintEventArgs.h"

namespace Orva::Qiv::WinForms {

using Helpers::GraphicsHelper;
using System::Drawing::Bitmap;
using System::Drawing::Color;
using System::Drawing::Graphics;
using System::Drawing::OffscreenLayer;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::RectangleF;
using System::Drawing::Size;
using System::Drawing::SolidBrush;
using System::Windows::Forms::Control;
namespace D2 = System::Drawing::Drawing2D;

int RoundedPainter::EffectiveRadius(bool autoRoundedCorners, int storedRadius, Size size) {
    if (!autoRoundedCorners) return storedRadius;
    return size.Width > size.Height ? size.Height / 2 - 1 : size.Width / 2 - 1;
}

void RoundedPainter::PaintTransparentBackground(Control& control, System::Windows::Forms::PaintEventArgs& e) {
    Graphics& g = e.GetGraphics();
    g.SetSmoothingMode(D2::SmoothingMode::AntiAlias);
    g.SetPixelOffsetMode(D2::PixelOffsetMode::HighQuality);
    g.SetCompositingQuality(D2::CompositingQuality::GammaCorrected);
    Control* parent = control.GetParent();
    if (!parent) return;
    // From here on the platform paints the parent behind the control.
    if (control.GetBackColor() != Color::Transparent) control.SetBackColor(Color::Transparent);

    const auto& siblings = parent->Controls();
    const int self = siblings.GetChildIndex(&control, false);
    if (self < 0) return;
    const Rectangle bounds = control.GetBounds();
    // What this paint can change, in the parent's coordinates.
    Rectangle shown = Rectangle::Intersect(OffscreenLayer::VisibleBounds(g), Rectangle(Point(), bounds.GetSize()));
    shown.Offset(bounds.X, bounds.Y);
    // Index 0 is the front: walk from the back-most sibling to the nearest
    // one behind the control.
    for (int i = siblings.Count() - 1; i > self; --i) {
        Control* sibling = siblings[i];
        if (!sibling->GetBounds().IntersectsWith(bounds) || !sibling->GetVisible()) continue;
        const Rectangle client = sibling->GetClientRectangle();
        // A sibling without pixels has nothing to show (and no bitmap can hold it).
        if (sibling->GetWidth() <= 0 || sibling->GetHeight() <= 0 || client.Width <= 0 || client.Height <= 0)
            continue;
        // The sibling is painted from its top-left corner up to the far edges
        // of the part that shows behind this control, within what a layer
        // holds: a sibling too large for a layer shows what it can.
        using System::Drawing::Detail::SubtractSaturated;
        const Rectangle behind = Rectangle::Intersect(
            Rectangle(SubtractSaturated(shown.X, sibling->GetLeft()), SubtractSaturated(shown.Y, sibling->GetTop()),
                      shown.Width, shown.Height),
            client);
        if (behind.Width <= 0 || behind.Height <= 0) continue;
        const Rectangle area = OffscreenLayer::Bounds(Rectangle::FromLTRB(0, 0, behind.GetRight(), behind.GetBottom()));
        std::unique_ptr<Bitmap> picture = OffscreenLayer::Create(area);
        if (!picture) continue;
        sibling->DrawToBitmap(*picture, area);
        const float dx = static_cast<float>(std::int64_t{sibling->GetLeft()} - control.GetLeft());
        const float dy = static_cast<float>(std::int64_t{sibling->GetTop()} - control.GetTop());
        g.TranslateTransform(dx, dy);
        g.DrawImage(*picture, 0, 0);
        g.TranslateTransform(-dx, -dy);
    }
}

void RoundedPainter::PaintRoundedFill(Graphics& g, const Fill& fill) {
    const Rectangle client = fill.bounds;
    const int radius = fill.radius;
    if (radius > 0) {
        g.SetSmoothingMode(D2::SmoothingMode::AntiAlias);
        const float size = static_cast<float>(radius) * 2.0f;
        if (fill.brush) {
            D2::GraphicsPath path = GraphicsHelper::RoundRect(GraphicsHelper::SmoothRect(RectangleF(client)), size,
                                                              fill.edges);
            g.FillPath(*fill.brush, path);
        }
        g.SetSmoothingMode(D2::SmoothingMode::HighQuality);
        SolidBrush border(fill.borderColor);
        GraphicsHelper::DrawRoundBorder(g, border, client, radius, fill.borderThickness, fill.borderStyle,
                                        fill.edges);
    } else {
        if (fill.defaultSmoothingForRectangle) g.SetSmoothingMode(D2::SmoothingMode::Default);
        if (fill.brush) g.FillRectangle(*fill.brush, client);
        SolidBrush border(fill.borderColor);
        GraphicsHelper::DrawBorder(g, border, client, fill.borderThickness, fill.borderStyle);
    }
    GraphicsHelper::DrawLine(g, fill.customBorderColor, client, fill.customBorderThickness, radius, fill.edges);
}

}  // namespace Orva::Qiv::WinForms
