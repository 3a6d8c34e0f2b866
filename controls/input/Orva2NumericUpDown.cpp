/*
 * Shows a decimal number and steps it through two painted buttons or the vertical arrow keys. The
 * value and its limits live in range_; property setters, keys and clicks change it there and pass
 * the outcome to Changed, which repaints and raises ValueChanged when the value moved. Painting
 * and hit testing share GetButtonsRectangle, so the clickable area is the one that is drawn. The
 * number is painted text, not an edit box, so nothing here takes typed digits.
 */
#include "controls/input/Orva2NumericUpDown.h"

#include <algorithm>

#include "foundation/Helpers/GraphicsHelper.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/drawing/Drawing2D/SmoothingMode.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/GraphicsStateGuard.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/TextFormatFlags.h"
#include "platform/drawing/TextRenderer.h"
#include "platform/forms/Detail/VerticalArrow.h"

namespace Orva::Qiv::WinForms {

using System::Decimal;
using System::Drawing::Color;
using System::Drawing::Rectangle;
using System::Windows::Forms::Control;
using System::Windows::Forms::Keys;
using System::Windows::Forms::TextFormatFlags;

ORVA_REGISTER_TYPE(Orva2NumericUpDown) {
    t.Description("A numeric up-down with rounded corners, a border and its own buttons.").ToolboxItem(true);
    t.Designer("Orva.Qiv.Designer.NumericUpDownDesigner");
    t.DefaultEvent("ValueChanged").DefaultProperty("Value");
    t.Property("Value", &Orva2NumericUpDown::GetValue, &Orva2NumericUpDown::SetValue)
        .Description("The control's current value.")
        .DefaultValue(System::TypeOf<Decimal>(), "0");
    // Moving one limit can affect other properties, so RefreshProperties::All makes a property
    // grid read them all again.
    t.Property("Minimum", &Orva2NumericUpDown::GetMinimum, &Orva2NumericUpDown::SetMinimum)
        .RefreshProperties(System::ComponentModel::RefreshProperties::All)
        .DefaultValue(System::TypeOf<Decimal>(), "0");
    t.Property("Maximum", &Orva2NumericUpDown::GetMaximum, &Orva2NumericUpDown::SetMaximum)
        .RefreshProperties(System::ComponentModel::RefreshProperties::All)
        .DefaultValue(System::TypeOf<Decimal>(), "100");
    t.Property("Increment", &Orva2NumericUpDown::GetIncrement, &Orva2NumericUpDown::SetIncrement)
        .DefaultValue(System::TypeOf<Decimal>(), "1");
    t.Property("DecimalPlaces", &Orva2NumericUpDown::GetDecimalPlaces, &Orva2NumericUpDown::SetDecimalPlaces)
        .DefaultValue(0);
    t.Property("Font", &Control::GetFont, &Control::SetFont).Description("The font used to display text in the control.");
    t.Property("ForeColor", &Control::GetForeColor, &Control::SetForeColor)
        .Description("The foreground color of this control, which is used to display text.")
        .DefaultValue(System::TypeOf<Color>(), "Black");
    namespace SP = ShapeProperties;
    RoundedShape::Describe(
        t, SP::AutoRoundedCorners{}, SP::BorderRadius{}, SP::CustomizableEdges{}, SP::BorderColor{"213, 218, 223"},
        SP::BorderThickness{1}, SP::BorderStyle{}, SP::FillColor{"White"},
        [](auto& b) {
            b.Property("UpDownButtonFillColor", &Orva2NumericUpDown::GetUpDownButtonFillColor,
                       &Orva2NumericUpDown::SetUpDownButtonFillColor)
                .Description("The UpDown button fill color.")
                .DefaultValue(System::TypeOf<Color>(), "94, 148, 255");
            b.Property("UpDownButtonForeColor", &Orva2NumericUpDown::GetUpDownButtonForeColor,
                       &Orva2NumericUpDown::SetUpDownButtonForeColor)
                .Description("The UpDown button ForeColor.")
                .DefaultValue(System::TypeOf<Color>(), "80, 0, 0, 0");
            DescribeIndicateFocus(b, "The focus indicator.");
        },
        SP::UseTransparentBackground{}, SP::ShadowDecoration{}, SP::IsDesignMode{});
    t.Event("ValueChanged", "Action");
}

// The colours, font and thickness set here are the counterpart of the designer defaults registered
// above; change both together. The arrow colour has alpha 80, so the button fill shows through it.
Orva2NumericUpDown::Orva2NumericUpDown()
    : UpDownButtonFillColor_(Suite::SuitePalette::Accent()), UpDownButtonForeColor_(Color::FromArgb(80, 0, 0, 0)) {
    InitializeDefaultSize(DefaultSize);
    SetFont(System::Drawing::Font("Segoe UI", 9.0f));
    SetForeColor(Color::Black);
    SetBorderColor(Suite::SuitePalette::Cloud());
    SetBorderThickness(1);
    SetFillColor(Color::White);
}

Orva2NumericUpDown::~Orva2NumericUpDown() = default;

// The repaint is asked for even when the value stayed, while the event depends on valueChanged. By
// then range_ holds the new value, so a handler that calls GetValue reads the current number.
void Orva2NumericUpDown::Changed(bool valueChanged) {
    Invalidate();
    if (!valueChanged) return;
    System::EventArgs e;
    OnValueChanged(e);
}

// The range is updated before Changed is entered, so a value that makes range_ throw causes
// neither a repaint nor an event.
void Orva2NumericUpDown::SetValue(const Decimal& value) { Changed(range_.SetValue(value)); }
void Orva2NumericUpDown::SetMinimum(const Decimal& value) { Changed(range_.SetMinimum(value)); }
// As with the minimum, a limit that forces Value to move reports it through the same flag, so
// ValueChanged is raised for it too.
void Orva2NumericUpDown::SetMaximum(const Decimal& value) { Changed(range_.SetMaximum(value)); }

void Orva2NumericUpDown::SetDecimalPlaces(int value) {
    // Only the formatted text depends on the places, hence a repaint without ValueChanged.
    range_.SetDecimalPlaces(value);
    Invalidate();
}

void Orva2NumericUpDown::UpButton() { Changed(range_.Up()); }
void Orva2NumericUpDown::DownButton() { Changed(range_.Down()); }

void Orva2NumericUpDown::OnValueChanged(System::EventArgs& e) { RaiseEvent(ValueChanged, e); }

Rectangle Orva2NumericUpDown::GetButtonsRectangle() const {
    const Rectangle client = GetClientRectangle();
    // The border bounded by the control (a wider one leaves no room either way).
    const int inset = Helpers::GraphicsHelper::BoundThickness(GetBorderThickness(), client) + 3;
    // The buttons are half the height wide but at least 16, and never wider than the room between
    // the insets. For a 100 x 36 control with a border of 1, inset is 4 and width is min(92, 18) =
    // 18, giving a rectangle at 78, 4 of 18 x 28. A control too small for the insets gets a zero
    // width or height, not a negative one.
    const int width = std::min(std::max(0, client.Width - 2 * inset), std::max(16, client.Height / 2));
    return Rectangle(client.GetRight() - inset - width, client.Y + inset, width,
                     std::max(0, client.Height - 2 * inset));
}

bool Orva2NumericUpDown::IsInputKey(Keys keyData) {
    // Arrow keys are normally taken for moving between controls; claiming them as input lets them
    // reach OnKeyDown.
    return System::Windows::Forms::Detail::VerticalArrowStep(keyData) != 0 || RoundedSurface::IsInputKey(keyData);
}

void Orva2NumericUpDown::OnKeyDown(System::Windows::Forms::KeyEventArgs& e) {
    // The base runs first so that a KeyDown handler can set Handled and so prevent the step.
    RoundedSurface::OnKeyDown(e);
    const int step = System::Windows::Forms::Detail::VerticalArrowStep(e.GetKeyData());
    if (e.GetHandled() || step == 0) return;
    step > 0 ? UpButton() : DownButton();
    e.SetHandled(true);
}

void Orva2NumericUpDown::OnMouseDown(System::Windows::Forms::MouseEventArgs& e) {
    RoundedSurface::OnMouseDown(e);
    if (e.GetButton() != System::Windows::Forms::MouseButtons::Left) return;
    // A left click anywhere on the face asks for focus, not just one on the buttons, so the arrow
    // keys can be used afterwards.
    Focus();
    const Rectangle buttons = GetButtonsRectangle();
    // An empty rectangle contains no point, so a control without room for buttons does not step on
    // a click.
    if (!buttons.Contains(e.GetX(), e.GetY())) return;
    // With buttons at Y 4 and 28 high the split is at 18: a click at 17 steps up and one at 18
    // steps down.
    if (e.GetY() < buttons.Y + buttons.Height / 2)
        UpButton();
    else
        DownButton();
}

void Orva2NumericUpDown::OnPaint(System::Windows::Forms::PaintEventArgs& e) {
    auto& g = e.GetGraphics();
    const Rectangle client = GetClientRectangle();
    PaintSurface(g, client);
    const Rectangle buttons = GetButtonsRectangle();
    const int inset = std::max(10, GetBorderRadius() / 2);
    // The text ends where the buttons begin. In the 100 x 36 example, with a radius up to 21, it
    // starts at 10 and is 78 - 10 = 68 wide.
    const Rectangle text(client.X + inset, client.Y, std::max(0, buttons.X - client.X - inset), client.Height);
    System::Windows::Forms::TextRenderer::DrawText(g, range_.Format(), GetFont(), text, GetForeColor(),
                                                   TextFormatFlags::Left | TextFormatFlags::VerticalCenter |
                                                       TextFormatFlags::SingleLine);
    // A height of at least 2 leaves a row for each of the two halves.
    if (buttons.Width > 0 && buttons.Height > 1) {
        System::Drawing::GraphicsStateGuard state(g);
        System::Drawing::SolidBrush fill(UpDownButtonFillColor_);
        g.FillRectangle(fill, buttons);
        g.SetSmoothingMode(System::Drawing::Drawing2D::SmoothingMode::AntiAlias);
        System::Drawing::SolidBrush arrow(UpDownButtonForeColor_);
        // Each arrow is 8 wide and 4 high whatever the control's size, centred in its half. For
        // the 18 x 28 rectangle at 78, 4, cx is 87, up is 11 and down is 25, so the upper arrow
        // has its base at 13 and its tip at 9.
        const float cx = buttons.X + buttons.Width / 2.0f;
        const float up = buttons.Y + buttons.Height / 4.0f, down = buttons.Y + buttons.Height * 3.0f / 4.0f;
        g.FillPolygon(arrow, std::vector<System::Drawing::PointF>{{cx - 4, up + 2}, {cx + 4, up + 2}, {cx, up - 2}});
        g.FillPolygon(arrow,
                      std::vector<System::Drawing::PointF>{{cx - 4, down - 2}, {cx + 4, down - 2}, {cx, down + 2}});
    }
    RoundedSurface::OnPaint(e);
}

}  // namespace Orva::Qiv::WinForms
