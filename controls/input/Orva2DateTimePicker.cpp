/*
 * Paints the face of a date picker: the rounded surface first, then a calendar mark near the right
 * edge, then Text in the space to its left. All positions are worked out from the client area on
 * each paint and nothing is cached, so a change of text only has to ask for a repaint.
 */
#include "controls/input/Orva2DateTimePicker.h"

#include <algorithm>

#include "foundation/Suite/SuitePalette.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/TextFormatFlags.h"
#include "platform/drawing/TextRenderer.h"

namespace Orva::Qiv::WinForms {

using System::Drawing::Color;
using System::Drawing::Rectangle;
using System::Windows::Forms::TextFormatFlags;

ORVA_REGISTER_TYPE(Orva2DateTimePicker) {
    t.Description("A date and time picker with rounded corners and a border.").ToolboxItem(true);
    t.Designer("Orva.Qiv.Designer.DateTimePickerDesigner");
    namespace SP = ShapeProperties;
    // The border colour and thickness named here are what designers compare against, so they have
    // to agree with what a new control starts with.
    RoundedShape::Describe(
        t, SP::AutoRoundedCorners{}, SP::BorderRadius{}, SP::CustomizableEdges{}, SP::BorderColor{"Black"},
        SP::BorderThickness{0}, SP::BorderStyle{}, SP::FillColor{"255, 136, 77"},
        [](auto& b) {
            b.Property("Animated", &Orva2DateTimePicker::GetAnimated, &Orva2DateTimePicker::SetAnimated)
                .Description("If true, the control will be animated while interacting with the mouse.")
                .DefaultValue(false);
            DescribeIndicateFocus(b, "The focus indicator.");
        },
        SP::UseTransparentBackground{}, SP::ShadowDecoration{}, SP::IsDesignMode{});
}

Orva2DateTimePicker::Orva2DateTimePicker() {
    InitializeDefaultSize(DefaultSize);
    SetBorderColor(Color::Black);
    SetFillColor(Suite::SuitePalette::Orange());
}

Orva2DateTimePicker::~Orva2DateTimePicker() = default;

void Orva2DateTimePicker::OnTextChanged(System::EventArgs& e) {
    Invalidate();
    RoundedSurface::OnTextChanged(e);
}

void Orva2DateTimePicker::OnPaint(System::Windows::Forms::PaintEventArgs& e) {
    auto& g = e.GetGraphics();
    const Rectangle client = GetClientRectangle();
    PaintSurface(g, client);
    const Color fore = GetForeColor();
    // A small calendar page: a frame with a thicker top edge.
    const int mark = std::min(16, client.Height - 8);
    // For a 200 x 36 client the mark is min(16, 28) = 16 and starts at 200 - 16 - 10 = 174.
    const int markX = client.GetRight() - mark - 10;
    // A client lower than 13 pixels leaves a mark of 4 or less, which is not drawn; markX still
    // bounds the text.
    if (mark > 4) {
        System::Drawing::Pen pen(fore);
        const int y = client.Y + (client.Height - mark) / 2;
        g.DrawRectangle(pen, markX, y, mark - 1, mark - 1);
        // The pen is 3 wide and centred on y + 1, so the thick edge grows down into the frame, not
        // above it.
        System::Drawing::Pen top(fore, 3.0f);
        g.DrawLine(top, markX, y + 1, markX + mark - 1, y + 1);
    }
    // A large radius pushes the text further in, clear of the rounded corner. With a radius up to
    // 21 the inset is 10, and the 200 x 36 client leaves a text width of 174 - 10 - 4 = 160.
    const int inset = std::max(10, GetBorderRadius() / 2);
    const Rectangle text(client.X + inset, client.Y, std::max(0, markX - client.X - inset - 4), client.Height);
    System::Windows::Forms::TextRenderer::DrawText(
        g, GetText(), GetFont(), text, fore,
        TextFormatFlags::Left | TextFormatFlags::VerticalCenter | TextFormatFlags::SingleLine |
            TextFormatFlags::EndEllipsis);
    RoundedSurface::OnPaint(e);
}

}  // namespace Orva::Qiv::WinForms
