/*
 * Wraps a borderless PlaceholderTextBox in a painted rounded face. Text, placeholder, Multiline
 * and ScrollBars are kept by that inner box, and the members here forward to it, while the face
 * draws the border and fill around it. Each member fetches the box through Owner_ and copes with
 * null. PlaceOwner works out the box's bounds and has to run after any change to size, font,
 * padding, border or radius. Text changes in the box come back as this control's own
 * OnTextChanged.
 */
#include "controls/input/Orva2TextBox.h"

#include <algorithm>
#include <cstdint>

#include "foundation/Suite/SuitePalette.h"
#include "platform/drawing/Detail/Saturate.h"
#include "platform/forms/BorderStyle.h"
#include "platform/forms/LayoutEventArgs.h"

namespace Orva::Qiv::WinForms {

using System::Drawing::Color;
using System::Drawing::Rectangle;
using System::Windows::Forms::Control;

ORVA_REGISTER_TYPE(Orva2TextBox) {
    t.Description("A text box with rounded corners, a border and a placeholder text.").ToolboxItem(true);
    t.Designer("Orva.Qiv.Designer.TextBoxDesigner");
    t.DefaultEvent("TextChanged").DefaultProperty("Text");
    t.Property("Text", &Orva2TextBox::GetText, &Orva2TextBox::SetText).Browsable(false).Localizable(true);
    t.Property("PlaceholderText", &Orva2TextBox::GetPlaceholderText, &Orva2TextBox::SetPlaceholderText)
        .Description("The control's placeholder text.")
        .Localizable(true)
        .DefaultValue(std::string());
    t.Property("Font", &Control::GetFont, &Control::SetFont).Description("The font used to display text in the control.");
    t.Property("ForeColor", &Control::GetForeColor, &Control::SetForeColor)
        .Description("The foreground color of this control, which is used to display text.")
        .DefaultValue(System::TypeOf<Color>(), "125, 137, 149");
    namespace SP = ShapeProperties;
    RoundedShape::Describe(
        t, SP::AutoRoundedCorners{}, SP::BorderRadius{}, SP::CustomizableEdges{}, SP::BorderColor{"213, 218, 223"},
        SP::BorderThickness{1}, SP::BorderStyle{}, SP::FillColor{"White"},
        [](auto& b) {
            b.Property("PlaceholderForeColor", &Orva2TextBox::GetPlaceholderForeColor,
                       &Orva2TextBox::SetPlaceholderForeColor)
                .Description("The control's placeholder text ForeColor.")
                .DefaultValue(System::TypeOf<Color>(), "193, 200, 207");
            b.Property("Animated", &Orva2TextBox::GetAnimated, &Orva2TextBox::SetAnimated)
                .Description("If true, the control will be animated while interacting with the mouse.")
                .DefaultValue(false);
            b.Property("Multiline", &Orva2TextBox::GetMultiline, &Orva2TextBox::SetMultiline).DefaultValue(false);
            b.Property("ScrollBars", &Orva2TextBox::GetScrollBars, &Orva2TextBox::SetScrollBars)
                .DefaultValue(System::Windows::Forms::ScrollBars::None);
        },
        SP::ShadowDecoration{}, SP::IsDesignMode{});
}

Orva2TextBox::Orva2TextBox() {
    auto owner = std::make_unique<PlaceholderTextBox>();
    owner->SetName("Owner");
    owner->SetBorderStyle(System::Windows::Forms::BorderStyle::None);
    // Ownership moves to the Controls collection; Owner_ is how the rest of the class finds the
    // box again.
    Owner_ = Controls().Add(std::move(owner));
    // Typing and SetText both change the inner box, and this connection turns either into the
    // outer control's TextChanged.
    ownerTextChanged_ = Owner_.Get()->TextChanged.Connect([this](System::EventArgs& e) { OnTextChanged(e); });
    SetForeColor(Suite::SuitePalette::SlateDark());
    SetBorderColor(Suite::SuitePalette::Cloud());
    SetBorderThickness(1);
    SetFillColor(Color::White);
    InitializeDefaultSize(DefaultSize);
    // Placed last, when the size and border that the bounds depend on are set.
    PlaceOwner();
}

Orva2TextBox::~Orva2TextBox() = default;

const std::string& Orva2TextBox::GetText() const {
    const PlaceholderTextBox* owner = Owner_.Get();
    return owner ? owner->GetText() : Control::GetText();
}

void Orva2TextBox::SetText(const std::string& value) {
    // No event is raised here for the inner box, because its TextChanged already arrives through
    // the connection made in the constructor.
    if (PlaceholderTextBox* owner = Owner_.Get())
        owner->SetText(value);
    else
        Control::SetText(value);
}

const std::string& Orva2TextBox::GetPlaceholderText() const {
    // The getter returns a reference, so the empty fallback has to outlive the call.
    static const std::string none;
    const PlaceholderTextBox* owner = Owner_.Get();
    return owner ? owner->GetPlaceholderText() : none;
}

void Orva2TextBox::SetPlaceholderText(const std::string& value) {
    if (PlaceholderTextBox* owner = Owner_.Get()) owner->SetPlaceholderText(value);
}

Color Orva2TextBox::GetPlaceholderForeColor() const {
    const PlaceholderTextBox* owner = Owner_.Get();
    return owner ? owner->GetPlaceholderForeColor() : Color::Empty;
}

void Orva2TextBox::SetPlaceholderForeColor(Color value) {
    if (PlaceholderTextBox* owner = Owner_.Get()) owner->SetPlaceholderForeColor(value);
}

bool Orva2TextBox::GetMultiline() const {
    const PlaceholderTextBox* owner = Owner_.Get();
    return owner && owner->GetMultiline();
}

void Orva2TextBox::SetMultiline(bool value) {
    PlaceholderTextBox* owner = Owner_.Get();
    // An unchanged value returns early and leaves the box where it is.
    if (!owner || value == owner->GetMultiline()) return;
    owner->SetMultiline(value);
    // The two modes are placed differently: a multiline box fills the room, a single line is
    // centred in it.
    PlaceOwner();
}

System::Windows::Forms::ScrollBars Orva2TextBox::GetScrollBars() const {
    const PlaceholderTextBox* owner = Owner_.Get();
    return owner ? owner->GetScrollBars() : System::Windows::Forms::ScrollBars::None;
}

void Orva2TextBox::SetScrollBars(System::Windows::Forms::ScrollBars value) {
    if (PlaceholderTextBox* owner = Owner_.Get()) owner->SetScrollBars(value);
}

void Orva2TextBox::OnFaceChanged() {
    // The inner box shows the fill (an opaque one: a text box has no
    // see-through background of its own).
    const Color fill = GetFillColor();
    // A fill with alpha below 255 is not passed on; Color::Empty puts the box back on its default
    // background.
    if (PlaceholderTextBox* owner = Owner_.Get()) owner->SetBackColor(fill.GetA() == 255 ? fill : Color::Empty);
    // Border thickness and corner radius belong to the face as well, and both feed the insets.
    PlaceOwner();
}

void Orva2TextBox::PlaceOwner() {
    PlaceholderTextBox* owner = Owner_.Get();
    if (!owner) return;  // while the base classes are constructed, or once it is gone
    const Rectangle client = GetClientRectangle();
    const auto pad = GetPadding();
    // In 64 bits and saturated: thickness, radius and padding may be extreme.
    using System::Drawing::Detail::SaturateToInt;
    // A negative thickness counts as 0, so it cannot push the box outwards.
    const std::int64_t border = std::max(GetBorderThickness(), 0);
    // Keep the text clear of the rounded corners.
    const std::int64_t insetX = border + std::max(4, GetBorderRadius() / 2);
    const std::int64_t insetY = border + 2;
    const int x = SaturateToInt(client.X + insetX + pad.Left);
    const int y = SaturateToInt(client.Y + insetY + pad.Top);
    // For a 200 x 36 client with border 1, radius 0 and no padding, insetX is 5 and insetY is 3,
    // so the box starts at 5, 3 with width 190 and room 30. Insets larger than the client end at
    // 0, not below.
    const int width = SaturateToInt(std::max<std::int64_t>(0, client.Width - 2 * insetX - pad.Left - pad.Right));
    const int room = SaturateToInt(std::max<std::int64_t>(0, client.Height - 2 * insetY - pad.Top - pad.Bottom));
    if (owner->GetMultiline()) {
        owner->SetBounds(x, y, width, room);
    } else {
        // The line keeps its preferred height unless the room is smaller, and is at least 1 high
        // even with no room. With room 30 and a preferred height of 16 it is moved down by (30 -
        // 16) / 2 = 7, from 3 to 10.
        const int height = std::min(owner->GetPreferredHeight(), std::max(room, 1));
        // The sum is done in 64 bits because y may already sit at the int limit.
        owner->SetBounds(x, SaturateToInt(std::int64_t{y} + (room - height) / 2), width, height);
    }
}

void Orva2TextBox::OnLayout(System::Windows::Forms::LayoutEventArgs& e) {
    RoundedSurface::OnLayout(e);
    // Placing after the base layout makes these bounds the final ones.
    PlaceOwner();
}

void Orva2TextBox::OnFontChanged(System::EventArgs& e) {
    RoundedSurface::OnFontChanged(e);
    // A single line's preferred height follows the font. The base goes first because it passes the
    // font on to child controls, so the height read here is the new one.
    PlaceOwner();
}

void Orva2TextBox::OnPaddingChanged(System::EventArgs& e) {
    RoundedSurface::OnPaddingChanged(e);
    // Padding is part of the position as well as the size of the box.
    PlaceOwner();
}

void Orva2TextBox::OnPaint(System::Windows::Forms::PaintEventArgs& e) {
    // The face goes down before the base runs, so whatever Paint handlers draw lands on top of it.
    PaintSurface(e.GetGraphics(), GetClientRectangle());
    RoundedSurface::OnPaint(e);
}

}  // namespace Orva::Qiv::WinForms
