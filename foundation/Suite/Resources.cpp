/*
 * Draws the default pictures in code and hands out copies of them. Each picture has a master in a
 * function-local static, painted on the first request through Draw and kept from then on. The
 * public functions copy the master, so callers can change their bitmap without altering what later
 * callers get. Palette colours are read while a master is painted, so a later palette change would
 * not show in it.
 */
#include "foundation/Suite/Resources.h"

#include <functional>

#include "foundation/Helpers/GraphicsHelper.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/SolidBrush.h"

namespace Orva::Qiv::WinForms::Suite {

using Helpers::GraphicsHelper;
using System::Drawing::Bitmap;
using System::Drawing::Color;
using System::Drawing::Graphics;
using System::Drawing::Pen;
using System::Drawing::PointF;
using System::Drawing::RectangleF;
using System::Drawing::SolidBrush;
namespace D2 = System::Drawing::Drawing2D;

namespace {

// Draws a bitmap once; every caller gets a copy of it.
std::shared_ptr<Bitmap> Copy(const Bitmap& master) { return std::make_shared<Bitmap>(master); }

// Gives the callback a smoothed drawing surface over a new square bitmap, which starts out
// transparent. The inner block destroys the Graphics before the bitmap is returned, so nothing
// still draws on it by then.
Bitmap Draw(int size, const std::function<void(Graphics&)>& paint) {
    Bitmap bitmap(size, size);
    {
        std::unique_ptr<Graphics> g = Graphics::FromImage(bitmap);
        g->SetSmoothingMode(D2::SmoothingMode::AntiAlias);
        g->SetPixelOffsetMode(D2::PixelOffsetMode::HighQuality);
        paint(*g);
    }
    return bitmap;
}

// A box with corners of radius 3 inside a 20-pixel square.
D2::GraphicsPath Box(float inset) {
    // The inset is taken from both sides: Box(1.5) spans 1.5 to 18.5, a box 17 wide.
    return GraphicsHelper::RoundRect(RectangleF(inset, inset, 20.0f - 2 * inset, 20.0f - 2 * inset), 6.0f, nullptr);
}

const Bitmap& CheckedBox() {
    static const Bitmap b = Draw(20, [](Graphics& g) {
        SolidBrush fill(SuitePalette::Accent());
        g.FillPath(fill, Box(1.0f));
        Pen mark(Color::White, 2.2f);
        mark.SetLineJoin(D2::LineJoin::Round);
        mark.SetLineCap(D2::LineCap::Round, D2::LineCap::Round, D2::DashCap::Round);
        // One polyline, down to (8.5, 13.5) and up again, so that the round join applies at the
        // bend; two separate lines would have no join.
        g.DrawLines(mark, std::vector<PointF>{{5.5f, 10.5f}, {8.5f, 13.5f}, {14.5f, 6.5f}});
    });
    return b;
}

const Bitmap& UncheckedBox() {
    static const Bitmap b = Draw(20, [](Graphics& g) {
        SolidBrush fill(Color::White);
        // The same path is filled and then stroked. The pen is centred on it, so a width of 1.5
        // reaches from 0.75 to 19.25 and stays inside the 20 pixels.
        g.FillPath(fill, Box(1.5f));
        Pen outline(SuitePalette::SlateDark(), 1.5f);
        g.DrawPath(outline, Box(1.5f));
    });
    return b;
}

// A white circle with a ring, and an accent dot when checked.
Bitmap Radio(bool checked) {
    return Draw(20, [checked](Graphics& g) {
        const RectangleF circle(1.5f, 1.5f, 17.0f, 17.0f);
        SolidBrush white(Color::White);
        g.FillEllipse(white, circle);
        // The ring is centred on the circle's edge. At the checked width of 1.8 it reaches from
        // 0.6 to 19.4, still within the bitmap.
        Pen ring(checked ? SuitePalette::Accent() : SuitePalette::SlateDark(), checked ? 1.8f : 1.5f);
        g.DrawEllipse(ring, circle);
        if (!checked) return;
        SolidBrush dot(SuitePalette::Accent());
        // The dot spans 5 to 15 and so shares its centre, (10, 10), with the ring.
        g.FillEllipse(dot, RectangleF(5.0f, 5.0f, 10.0f, 10.0f));
    });
}

const Bitmap& CheckedRadio() {
    static const Bitmap b = Radio(true);
    return b;
}

const Bitmap& UncheckedRadio() {
    static const Bitmap b = Radio(false);
    return b;
}

const Bitmap& Placeholder() {
    static const Bitmap b = Draw(64, [](Graphics& g) {
        SolidBrush back(SuitePalette::Cloud());
        g.FillPath(back, GraphicsHelper::RoundRect(RectangleF(0.0f, 0.0f, 64.0f, 64.0f), 12.0f, nullptr));
        SolidBrush sun(Color::White);
        g.FillEllipse(sun, RectangleF(38.0f, 12.0f, 14.0f, 14.0f));
        SolidBrush far(SuitePalette::Silver());
        // The far hill is painted before the near one, which covers part of it where they overlap
        // between x 24 and 40. Both stand on y 52, where the ground strip begins.
        g.FillPolygon(far, std::vector<PointF>{{24.0f, 52.0f}, {42.0f, 30.0f}, {60.0f, 52.0f}});
        SolidBrush near(SuitePalette::Slate());
        g.FillPolygon(near, std::vector<PointF>{{4.0f, 52.0f}, {22.0f, 24.0f}, {40.0f, 52.0f}});
        SolidBrush ground(SuitePalette::SlateDark());
        g.FillRectangle(ground, RectangleF(4.0f, 52.0f, 56.0f, 4.0f));
    });
    return b;
}

}  // namespace

std::shared_ptr<Bitmap> Resources::CheckedCheckbox_20px() { return Copy(CheckedBox()); }
std::shared_ptr<Bitmap> Resources::UncheckedCheckbox_20px() { return Copy(UncheckedBox()); }
std::shared_ptr<Bitmap> Resources::CheckedRadioButton_20px() { return Copy(CheckedRadio()); }
std::shared_ptr<Bitmap> Resources::UncheckedRadioButton_20px() { return Copy(UncheckedRadio()); }
std::shared_ptr<Bitmap> Resources::FullImage_64px() { return Copy(Placeholder()); }

}  // namespace Orva::Qiv::WinForms::Suite
