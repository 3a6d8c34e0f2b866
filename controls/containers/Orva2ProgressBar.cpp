/*
 * Shows a value as a filled bar, or a moving block in the Marquee style, horizontally or
 * vertically. The setters pass numbers to Range_, which reports whether anything changed; only
 * then does the bar repaint and raise its event. A paint gathers the whole state into one
 * ProgressBarLook and hands it to PaintProgressBar, so geometry and text rules live in GatherLook
 * and GetProgressRectangle. In the Marquee style a timer owned by the bar advances
 * marqueeLocation_, which shifts the same rectangle.
 */
#include "controls/containers/Orva2ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "controls/containers/RoundedPainter.h"
#include "foundation/Enums/EnumNames.h"
#include "foundation/Helpers/DesignMode.h"
#include "foundation/Helpers/DisabledFace.h"
#include "foundation/Helpers/GraphicsHelper.h"
#include "foundation/Helpers/Repaint.h"
#include "foundation/Helpers/PaintedEnum.h"
#include "foundation/Suite/CustomizableEdges.h"
#include "foundation/Suite/ShadowDecoration.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/componentmodel/EnumConverter.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/StringFormat.h"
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
using System::Drawing::StringAlignment;
using System::Drawing::Drawing2D::DashStyle;
using System::Drawing::Drawing2D::LinearGradientMode;
using System::Drawing::Text::TextRenderingHint;
using System::Windows::Forms::ControlStyles;
using System::Windows::Forms::HorizontalAlignment;
using System::Windows::Forms::Orientation;
using System::Windows::Forms::ProgressBarStyle;
namespace CM = System::ComponentModel;

namespace {

// Brings a 64-bit result back into int: 2147483647 + 10 becomes 2147483647 instead of wrapping to
// a negative number.
int Saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

ORVA_REGISTER_TYPE(Orva2ProgressBar) {
    Enums::RegisterEnumNames();
    // The names are registered ahead of the Style and TextAlign properties, whose types and
    // defaults are these enums.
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
    namespace SP = ShapeProperties;
    const System::Type& color = System::TypeOf<Color>();
    RoundedShape::Describe(t, SP::AutoRoundedCorners{}, SP::BorderRadius{}, SP::BorderStyle{}, SP::BorderColor{"Black"},
                           SP::BorderThickness{0}, SP::IsDesignMode{}, SP::CustomizableEdges{}, SP::ShadowDecoration{},
                           SP::UseTransparentBackground{});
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
    // Kept out of the designer and its written code, because the value is derived from TextMode,
    // which is stored itself.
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
    // The casts pick the right overload: SetStyle also exists in the form the constructor calls,
    // with ControlStyles and a bool.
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
    RoundedShape::Describe(t, SP::FillColor{"213, 218, 223"});
    t.Property("GradientMode", &P::GetGradientMode, &P::SetGradientMode)
        .Description("The gradient mode to be applied.")
        .DefaultValue(LinearGradientMode::Horizontal);
    // This property and the next two have no setter, as they are computed from the range on each
    // read.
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
    : Shape_(*this, this), ProgressColor_(Suite::SuitePalette::Green()), ProgressColor2_(Suite::SuitePalette::Green()) {
    Shape_.SetBorderColor(Color::Black);
    Shape_.SetFillColor(Suite::SuitePalette::Cloud());
    SetStyle(ControlStyles::UserPaint | ControlStyles::ResizeRedraw | ControlStyles::Selectable |
                 ControlStyles::UserMouse | ControlStyles::SupportsTransparentBackColor |
                 ControlStyles::AllPaintingInWmPaint | ControlStyles::OptimizedDoubleBuffer,
             true);
    SetDoubleBuffered(true);
    // The orientation must be stored before IsVertical() chooses the size: 300 x 30 when
    // horizontal, 30 x 300 when vertical.
    Orientation_ = orientation;
    SetSize(IsVertical() ? System::Drawing::Size(30, 300) : System::Drawing::Size(300, 30));
}

Orva2ProgressBar::~Orva2ProgressBar() {
    // The timer goes with the bar (the shape part lets go of the shadow).
    TM_.reset();
}

// The disposed timer object stays in TM_, so SetStyle sees that one exists and makes no second
// one. The timer is touched only on an explicit dispose; otherwise the destructor releases it.
void Orva2ProgressBar::Dispose(bool disposing) {
    if (disposing && TM_) TM_->Dispose();  // a disposed timer never starts again
    Control::Dispose(disposing);
}

// ---- shape ----------------------------------------------------------------------------------

bool Orva2ProgressBar::IsDesignMode() const { return Helpers::DesignMode::FromUsageMode(); }

// ---- text -------------------------------------------------------------------------------------

void Orva2ProgressBar::SetTextRenderingHint(TextRenderingHint value) { Store(TextRenderingHint_, value); }
void Orva2ProgressBar::SetTextOffset(Point value) { Store(TextOffset_, value); }
void Orva2ProgressBar::SetTextAlign(HorizontalAlignment value) { Store(TextAlign_, value); }
bool Orva2ProgressBar::GetShowPercentage() const { return TextMode_ == ProgressBarTextMode::Percentage; }
// Ignores its argument: what GetShowPercentage reports changes only through SetTextMode.
void Orva2ProgressBar::SetShowPercentage(bool) {}
void Orva2ProgressBar::SetTextMode(ProgressBarTextMode value) { Store(TextMode_, value); }
void Orva2ProgressBar::SetShowText(bool value) { Store(ShowText_, value); }

void Orva2ProgressBar::SetText(const std::string& value) {
    if (value == GetText()) return;
    Control::SetText(value);
    // The control's own text is on display only in Custom mode, so in the other modes a new text
    // needs no repaint.
    if (TextMode_ == ProgressBarTextMode::Custom) Invalidate();
}

// ---- value ------------------------------------------------------------------------------------

void Orva2ProgressBar::SetMaximum(int value) {
    // A false result means nothing to announce, so neither a repaint nor an event follows.
    // SetMinimum and SetValue work the same way.
    if (!Range_.SetMaximum(value)) return;
    System::EventArgs e;
    OnMaximumChanged(e);
}

void Orva2ProgressBar::SetMinimum(int value) {
    if (!Range_.SetMinimum(value)) return;
    System::EventArgs e;
    OnMinimumChanged(e);
}

void Orva2ProgressBar::SetValue(int value) {
    if (!Range_.SetValue(value)) return;
    System::EventArgs e;
    OnValueChanged(e);
}

// At Maximum nothing happens, whatever the step. Elsewhere the sum is made in 64 bits, so
// 2147483000 + 1000 saturates at 2147483647; it then takes the ordinary SetValue path, with its
// change test and event.
void Orva2ProgressBar::Increment(int step) {
    if (GetValue() == GetMaximum()) return;
    SetValue(Saturated(static_cast<std::int64_t>(GetValue()) + step));
}

void Orva2ProgressBar::Decrement(int step) {
    if (GetValue() == GetMinimum()) return;
    // Subtracting in 64 bits also covers the step -2147483648, which has no positive counterpart
    // in an int.
    SetValue(Saturated(static_cast<std::int64_t>(GetValue()) - step));
}

void Orva2ProgressBar::OnMaximumChanged(System::EventArgs& e) {
    // The repaint is requested before the handlers run, so it is not lost if one of them throws.
    // The other two change methods keep this order.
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

double Orva2ProgressBar::GetProgressTotalValue() const { return Range_.TotalValue(); }

double Orva2ProgressBar::GetProgressTotalPercent() const { return Range_.TotalPercent(); }

std::string Orva2ProgressBar::GetProgressPercentText() const { return Range_.PercentText(); }

// ---- progress look ------------------------------------------------------------------------------

void Orva2ProgressBar::SetBackwards(bool value) { Store(Backwards_, value); }

// The style is stored and repainted even when it is unchanged. On a disabled bar the timer and the
// block's position are left as they are. On an enabled one, Marquee starts the timer, and a
// repeated assignment keeps the block where it is.
void Orva2ProgressBar::SetStyle(ProgressBarStyle value) {
    Style_ = value;
    if (GetEnabled()) {
        // The block moves only at run time; in the designer it stays at the start.
        if (value == ProgressBarStyle::Marquee && !Helpers::DesignMode::FromSite(*this)) {
            // The marquee's timer is made when a marquee first starts: most
            // bars never move on their own. A disposed bar starts none.
            if (!TM_ && !IsDisposed()) {
                TM_ = std::make_unique<System::Windows::Forms::Timer>();
                TM_->SetInterval(MarqueeInterval);
                // The handler captures this, so the timer must not outlive the bar; TM_ owns it
                // and the destructor resets it first.
                TM_->Tick += [this] { OnMarqueeTick(); };
            }
            if (TM_) TM_->Start();
        } else {
            // Any other style, and a marquee in the designer, stops the timer and returns the
            // block to the start, so the next marquee begins there.
            if (TM_) TM_->Stop();
            marqueeLocation_ = 0;
        }
    }
    Invalidate();
}

void Orva2ProgressBar::SetProgressColor(Color value) { Store(ProgressColor_, value); }
void Orva2ProgressBar::SetProgressColor2(Color value) { Store(ProgressColor2_, value); }
void Orva2ProgressBar::SetProgressBrushMode(BrushMode value) { Store(ProgressBrushMode_, value); }
void Orva2ProgressBar::SetGradientMode(LinearGradientMode value) { Store(GradientMode_, value); }

// The length runs along the bar, so it is measured on the height of a vertical one. A marquee
// block does not depend on Value: a 300-pixel bar gives about 230.8.
float Orva2ProgressBar::ProgressLength() const {
    const float length = static_cast<float>(IsVertical() ? GetHeight() : GetWidth());
    if (Style_ == ProgressBarStyle::Marquee) return length / 1.3f;
    // An empty range has no fraction: the bar is full exactly when it shows
    // any progress (Value above 0), as its percentage says.
    return Range_.Scaled(length);
}

Rectangle Orva2ProgressBar::GetProgressRectangle() const {
    const int w = GetWidth(), h = GetHeight();
    // The cast drops the fraction, so a marquee block of 230.8 pixels is painted 230 long.
    const int n = static_cast<int>(ProgressLength());
    const int p = marqueeLocation_;
    const bool marquee = Style_ == ProgressBarStyle::Marquee;
    // For a 300 x 30 bar and a length of 75, forward gives 0, 0, 75, 30 and backward 225, 0, 75,
    // 30. A marquee 230 long at position 20 starts at X 20 forward and at 300 - 230 - 20 = 50
    // backward.
    if (!IsVertical()) {
        if (!marquee) return Backwards_ ? Rectangle(w - n, 0, n, h) : Rectangle(0, 0, n, h);
        return Backwards_ ? Rectangle(w - n - p, 0, n, h) : Rectangle(p, 0, n, h);
    }
    // A vertical bar grows from the bottom, and Y counts downwards: 30 x 300 with a length of 75
    // gives 0, 225, 30, 75 forward and 0, 0, 30, 75 backward.
    if (!marquee) return Backwards_ ? Rectangle(0, 0, w, n) : Rectangle(0, h - n, w, n);
    return Backwards_ ? Rectangle(0, p, w, n) : Rectangle(0, h - n - p, w, n);
}

// ---- painting -----------------------------------------------------------------------------------

ProgressBarLook Orva2ProgressBar::GatherLook() const {
    ProgressBarLook look;
    look.client = GetClientRectangle();
    look.radius = GetBorderRadius();
    look.edges = Shape_.Edges();
    look.fillColor = Shape_.GetFillColor();
    // A marquee shows its block at any Value; the other styles need a Value above 0. Without
    // progress, the rectangle and brush keep their initial state.
    look.showProgress = GetValue() > 0 || Style_ == ProgressBarStyle::Marquee;
    if (look.showProgress) {
        look.progress = GetProgressRectangle();
        // Only SolidTransition is given the percentage, cut to a whole number, so 49.9 is passed
        // as 49; the other modes get 0.
        look.brush = {ProgressBrushMode_, ProgressColor_, ProgressColor2_, GradientMode_,
                      ProgressBrushMode_ == BrushMode::SolidTransition ? static_cast<int>(GetProgressTotalPercent())
                                                                       : 0};
    }
    look.borderColor = Shape_.GetBorderColor();
    look.borderThickness = Shape_.GetBorderThickness();
    look.borderStyle = Shape_.GetBorderStyle();
    // Without ShowText the text fields are left as constructed, which saves formatting a text
    // nobody sees.
    if (ShowText_) {
        look.text = Range_.Text(TextMode_, GetText());
        look.font = GetFont();
        look.foreColor = GetForeColor();
        // A new bar paints with SystemDefault.
        look.textRenderingHint =
            Helpers::PaintedTextRenderingHint(TextRenderingHint_, TextRenderingHint::SystemDefault);
        // The layout area is as large as the bar and is only moved by the offset, so an offset can
        // push the text past an edge.
        look.textLayout = RectangleF(static_cast<float>(TextOffset_.X), static_cast<float>(TextOffset_.Y),
                                     static_cast<float>(GetWidth()), static_cast<float>(GetHeight()));
        // Left is the start of the bar, Right its end (top and bottom when vertical).
        const HorizontalAlignment align = Helpers::PaintedAlignment(TextAlign_, HorizontalAlignment::Center);
        // The shift keeps the text 10 pixels from the end it is aligned to. On a 300-pixel bar
        // with no offset, Right moves the area to -10..290, so the text ends at 290.
        const float shift = align == HorizontalAlignment::Left    ? 10.0f
                            : align == HorizontalAlignment::Right ? -10.0f
                                                                  : 0.0f;
        const StringAlignment along = GraphicsHelper::HorToStringAlign(align);
        // On a vertical bar the alignment acts along the height, so it goes to the line alignment
        // and the shift to Y, while the text is centred across the width.
        if (IsVertical()) {
            look.textLayout.Y += shift;
            look.textAlignment = StringAlignment::Center;
            look.textLineAlignment = along;
        } else {
            look.textLayout.X += shift;
            look.textAlignment = along;
            look.textLineAlignment = StringAlignment::Center;
        }
    }
    return look;
}

void Orva2ProgressBar::BasePaint(Graphics& g) { PaintProgressBar(g, GatherLook()); }

void Orva2ProgressBar::OnPaint(System::Windows::Forms::PaintEventArgs& e) {
    if (GetEnabled()) {
        BasePaint(e.GetGraphics());
    } else {
        // The disabled face is drawn through the Graphics handed to the callback, which need not
        // be the paint event's own, so the callback must draw on its parameter g.
        Helpers::PaintDisabledFace(e.GetGraphics(), [this](Graphics& g) { BasePaint(g); });
    }
    // Comes after either route so that Paint handlers draw over the finished bar.
    Control::OnPaint(e);
}

void Orva2ProgressBar::OnPaintBackground(System::Windows::Forms::PaintEventArgs& e) {
    // The platform's background goes first, since it would otherwise cover what the shape part
    // paints.
    Control::OnPaintBackground(e);
    Shape_.PaintBackground(e);
}

void Orva2ProgressBar::OnHandleCreated(System::EventArgs& e) { Control::OnHandleCreated(e); }

void Orva2ProgressBar::OnResize(System::EventArgs& e) {
    Invalidate();
    Control::OnResize(e);
}

// Moves the block one step per tick. On a 300-pixel bar with a 230-pixel block, a position of 300
// or more jumps to -230 and is then advanced in the same tick, so the block slides in from
// outside.
void Orva2ProgressBar::OnMarqueeTick() {
    const int length = IsVertical() ? GetHeight() : GetWidth();
    // Once the block has left at the far end it starts again just outside
    // the start edge.
    if (marqueeLocation_ >= length) marqueeLocation_ = -static_cast<int>(ProgressLength());
    // After the jump above, this test fails only for a bar of length 0, where the position then
    // stays at 0.
    if (marqueeLocation_ < length) marqueeLocation_ += MarqueeStep;
    // A hidden or unparented bar keeps its block moving but paints nothing.
    if (Helpers::Repaint::WouldShow(*this)) Invalidate();
}

// ---- pointer state ---------------------------------------------------------------------------------

void Orva2ProgressBar::OnMouseEnter(System::EventArgs& e) {
    // The state is updated before the base call, so event handlers already see it. No repaint is
    // requested here, because GatherLook reads neither field.
    MouseState_ = MouseState::HOVER;
    IsHover_ = true;
    Control::OnMouseEnter(e);
}

void Orva2ProgressBar::OnMouseLeave(System::EventArgs& e) {
    MouseState_ = MouseState::OUT;
    IsHover_ = false;
    Control::OnMouseLeave(e);
}

// Losing the focus counts as leaving, even if the pointer is still over the bar; a button released
// afterwards then gives OUT.
void Orva2ProgressBar::OnLostFocus(System::EventArgs& e) {
    MouseState_ = MouseState::OUT;
    IsHover_ = false;
    Control::OnLostFocus(e);
}

void Orva2ProgressBar::OnMouseDown(System::Windows::Forms::MouseEventArgs& e) {
    // A press implies that the pointer is over the bar, so this holds even if no enter event came
    // first.
    IsHover_ = true;
    MouseState_ = MouseState::DOWN;
    Control::OnMouseDown(e);
}

void Orva2ProgressBar::OnMouseUp(System::Windows::Forms::MouseEventArgs& e) {
    // IsHover_ tells whether the pointer left or the focus was lost during the press: if so the
    // state becomes OUT, otherwise HOVER.
    MouseState_ = IsHover_ ? MouseState::HOVER : MouseState::OUT;
    Control::OnMouseUp(e);
}

}  // namespace Orva::Qiv::WinForms
