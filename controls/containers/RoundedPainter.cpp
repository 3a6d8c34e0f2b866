#include "controls/containers/RoundedPainter.h"

#include "foundation/Helpers/GraphicsHelper.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/forms/Control.h"
#include "platform/forms/PaintEventArgs.h"

namespace Orva::Qiv::WinForms {

using Helpers::GraphicsHelper;
using System::Drawing::Bitmap;
using System::Drawing::Color;
using System::Drawing::Graphics;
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
    // Index 0 is the front: walk from the back-most sibling to the nearest
    // one behind the control.
    for (int i = siblings.Count() - 1; i > self; --i) {
        Control* sibling = siblings[i];
        if (!sibling->GetBounds().IntersectsWith(bounds) || !sibling->GetVisible()) continue;
        const Rectangle client = sibling->GetClientRectangle();
        // A sibling without pixels has nothing to show (and no bitmap can hold it).
        if (sibling->GetWidth() <= 0 || sibling->GetHeight() <= 0 || client.Width <= 0 || client.Height <= 0)
            continue;
        Bitmap picture(sibling->GetWidth(), sibling->GetHeight());
        sibling->DrawToBitmap(picture, client);
        const float dx = static_cast<float>(sibling->GetLeft() - control.GetLeft());
        const float dy = static_cast<float>(sibling->GetTop() - control.GetTop());
        g.TranslateTransform(dx, dy);
        g.DrawImage(picture, 0, 0);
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
