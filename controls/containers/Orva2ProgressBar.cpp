#include "controls/containers/Orva2ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "controls/containers/RoundedPainter.h"
#include "foundation/Enums/EnumNames.h"
#include "foundation/Helpers/DesignMode.h"
#include "foundation/Helpers/GraphicsHelper.h"
#include "foundation/Suite/CustomizableEdges.h"
#include "foundation/Suite/EdgesConverter.h"
#include "foundation/Suite/ShadowDecoration.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/componentmodel/EnumConverter.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Drawing2D/GraphicsPath.h"
#include "platform/drawing/Drawing2D/LinearGradientBrush.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/GraphicsStateGuard.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/StringFormat.h"
#include "platform/drawing/TextureBrush.h"
#include "platform/forms/ControlPaint.h"
#include "platform/forms/Timer.h"

namespace Orva::Qiv::WinForms {

using Enums::BrushMode;
using Enums::MouseState;
using Enums::ProgressBarTextMode;
using Helpers::GraphicsHelper;
using System::Drawing::Bitmap;
using System::Drawing::Color;
using System::Drawing::Graphics;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::RectangleF;
using System::Drawing::SolidBrush;
using System::Drawing::StringAlignment;
using System::Drawing::StringFormat;
using System::Drawing::StringFormatFlags;
using System::Drawing::Drawing2D::DashStyle;
using System::Drawing::Drawing2D::LinearGradientMode;
using System::Drawing::Drawing2D::SmoothingMode;
using System::Drawing::Text::TextRenderingHint;
using System::Windows::Forms::ControlStyles;
using System::Windows::Forms::HorizontalAlignment;
using System::Windows::Forms::Orientation;
using System::Windows::Forms::ProgressBarStyle;
namespace CM = System::ComponentModel;

namespace {

int Saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

ORVA_REGISTER_TYPE(Orva2ProgressBar) {
    Enums::RegisterEnumNames();
    CM::RegisterEnum<ProgressBarStyle>({{ProgressBarStyle::Blocks, "Blocks"},
                                        {ProgressBarStyle::Continuous, "Continuous"},
                                        {ProgressBarStyle::Marquee, "Marquee"}});
    CM::RegisterEnum<HorizontalAlignment>(
        {{HorizontalAlignment::Left, "Left"}, {HorizontalAlignment::Right, "Right"}, {HorizontalAlignment::Center, "Center"}});
    t.Description("An advanced progress bar control.")
        .ToolboxItem(true)
        .ToolboxBitmap("System.Windows.Forms.ProgressBar")
        .DefaultEvent("ValueChanged");
    t.Event("MaximumChanged").Event("MinimumChanged").Event("ValueChanged");

    using P = Orva2ProgressBar;
    const System::Type& color = System::TypeOf<Color>();
    t.Property("AutoRoundedCorners", &P::GetAutoRoundedCorners, &P::SetAutoRoundedCorners)
        .Description("If true, the border on the control is rounded off automatically.")
        .DefaultValue(false);
    t.Property("BorderRadius", &P::GetBorderRadius, &P::SetBorderRadius)
        .Description("The curve angle of the control on all angles.")
        .ShouldSerialize([](const P& bar) { return bar.BorderRadius_ > 0; });
    t.Property("BorderStyle", &P::GetBorderStyle, &P::SetBorderStyle)
        .Description("The css-like style of the border. You can customize the border to meet your design needs.")
        .DefaultValue(DashStyle::Solid);
    t.Property("BorderColor", &P::GetBorderColor, &P::SetBorderColor)
        .Description("The control's border color.")
        .DefaultValue(color, "Black");
    t.Property("BorderThickness", &P::GetBorderThickness, &P::SetBorderThickness)
        .Description("The border thickness. The higher the value, the thicker the border.")
        .DefaultValue(0);
    t.Property("IsDesignMode", &P::IsDesignMode)
        .Description("Gets a value that indicates whether the Component is currently in design mode.")
        .Browsable(false);
    t.Property("CustomizableEdges", &P::GetCustomizableEdges, &P::SetCustomizableEdges)
        .Description("Style the control's border sides.")
        .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Content)
        .Converter<Suite::EdgesConverter>();
    t.Property("ShadowDecoration", &P::GetShadowDecoration, &P::SetShadowDecoration)
        .Description("Shadow property of the control.")
        .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Content);
    t.Property("UseTransparentBackground", &P::GetUseTransparentBackground, &P::SetUseTransparentBackground)
        .Description("If true, the background will allow a transparent color.")
        .DefaultValue(false);
    // The designer's default differs from the constructor's value, so the
    // designer writes the hint of a new bar.
    t.Property("TextRenderingHint", &P::GetTextRenderingHint, &P::SetTextRenderingHint)
        .Description("This property allows you to change how text is printed onto the control.")
        .DefaultValue(TextRenderingHint::ClearTypeGridFit);
    t.Property("TextOffset", &P::GetTextOffset, &P::SetTextOffset)
        .Description("The control's text position.")
        .DefaultValue(System::TypeOf<Point>(), "0, 0");
    t.Property("TextAlign", &P::GetTextAlign, &P::SetTextAlign)
        .Description("The control's text alignment.")
        .DefaultValue(HorizontalAlignment::Center);
    t.Property("ShowPercentage", &P::GetShowPercentage, &P::SetShowPercentage)
        .Description("If true, the control's percentile value will be shown.")
        .Browsable(false)
        .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Hidden)
        .DefaultValue(false);
    t.Property("Maximum", &P::GetMaximum, &P::SetMaximum).Description("The control's maximum value.").DefaultValue(100);
    t.Property("Minimum", &P::GetMinimum, &P::SetMinimum).Description("The control's minimum value.").DefaultValue(0);
    t.Property("Value", &P::GetValue, &P::SetValue)
        .Description("Gets or sets the current position of the progress bar.")
        .DefaultValue(0);
    t.Property("Backwards", &P::GetBackwards, &P::SetBackwards)
        .Description("If true, the control will progress in a backward direction.")
        .DefaultValue(false);
    t.Property("Style", static_cast<ProgressBarStyle (P::*)() const>(&P::GetStyle),
               static_cast<void (P::*)(ProgressBarStyle)>(&P::SetStyle))
        .Description("The progress bar style.")
        .DefaultValue(ProgressBarStyle::Blocks);
    t.Property("ProgressColor", &P::GetProgressColor, &P::SetProgressColor)
        .Description("The progress bar color.")
        .DefaultValue(color, "139, 201, 77");
    t.Property("ProgressColor2", &P::GetProgressColor2, &P::SetProgressColor2)
        .Description("The progress bar second color in a gradient mode.")
        .DefaultValue(color, "139, 201, 77");
    t.Property("ProgressBrushMode", &P::GetProgressBrushMode, &P::SetProgressBrushMode)
        .Description("The progress bar brush mode.")
        .DefaultValue(BrushMode::Gradient);
    t.Property("FillColor", &P::GetFillColor, &P::SetFillColor)
        .Description("The BackColor that will fill the control.")
        .DefaultValue(color, "213, 218, 223");
    t.Property("GradientMode", &P::GetGradientMode, &P::SetGradientMode)
        .Description("The gradient mode to be applied.")
        .DefaultValue(LinearGradientMode::Horizontal);
    t.Property("ProgressTotalValue", &P::GetProgressTotalValue).Description("The progress value.").Browsable(false);
    t.Property("ProgressTotalPercent", &P::GetProgressTotalPercent)
        .Description("The progress value represented as percentage.")
        .Browsable(false);
    t.Property("ProgressPercentText", &P::GetProgressPercentText)
        .Description("Ther progress percentage text.")
        .Browsable(false);
    t.Property("TextMode", &P::GetTextMode, &P::SetTextMode)
        .Description("Allows you to change the text mode to Percentage, Value and Custom when ShowText = true.")
        .DefaultValue(ProgressBarTextMode::Percentage);
    t.Property("ShowText", &P::GetShowText, &P::SetShowText)
        .Description("Allows you to show or hide text.")
        .DefaultValue(false);
}

Orva2ProgressBar::Orva2ProgressBar() : Orva2ProgressBar(Orientation::Horizontal) {}

Orva2ProgressBar::Orva2ProgressBar(Orientation orientation)
    : ProgressColor_(Suite::SuitePalette::Green()),
      ProgressColor2_(Suite::SuitePalette::Green()),
      FillColor_(Color::FromArgb(213, 218, 223)) {
    SetStyle(ControlStyles::UserPaint | ControlStyles::ResizeRedraw | ControlStyles::Selectable |
                 ControlStyles::UserMouse | ControlStyles::SupportsTransparentBackColor |
                 ControlStyles::AllPaintingInWmPaint | ControlStyles::OptimizedDoubleBuffer,
             true);
    SetDoubleBuffered(true);
    ShadowDecoration_ = std::make_shared<Suite::ShadowDecoration>(this);
    CustomizableEdges_ = std::make_shared<Suite::CustomizableEdges>();
    CustomizableEdges_->SetParent(this);
    TM_ = std::make_unique<System::Windows::Forms::Timer>();
    TM_->SetInterval(MarqueeInterval);
    TM_->Tick += [this] { OnMarqueeTick(); };
    Orientation_ = orientation;
    SetSize(IsVertical() ? System::Drawing::Size(30, 300) : System::Drawing::Size(300, 30));
}

Orva2ProgressBar::~Orva2ProgressBar() {
    // The timer goes with the bar; a shadow that an application still holds
    // lets go of it before the bar's parts are torn down.
    TM_.reset();
    if (ShadowDecoration_ && ShadowDecoration_->GetParent() == this) ShadowDecoration_->Dispose();
}

void Orva2ProgressBar::Dispose(bool disposing) {
    if (disposing && TM_) TM_->Dispose();  // a disposed timer never starts again
    Control::Dispose(disposing);
}

// ---- shape ----------------------------------------------------------------------------------

void Orva2ProgressBar::SetAutoRoundedCorners(bool value) { Store(AutoRoundedCorners_, value); }

int Orva2ProgressBar::GetBorderRadius() const {
    return RoundedPainter::EffectiveRadius(AutoRoundedCorners_, BorderRadius_, GetSize());
}

void Orva2ProgressBar::SetBorderRadius(int value) {
    if (value == BorderRadius_) return;
    BorderRadius_ = std::max(value, 0);
    if (ShadowDecoration_) ShadowDecoration_->UpdateBorderRadius(BorderRadius_);
    Invalidate();
}

void Orva2ProgressBar::SetBorderStyle(DashStyle value) { Store(BorderStyle_, value); }
void Orva2ProgressBar::SetBorderColor(Color value) { Store(BorderColor_, value); }
void Orva2ProgressBar::SetBorderThickness(int value) { Store(BorderThickness_, value); }

bool Orva2ProgressBar::IsDesignMode() const { return Helpers::DesignMode::FromUsageMode(); }

void Orva2ProgressBar::SetCustomizableEdges(std::shared_ptr<Suite::CustomizableEdges> value) {
    if (value == CustomizableEdges_) return;
    CustomizableEdges_ = std::move(value);
    if (CustomizableEdges_) CustomizableEdges_->SetParent(this);
    Invalidate();
}

void Orva2ProgressBar::SetShadowDecoration(std::shared_ptr<Suite::ShadowDecoration> value) {
    if (value == ShadowDecoration_) return;
    ShadowDecoration_ = std::move(value);
    if (ShadowDecoration_) ShadowDecoration_->SetParent(this);
}

void Orva2ProgressBar::SetUseTransparentBackground(bool value) { Store(UseTransparentBackground_, value); }

// ---- text -------------------------------------------------------------------------------------

void Orva2ProgressBar::SetTextRenderingHint(TextRenderingHint value) { Store(TextRenderingHint_, value); }
void Orva2ProgressBar::SetTextOffset(Point value) { Store(TextOffset_, value); }
void Orva2ProgressBar::SetTextAlign(HorizontalAlignment value) { Store(TextAlign_, value); }
bool Orva2ProgressBar::GetShowPercentage() const { return TextMode_ == ProgressBarTextMode::Percentage; }
void Orva2ProgressBar::SetShowPercentage(bool) {}
void Orva2ProgressBar::SetTextMode(ProgressBarTextMode value) { Store(TextMode_, value); }
void Orva2ProgressBar::SetShowText(bool value) { Store(ShowText_, value); }

void Orva2ProgressBar::SetText(const std::string& value) {
    if (value == GetText()) return;
    Control::SetText(value);
    if (TextMode_ == ProgressBarTextMode::Custom) Invalidate();
}

// ---- value ------------------------------------------------------------------------------------

void Orva2ProgressBar::SetMaximum(int value) {
    if (value == Maximum_) return;
    const int m = std::max(value, 0);
    if (Minimum_ > m) Minimum_ = m;
    Maximum_ = m;
    if (Value_ > Maximum_) Value_ = Maximum_;
    System::EventArgs e;
    OnMaximumChanged(e);
}

void Orva2ProgressBar::SetMinimum(int value) {
    if (value == Minimum_) return;
    const int m = std::max(value, 0);
    if (Maximum_ < m) Maximum_ = m;
    Minimum_ = m;
    if (Value_ < Minimum_) Value_ = Minimum_;
    System::EventArgs e;
    OnMinimumChanged(e);
}

void Orva2ProgressBar::SetValue(int value) {
    if (value == Value_) return;
    Value_ = std::clamp(value, Minimum_, Maximum_);
    System::EventArgs e;
    OnValueChanged(e);
}

void Orva2ProgressBar::Increment(int step) {
    if (Value_ == Maximum_) return;
    SetValue(Saturated(static_cast<std::int64_t>(Value_) + step));
}

void Orva2ProgressBar::Decrement(int step) {
    if (Value_ == Minimum_) return;
    SetValue(Saturated(static_cast<std::int64_t>(Value_) - step));
}

void Orva2ProgressBar::OnMaximumChanged(System::EventArgs& e) {
    Invalidate();
    RaiseEvent(MaximumChanged, e);
}

void Orva2ProgressBar::OnMinimumChanged(System::EventArgs& e) {
    Invalidate();
    RaiseEvent(MinimumChanged, e);
}

void Orva2ProgressBar::OnValueChanged(System::EventArgs& e) {
    Invalidate();
    RaiseEvent(ValueChanged, e);
}

double Orva2ProgressBar::GetProgressTotalValue() const {
    // Value <= Maximum, so the subtraction cannot overflow; a Maximum of 0
    // (all three values 0) is no progress rather than 0 / 0.
    if (Maximum_ == 0) return 0.0;
    return 1.0 - static_cast<double>(Maximum_ - Value_) / static_cast<double>(Maximum_);
}

double Orva2ProgressBar::GetProgressTotalPercent() const { return GetProgressTotalValue() * 100.0; }

std::string Orva2ProgressBar::GetProgressPercentText() const {
    return std::to_string(GraphicsHelper::RoundHalfToEven(GetProgressTotalPercent())) + "%";
}

// ---- progress look ------------------------------------------------------------------------------

void Orva2ProgressBar::SetBackwards(bool value) { Store(Backwards_, value); }

void Orva2ProgressBar::SetStyle(ProgressBarStyle value) {
    Style_ = value;
    if (GetEnabled()) {
        // The block moves only at run time; in the designer it stays at the start.
        if (value == ProgressBarStyle::Marquee && !Helpers::DesignMode::FromSite(*this)) {
            TM_->Start();
        } else {
            TM_->Stop();
            marqueeLocation_ = 0;
        }
    }
    Invalidate();
}

void Orva2ProgressBar::SetProgressColor(Color value) { Store(ProgressColor_, value); }
void Orva2ProgressBar::SetProgressColor2(Color value) { Store(ProgressColor2_, value); }
void Orva2ProgressBar::SetProgressBrushMode(BrushMode value) { Store(ProgressBrushMode_, value); }
void Orva2ProgressBar::SetFillColor(Color value) { Store(FillColor_, value); }
void Orva2ProgressBar::SetGradientMode(LinearGradientMode value) { Store(GradientMode_, value); }

float Orva2ProgressBar::ProgressLength() const {
    const float length = static_cast<float>(IsVertical() ? GetHeight() : GetWidth());
    if (Style_ == ProgressBarStyle::Marquee) return length / 1.3f;
    // An empty range has no fraction: the bar is full exactly when it shows
    // any progress (Value above 0), as its percentage says.
    if (Maximum_ == Minimum_) return Value_ > 0 ? length : 0.0f;
    return length * static_cast<float>(Value_ - Minimum_) / static_cast<float>(Maximum_ - Minimum_);
}

Rectangle Orva2ProgressBar::GetProgressRectangle() const {
    const int w = GetWidth(), h = GetHeight();
    const int n = static_cast<int>(ProgressLength());
    const int p = marqueeLocation_;
    const bool marquee = Style_ == ProgressBarStyle::Marquee;
    if (!IsVertical()) {
        if (!marquee) return Backwards_ ? Rectangle(w - n, 0, n, h) : Rectangle(0, 0, n, h);
        return Backwards_ ? Rectangle(w - n - p, 0, n, h) : Rectangle(p, 0, n, h);
    }
    if (!marquee) return Backwards_ ? Rectangle(0, 0, w, n) : Rectangle(0, h - n, w, n);
    return Backwards_ ? Rectangle(0, p, w, n) : Rectangle(0, h - n - p, w, n);
}

std::unique_ptr<System::Drawing::Brush> Orva2ProgressBar::CreateProgressBrush() const {
    switch (ProgressBrushMode_) {
        case BrushMode::Gradient: {
            // One gradient over the whole track: a growing bar uncovers more of it.
            const Rectangle r = GetClientRectangle();
            return std::make_unique<System::Drawing::Drawing2D::LinearGradientBrush>(
                Rectangle(r.X - 1, r.Y, r.Width + 2, r.Height), ProgressColor_, ProgressColor2_, GradientMode_);
        }
        case BrushMode::SolidTransition:
            return std::make_unique<SolidBrush>(GraphicsHelper::Interpolate(
                ProgressColor_, ProgressColor2_, static_cast<int>(GetProgressTotalPercent())));
        case BrushMode::Solid:
        default:
            return std::make_unique<SolidBrush>(ProgressColor_.IsEmpty() ? ProgressColor2_ : ProgressColor_);
    }
}

// ---- painting -----------------------------------------------------------------------------------

void Orva2ProgressBar::BasePaint(Graphics& g) {
    const Rectangle client = GetClientRectangle();
    if (client.Width <= 0 || client.Height <= 0) return;
    const int radius = GetBorderRadius();
    const Suite::CustomizableEdges* edges = CustomizableEdges_.get();

    // The track's outline (radius above 0): filled, then the progress part's clip.
    System::Drawing::Drawing2D::GraphicsPath outline;
    if (radius > 0)
        outline = GraphicsHelper::RoundRect(GraphicsHelper::SmoothRect(RectangleF(client)),
                                            static_cast<float>(radius) * 2.0f, edges);
    SolidBrush fill(FillColor_);
    if (radius <= 0) {
        g.FillRectangle(fill, client);
    } else {
        g.SetSmoothingMode(SmoothingMode::AntiAlias);
        g.FillPath(fill, outline);
    }

    if (Value_ > 0 || Style_ == ProgressBarStyle::Marquee) PaintProgress(g, radius, outline);

    if (BorderThickness_ > 0) {
        SolidBrush border(BorderColor_);
        if (radius > 0)
            GraphicsHelper::DrawRoundBorder(g, border, client, radius, BorderThickness_, BorderStyle_, edges);
        else
            GraphicsHelper::DrawBorder(g, border, client, BorderThickness_, BorderStyle_);
    }

    PaintText(g);
}

void Orva2ProgressBar::PaintProgress(Graphics& g, int radius,
                                     const System::Drawing::Drawing2D::GraphicsPath& outline) {
    const Rectangle part = GetProgressRectangle();
    std::unique_ptr<System::Drawing::Brush> brush = CreateProgressBrush();
    if (radius <= 0) {
        g.FillRectangle(*brush, part);
        return;
    }
    // The part, rounded at both ends, goes into a transparent layer; the
    // track's outline is then filled from that layer, so the part never
    // leaves the rounded track. The layer only needs to hold what the part's
    // outline can touch (with a pixel of antialiasing around it): outside
    // that a layer of the bar's size would be transparent and change
    // nothing, so the fill is clipped to it and gives the same pixels.
    const Rectangle client = GetClientRectangle();
    const Suite::CustomizableEdges* edges = CustomizableEdges_.get();
    const float size = static_cast<float>(radius) * 2.0f;
    const System::Drawing::Drawing2D::GraphicsPath partPath =
        GraphicsHelper::RoundRect(GraphicsHelper::SmoothRect(RectangleF(part)), size, edges);
    const RectangleF reach = partPath.GetBounds();
    const int left = static_cast<int>(std::floor(reach.X)) - 1, top = static_cast<int>(std::floor(reach.Y)) - 1;
    const int right = static_cast<int>(std::ceil(reach.GetRight())) + 2;
    const int bottom = static_cast<int>(std::ceil(reach.GetBottom())) + 2;
    const Rectangle area = Rectangle::Intersect(Rectangle(left, top, right - left, bottom - top), client);
    if (area.Width <= 0 || area.Height <= 0) return;
    auto layer = std::make_shared<Bitmap>(area.Width, area.Height);
    {
        std::unique_ptr<Graphics> lg = Graphics::FromImage(*layer);
        lg->TranslateTransform(static_cast<float>(-area.X), static_cast<float>(-area.Y));
        lg->SetSmoothingMode(SmoothingMode::AntiAlias);
        lg->FillPath(*brush, partPath);
    }
    System::Drawing::TextureBrush texture(layer);
    texture.TranslateTransform(static_cast<float>(area.X), static_cast<float>(area.Y));
    System::Drawing::GraphicsStateGuard keep(g);
    g.IntersectClip(area);
    g.FillPath(texture, outline);
}

void Orva2ProgressBar::PaintText(Graphics& g) {
    std::string text;
    switch (TextMode_) {
        case ProgressBarTextMode::Percentage:
            text = GetProgressPercentText();
            break;
        case ProgressBarTextMode::Value:
            text = std::to_string(Value_);
            break;
        case ProgressBarTextMode::Custom:
            text = GetText();
            break;
    }
    if (!ShowText_) return;
    g.SetSmoothingMode(SmoothingMode::HighQuality);
    g.SetTextRenderingHint(TextRenderingHint_);
    RectangleF layout(static_cast<float>(TextOffset_.X), static_cast<float>(TextOffset_.Y),
                      static_cast<float>(GetWidth()), static_cast<float>(GetHeight()));
    // Left is the start of the bar, Right its end (top and bottom when vertical).
    const float shift = TextAlign_ == HorizontalAlignment::Left    ? 10.0f
                        : TextAlign_ == HorizontalAlignment::Right ? -10.0f
                                                                   : 0.0f;
    StringFormat format(StringFormatFlags::LineLimit);
    const StringAlignment along = GraphicsHelper::HorToStringAlign(TextAlign_);
    if (IsVertical()) {
        layout.Y += shift;
        format.SetAlignment(StringAlignment::Center);
        format.SetLineAlignment(along);
    } else {
        layout.X += shift;
        format.SetAlignment(along);
        format.SetLineAlignment(StringAlignment::Center);
    }
    SolidBrush ink(GetForeColor());
    g.DrawString(text, GetFont(), ink, layout, &format);
}

void Orva2ProgressBar::OnPaint(System::Windows::Forms::PaintEventArgs& e) {
    if (GetEnabled()) {
        BasePaint(e.GetGraphics());
    } else if (GetWidth() > 0 && GetHeight() > 0) {
        Bitmap face(GetWidth(), GetHeight());
        {
            std::unique_ptr<Graphics> fg = Graphics::FromImage(face);
            BasePaint(*fg);
        }
        System::Windows::Forms::ControlPaint::DrawImageDisabled(e.GetGraphics(), face, 0, 0, Color::White);
    }
    Control::OnPaint(e);
}

void Orva2ProgressBar::OnPaintBackground(System::Windows::Forms::PaintEventArgs& e) {
    Control::OnPaintBackground(e);
    if (UseTransparentBackground_) RoundedPainter::PaintTransparentBackground(*this, e);
}

void Orva2ProgressBar::OnHandleCreated(System::EventArgs& e) { Control::OnHandleCreated(e); }

void Orva2ProgressBar::OnResize(System::EventArgs& e) {
    Invalidate();
    Control::OnResize(e);
}

void Orva2ProgressBar::OnMarqueeTick() {
    const int length = IsVertical() ? GetHeight() : GetWidth();
    // Once the block has left at the far end it starts again just outside
    // the start edge.
    if (marqueeLocation_ >= length) marqueeLocation_ = -static_cast<int>(ProgressLength());
    if (marqueeLocation_ < length) marqueeLocation_ += MarqueeStep;
    Invalidate();
}

// ---- pointer state ---------------------------------------------------------------------------------

void Orva2ProgressBar::OnMouseEnter(System::EventArgs& e) {
    MouseState_ = MouseState::HOVER;
    IsHover_ = true;
    Control::OnMouseEnter(e);
}

void Orva2ProgressBar::OnMouseLeave(System::EventArgs& e) {
    MouseState_ = MouseState::OUT;
    IsHover_ = false;
    Control::OnMouseLeave(e);
}

void Orva2ProgressBar::OnLostFocus(System::EventArgs& e) {
    MouseState_ = MouseState::OUT;
    IsHover_ = false;
    Control::OnLostFocus(e);
}

void Orva2ProgressBar::OnMouseDown(System::Windows::Forms::MouseEventArgs& e) {
    IsHover_ = true;
    MouseState_ = MouseState::DOWN;
    Control::OnMouseDown(e);
}

void Orva2ProgressBar::OnMouseUp(System::Windows::Forms::MouseEventArgs& e) {
    MouseState_ = IsHover_ ? MouseState::HOVER : MouseState::OUT;
    Control::OnMouseUp(e);
}

}  // namespace Orva::Qiv::WinForms
