/*
 * Draws a framed container with a caption and keeps its children clear of the header. The frame,
 * body and header band come from the shared rounded painting, while the caption is laid out by
 * GetCaptionRectangle and drawn over it by PaintCaption. GetDisplayRectangle subtracts the custom
 * border bands from the area used for layout, so a change of the bands has to trigger a layout as
 * well as a repaint. The caption height is fixed and does not follow the band's thickness.
 */
#include "controls/containers/Orva2GroupBox.h"

#include <algorithm>
#include <limits>

#include "foundation/Enums/EnumNames.h"
#include "foundation/Helpers/ControlProperty.h"
#include "foundation/Helpers/GraphicsHelper.h"
#include "foundation/Helpers/PaintedEnum.h"
#include "foundation/Helpers/TextCase.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/StringFormat.h"

namespace Orva::Qiv::WinForms {

using Suite::SuitePalette;
using System::Drawing::Color;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Text::TextRenderingHint;
using System::Windows::Forms::ControlStyles;
using System::Windows::Forms::HorizontalAlignment;
using System::Windows::Forms::Padding;

namespace {

// The caption's band is 40 pixels high whatever the top band's thickness.
constexpr int kCaptionHeight = 40;
// Gap between the caption and the edge it is aligned to; centred captions ignore it.
constexpr int kCaptionInset = 10;

// What one paint of the caption needs.
struct CaptionLook {
    std::string text;
    Rectangle bounds;
    HorizontalAlignment align = HorizontalAlignment::Left;
    TextRenderingHint hint = TextRenderingHint::ClearTypeGridFit;
    Color color;
};

// Draws the caption on a single line, centred vertically in look.bounds. The hint is set before
// the test for empty text, so later drawing on the same Graphics, such as a Paint handler's, gets
// it even when there is no caption.
void PaintCaption(System::Drawing::Graphics& g, const CaptionLook& look, const System::Drawing::Font& font) {
    g.SetTextRenderingHint(look.hint);
    if (look.text.empty()) return;
    System::Drawing::StringFormat format;
    format.SetFormatFlags(System::Drawing::StringFormatFlags::NoWrap);
    format.SetAlignment(Helpers::GraphicsHelper::HorToStringAlign(look.align));
    format.SetLineAlignment(System::Drawing::StringAlignment::Center);
    System::Drawing::SolidBrush ink(look.color);
    g.DrawString(look.text, font, ink, System::Drawing::RectangleF(look.bounds), &format);
}

}  // namespace

// The text defaults have to name the values the constructor sets: \"0, 40, 0, 0\" is left, top,
// right, bottom and must follow kCaptionHeight if that changes.
ORVA_REGISTER_TYPE(Orva2GroupBox) {
    Enums::RegisterEnumNames();
    t.Description(
         "Represents a Windows control that displays a frame around a group of controls with an optional caption.")
        .ToolboxItem(true);
    namespace SP = ShapeProperties;
    using G = Orva2GroupBox;
    RoundedShape::Describe(
        t, SP::AutoRoundedCorners{}, SP::BorderRadius{}, SP::IsDesignMode{}, SP::ShadowDecoration{},
        SP::CustomizableEdges{}, SP::FillColor{"White"}, SP::BorderColor{"213, 218, 223"}, SP::BorderThickness{1},
        SP::CustomBorderColor{"213, 218, 223"}, SP::CustomBorderThickness{"0, 40, 0, 0"},
        [](auto& b) {
            b.Property("TextRenderingHint", &G::GetTextRenderingHint, &G::SetTextRenderingHint)
                .Description("This property allows you to change how text is printed onto the control.")
                .DefaultValue(TextRenderingHint::ClearTypeGridFit);
            b.Property("TextAlign", &G::GetTextAlign, &G::SetTextAlign)
                .Description("The control's text alignment.")
                .DefaultValue(HorizontalAlignment::Left);
        },
        SP::BorderStyle{},
        [](auto& b) {
            b.Property("TextTransform", &G::GetTextTransform, &G::SetTextTransform)
                .Description("The control's text-transform property allows you to change the appearance of the text.")
                .DefaultValue(Enums::TextTransform::None);
            b.Property("Text", &G::GetText, &G::SetText)
                .Description("The control's text.")
                .Category("Options")
                .Localizable(true);
            b.Property("TextOffset", &G::GetTextOffset, &G::SetTextOffset)
                .Description("The control's text position.")
                .DefaultValue(System::TypeOf<Point>(), "0, 0");
        },
        SP::UseTransparentBackground{});
}

Orva2GroupBox::Orva2GroupBox() : RoundedContainer(Color::White) {
    SetBorderColor(SuitePalette::Cloud());
    SetBorderThickness(1);
    SetCustomBorderColor(SuitePalette::Cloud());
    SetCustomBorderThickness(Padding(0, kCaptionHeight, 0, 0));
    SetBorderRadius(0);
    SetStyle(ControlStyles::Selectable, false);
    SetStyle(ControlStyles::UserPaint | ControlStyles::ResizeRedraw | ControlStyles::UserMouse |
                 ControlStyles::SupportsTransparentBackColor | ControlStyles::AllPaintingInWmPaint |
                 ControlStyles::OptimizedDoubleBuffer,
             true);
    SetDoubleBuffered(true);
    SetSize(System::Drawing::Size(300, 200));
    SetForeColor(SuitePalette::SlateDark());
    SetFont(System::Drawing::Font("Segoe UI", 9.0f));
}

Orva2GroupBox::~Orva2GroupBox() = default;

// Layout runs only when the shape reports a change. The children's area depends on these bands
// through GetDisplayRectangle, so without it they would stay where the old bands put them.
void Orva2GroupBox::SetCustomBorderThickness(Padding value) {
    if (Shape().SetCustomBorderThickness(value)) PerformLayout();
}

void Orva2GroupBox::SetTextRenderingHint(TextRenderingHint value) {
    Helpers::ControlProperty::Store(*this, TextRenderingHint_, value);
}

void Orva2GroupBox::SetTextAlign(HorizontalAlignment value) { Helpers::ControlProperty::Store(*this, TextAlign_, value); }

void Orva2GroupBox::SetTextTransform(Enums::TextTransform value) {
    Helpers::ControlProperty::Store(*this, TextTransform_, value);
}

// An equal text returns early, so assigning the same caption again neither reaches the platform
// nor repaints.
void Orva2GroupBox::SetText(const std::string& value) {
    if (value == GetText()) return;
    ContainerControl::SetText(value);
    Invalidate();
}

void Orva2GroupBox::SetTextOffset(Point value) { Helpers::ControlProperty::Store(*this, TextOffset_, value); }

Rectangle Orva2GroupBox::GetDisplayRectangle() const {
    // In 64 bits, saturated: a band thickness can be any int.
    const Rectangle r = ContainerControl::GetDisplayRectangle();
    // With the default bands a platform rectangle of 0, 0, 300, 200 becomes 0, 40, 300, 160. Bands
    // wider than the control give a negative size: 300 wide with 200 on the left and 200 on the
    // right yields -100, which callers must expect.
    const Padding bands = GetCustomBorderThickness();
    auto clamp = [](long long v) {
        return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    return Rectangle(clamp(static_cast<long long>(r.X) + bands.Left), clamp(static_cast<long long>(r.Y) + bands.Top),
                     clamp(static_cast<long long>(r.Width) - bands.Left - bands.Right),
                     clamp(static_cast<long long>(r.Height) - bands.Top - bands.Bottom));
}

// The width stays the full control width and only X moves. For a control 300 wide with no offset,
// Left spans 10 to 310, so near-aligned text starts at 10; Right spans -10 to 290, so far-aligned
// text ends 10 pixels before the right edge. Center keeps X at the offset.
Rectangle Orva2GroupBox::GetCaptionRectangle() const {
    const Point offset = GetTextOffset();
    Rectangle r(offset.X, offset.Y, GetWidth(), kCaptionHeight);
    switch (GetTextAlign()) {
        // Saturated: the offset may be extreme.
        case HorizontalAlignment::Left: r.X = System::Drawing::Detail::AddSaturated(r.X, kCaptionInset); break;
        case HorizontalAlignment::Right:
            r.X = System::Drawing::Detail::SubtractSaturated(offset.X, kCaptionInset);
            break;
        default: break;
    }
    return r;
}

void Orva2GroupBox::OnPaint(System::Windows::Forms::PaintEventArgs& e) {
    const Rectangle client = GetClientRectangle();
    System::Drawing::SolidBrush fill(GetFillColor());
    // The face holds only the address of fill, so the brush must outlive this call. The frame and
    // band are painted before the caption, which would otherwise be covered.
    RoundedPainter::PaintRoundedFill(e.GetGraphics(), GatherFace(client, &fill));
    CaptionLook caption{Helpers::TextCase::Apply(GetText(), GetTextTransform()), GetCaptionRectangle(),
                        Helpers::PaintedAlignment(GetTextAlign(), HorizontalAlignment::Left),
                        Helpers::PaintedTextRenderingHint(GetTextRenderingHint(), TextRenderingHint::ClearTypeGridFit),
                        GetForeColor()};
    PaintCaption(e.GetGraphics(), caption, GetFont());
    // The base call comes last because it raises Paint, letting handlers draw over the finished
    // box.
    ContainerControl::OnPaint(e);
}

void Orva2GroupBox::OnResize(System::EventArgs& e) {
    // The entire box is repainted because the outline, the rounded corners and an aligned caption
    // all move with the size, not just the newly uncovered strip.
    Invalidate();
    ContainerControl::OnResize(e);
}

}  // namespace Orva::Qiv::WinForms
