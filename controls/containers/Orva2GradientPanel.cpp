/*
 * Fills a rounded panel with a linear gradient between two colours by handing the shared rounded
 * painting a brush. The setters only store values; CreateFillBrush reads them afresh each time it
 * is called, so no gradient is cached here and nothing has to be invalidated on a resize.
 */
#include "controls/containers/Orva2GradientPanel.h"

#include "foundation/Helpers/PaintedEnum.h"
#include "platform/drawing/Drawing2D/LinearGradientBrush.h"

namespace Orva::Qiv::WinForms {

using System::Drawing::Color;
using System::Drawing::Rectangle;
using System::Drawing::Drawing2D::LinearGradientMode;
using System::Windows::Forms::ControlStyles;
using System::Windows::Forms::Padding;

// The empty colour defaults match the constructor, which passes no fill colour to the base and
// leaves FillColor2_ as constructed.
ORVA_REGISTER_TYPE(Orva2GradientPanel) {
    t.Description("A gradient panel control.").ToolboxItem(true).ToolboxBitmap("System.Windows.Forms.Panel");
    namespace SP = ShapeProperties;
    RoundedShape::Describe(
        t, SP::AutoRoundedCorners{}, SP::BorderRadius{}, SP::IsDesignMode{}, SP::CustomizableEdges{},
        SP::ShadowDecoration{}, SP::BorderStyle{}, SP::FillColor{""},
        [](auto& b) {
            b.Property("FillColor2", &Orva2GradientPanel::GetFillColor2, &Orva2GradientPanel::SetFillColor2)
                .Description("The second fill BackColor in a gradient mode.")
                .DefaultValue(System::TypeOf<Color>(), "");
        },
        SP::BorderColor{""}, SP::BorderThickness{0}, SP::CustomBorderColor{""}, SP::CustomBorderThickness{},
        [](auto& b) {
            b.Property("GradientMode", &Orva2GradientPanel::GetGradientMode, &Orva2GradientPanel::SetGradientMode)
                .Description("The gradient mode to be applied.")
                .DefaultValue(LinearGradientMode::Horizontal);
        },
        SP::UseTransparentBackground{});
}

Orva2GradientPanel::Orva2GradientPanel() {
    SetBorderThickness(0);
    SetCustomBorderThickness(Padding(0));
    SetBorderRadius(0);
    SetGradientMode(LinearGradientMode::Horizontal);
    // Unlike Orva2CustomGradientPanel, this panel turns Selectable on.
    SetStyle(ControlStyles::UserPaint | ControlStyles::ResizeRedraw | ControlStyles::Selectable |
                 ControlStyles::UserMouse | ControlStyles::SupportsTransparentBackColor |
                 ControlStyles::AllPaintingInWmPaint | ControlStyles::OptimizedDoubleBuffer,
             true);
    SetDoubleBuffered(true);
}

Orva2GradientPanel::~Orva2GradientPanel() = default;

// The caller owns the returned brush; null means no fill. The gradient line runs over a rectangle
// one pixel wider on each side: a 200 x 100 client at 0, 0 gives -1, 0, 202, 100. A linear
// gradient brush repeats outside its rectangle, so the margin keeps the wrap away from the left
// and right edge pixels.
std::unique_ptr<System::Drawing::Brush> Orva2GradientPanel::CreateFillBrush(Rectangle client) const {
    // A gradient needs an area: a panel without height paints no fill.
    const Rectangle area(client.X - 1, client.Y, client.Width + 2, client.Height);
    // The test is on the client, not on the widened area, which would still be 2 pixels wide for a
    // client of width 0.
    if (client.Width <= 0 || client.Height <= 0) return nullptr;
    return std::make_unique<System::Drawing::Drawing2D::LinearGradientBrush>(
        area, GetFillColor(), GetFillColor2(), Helpers::PaintedGradientMode(GradientMode_));
}

}  // namespace Orva::Qiv::WinForms
