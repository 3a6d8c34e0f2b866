#include "controls/input/Orva2ComboBox.h"

#include <algorithm>

#include "platform/drawing/Drawing2D/SmoothingMode.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/GraphicsStateGuard.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/TextFormatFlags.h"
#include "platform/drawing/TextRenderer.h"

namespace Orva::Qiv::WinForms {

using System::Drawing::Color;
using System::Drawing::Rectangle;
using System::Windows::Forms::Control;
using System::Windows::Forms::TextFormatFlags;

ORVA_REGISTER_TYPE(Orva2ComboBox) {
    t.Description("A combo box with rounded corners and a border.").ToolboxItem(true);
    t.Designer("Orva.Qiv.Designer.ComboBoxDesigner");
    t.Property("Font", &Control::GetFont, &Control::SetFont)
        .Description("The font used to display text in the control.")
        .DefaultValue(System::TypeOf<System::Drawing::Font>(), "Segoe UI, 10pt");
    t.Property("ForeColor", &Control::GetForeColor, &Control::SetForeColor)
        .Description("The foreground color of this control, which is used to display text.")
        .DefaultValue(System::TypeOf<Color>(), "68, 88, 112");
    t.Property("StartIndex", &Orva2ComboBox::GetStartIndex, &Orva2ComboBox::SetStartIndex)
        .Description("The starting or pre-selected index or position in the items list.")
        .DefaultValue(-1);
    namespace SP = ShapeProperties;
    RoundedShape::Describe(t, SP::AutoRoundedCorners{}, SP::BorderRadius{}, SP::CustomizableEdges{},
                           SP::BorderColor{"217, 221, 226"}, SP::BorderThickness{1}, SP::BorderStyle{},
                           SP::FillColor{"White"}, SP::ShadowDecoration{}, SP::IsDesignMode{});
}

Orva2ComboBox::Orva2ComboBox() {
    InitializeDefaultSize(DefaultSize);
    SetFont(System::Drawing::Font("Segoe UI", 10.0f));
    SetForeColor(Color::FromArgb(68, 88, 112));
    SetBorderColor(Color::FromArgb(217, 221, 226));
    SetBorderThickness(1);
    SetFillColor(Color::White);
}

Orva2ComboBox::~Orva2ComboBox() = default;

void Orva2ComboBox::SetStartIndex(int value) {
    if (value == StartIndex_) return;
    StartIndex_ = value;
    ApplyStartIndex();
}

void Orva2ComboBox::ApplyStartIndex() {
    if (StartIndex_ >= -1 && StartIndex_ < GetItems().Count()) SetSelectedIndex(StartIndex_);
}

void Orva2ComboBox::OnCreateControl() {
    RoundedSurface::OnCreateControl();
    ApplyStartIndex();
}

void Orva2ComboBox::OnPaint(System::Windows::Forms::PaintEventArgs& e) {
    auto& g = e.GetGraphics();
    const Rectangle client = GetClientRectangle();
    PaintSurface(g, client);
    const int arrowWidth = std::min(30, client.Width);
    const int inset = std::max(10, GetBorderRadius() / 2);
    const Rectangle text(client.X + inset, client.Y, std::max(0, client.Width - inset - arrowWidth), client.Height);
    System::Windows::Forms::TextRenderer::DrawText(
        g, GetText(), GetFont(), text, GetEnabled() ? GetForeColor() : Color::FromArgb(141, 141, 141),
        TextFormatFlags::Left | TextFormatFlags::VerticalCenter | TextFormatFlags::SingleLine |
            TextFormatFlags::EndEllipsis);
    {
        System::Drawing::GraphicsStateGuard state(g);
        g.SetSmoothingMode(System::Drawing::Drawing2D::SmoothingMode::AntiAlias);
        System::Drawing::Pen arrow(GetForeColor(), 2.0f);
        const float cx = client.GetRight() - arrowWidth / 2.0f - 2.0f, cy = client.Y + client.Height / 2.0f;
        g.DrawLines(arrow, std::vector<System::Drawing::PointF>{{cx - 4, cy - 2}, {cx, cy + 2}, {cx + 4, cy - 2}});
    }
    // Skips the platform combo box's own look.
    Control::OnPaint(e);
}

}  // namespace Orva::Qiv::WinForms
