/*
 * Draws progress as an arc over a ring, with an optional image and text in the middle, and can
 * keep the arc turning. Range_ holds the limits and the value, while Angle_, where the arc starts,
 * is moved by a timer. Appearance setters compare, store and repaint; the value setters let Range_
 * decide and then raise an event. Painting has two steps: GatherLook copies the current state into
 * a Look, and PaintCircleProgress draws from that alone. OnResize keeps the control square, so
 * that the ring is a circle.
 */
#include "controls/containers/Orva2CircleProgressBar.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/Enums/EnumNames.h"
#include "foundation/Helpers/ControlProperty.h"
#include "foundation/Helpers/DesignMode.h"
#include "foundation/Helpers/DroppedException.h"
#include "foundation/Helpers/PaintedEnum.h"
#include "foundation/Helpers/Repaint.h"
#include "foundation/Suite/ShadowDecoration.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/StringFormat.h"
#include "platform/forms/PaintEventArgs.h"
#include "platform/forms/Timer.h"

namespace Orva::Qiv::WinForms {

using Enums::BrushMode;
using Enums::ProgressBarTextMode;
using System::Drawing::Color;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::RectangleF;
using System::Drawing::Size;
using System::Drawing::Drawing2D::LineCap;
using System::Drawing::Drawing2D::LinearGradientMode;
using System::Drawing::Text::TextRenderingHint;
using System::Windows::Forms::ControlStyles;

namespace {

// Milliseconds between two ticks, so nominally 50 steps a second.
constexpr int kTickInterval = 20;

// a - b, throwing the platform's overflow error outside the int range.
int CheckedDifference(int a, int b) { return ProgressRange::CheckedSum(a, -static_cast<long long>(b)); }

// One box coordinate: half the control's side less half the box's side plus
// half the pen (halves of ints in double, narrowed to single).
float BoxStart(int side, int boxSide, int thickness) {
    // Centres the box, then moves it in by half the pen, because a pen paints to both sides of its
    // line. A side of 130, a box of 130 and a pen of 23 give 65 - 65 + 11.5 = 11.5, so the
    // stroke's outer edge falls at 0.
    return static_cast<float>(side / 2.0) - static_cast<float>(boxSide) / 2.0f + static_cast<float>(thickness / 2.0);
}

// Clamps to the int range instead of wrapping: 3,000,000,000 becomes 2,147,483,647.
int Saturated(long long v) {
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

ORVA_REGISTER_TYPE(Orva2CircleProgressBar) {
    Enums::RegisterEnumNames();
    t.Description("Advanced progress bar control.")
        .ToolboxItem(true)
        .ToolboxBitmap("System.Windows.Forms.ProgressBar")
        .DefaultEvent("ValueChanged");
    namespace SP = ShapeProperties;
    using P = Orva2CircleProgressBar;
    const System::Type& color = System::TypeOf<Color>();
    RoundedShape::Describe(
        t, SP::UseTransparentBackground{}, SP::IsDesignMode{},
        [](auto& b) {
            b.Property("Animated", &P::GetAnimated, &P::SetAnimated)
                .Description("If true, the control will be animated.")
                .DefaultValue(false);
            b.Property("AnimationSpeed", &P::GetAnimationSpeed, &P::SetAnimationSpeed)
                .Description("The speed of the control's animation.")
                .DefaultValue(0.6f);
        },
        SP::ShadowDecoration{},
        [&](auto& b) {
            b.Property("TextRenderingHint", &P::GetTextRenderingHint, &P::SetTextRenderingHint)
                .Description("This property allows you to change how text is printed onto the control.")
                .DefaultValue(TextRenderingHint::ClearTypeGridFit);
            b.Property("Image", &P::GetImage, &P::SetImage)
                .Description("The control's image.")
                .DefaultValue(std::shared_ptr<System::Drawing::Image>());
            b.Property("ImageSize", &P::GetImageSize, &P::SetImageSize)
                .Description("The size of the control's image.")
                .DefaultValue(System::TypeOf<Size>(), "42, 42");
            b.Property("ImageOffset", &P::GetImageOffset, &P::SetImageOffset)
                .Description("Setting the position of the control's image.")
                .DefaultValue(System::TypeOf<Point>(), "0, 0");
            // Kept out of both the property grid and the designer's generated code, but still
            // reachable by name in the type table.
            b.Property("ShowPercentage", &P::GetShowPercentage, &P::SetShowPercentage)
                .Description("If true, the control's percentile value will be shown.")
                .DefaultValue(false)
                .Browsable(false)
                .DesignerSerializationVisibility(System::ComponentModel::DesignerSerializationVisibility::Hidden);
            b.Property("FillOffset", &P::GetFillOffset, &P::SetFillOffset)
                .Description("Setting the position on the control that will be filled.")
                .DefaultValue(0);
            b.Property("EnsureVisible", &P::GetEnsureVisible, &P::SetEnsureVisible)
                .Description("The property to guarantee the control's visibility.")
                .DefaultValue(false);
            b.Property("Backwards", &P::GetBackwards, &P::SetBackwards)
                .Description("If true, the control will progress in a backward direction.")
                .DefaultValue(false);
            b.Property("FillThickness", &P::GetFillThickness, &P::SetFillThickness)
                .Description("The thickness of the control's progress.")
                .DefaultValue(23);
            b.Property("ProgressOffset", &P::GetProgressOffset, &P::SetProgressOffset)
                .Description("The position of the control's progress.")
                .DefaultValue(0);
            b.Property("ProgressThickness", &P::GetProgressThickness, &P::SetProgressThickness)
                .Description("The thickness of the control's progress.")
                .DefaultValue(23);
            b.Property("ProgressColor", &P::GetProgressColor, &P::SetProgressColor)
                .Description("The progress bar color.")
                .DefaultValue(color, "139, 201, 77");
            b.Property("ProgressColor2", &P::GetProgressColor2, &P::SetProgressColor2)
                .Description("The progress bar second color in a gradient mode.")
                .DefaultValue(color, "139, 201, 77");
            b.Property("ProgressBrushMode", &P::GetProgressBrushMode, &P::SetProgressBrushMode)
                .Description("The progress bar brush mode.")
                .DefaultValue(BrushMode::Gradient);
            b.Property("GradientMode", &P::GetGradientMode, &P::SetGradientMode)
                .Description("The gradient mode to be applied.")
                .DefaultValue(LinearGradientMode::Horizontal);
        },
        // The opaque designer default makes the designer write the
        // translucent colour of a new control.
        SP::FillColor{"213, 218, 223"},
        [&](auto& b) {
            b.Property("InnerColor", &P::GetInnerColor, &P::SetInnerColor)
                .Description("The inner BackColor of the control.")
                .DefaultValue(color, "");
            b.Property("Maximum", &P::GetMaximum, &P::SetMaximum)
                .Description("Gets or sets the maximum value of the range of the control.")
                .DefaultValue(100);
            b.Property("Minimum", &P::GetMinimum, &P::SetMinimum)
                .Description("Gets or sets the minimum value of the range of the control.")
                .DefaultValue(0);
            b.Property("Value", &P::GetValue, &P::SetValue)
                .Description("Gets or sets the current position of the progress bar.")
                .DefaultValue(0);
            // Registered without a setter, as are the two totals that follow: all three are
            // computed from the range and cannot be assigned.
            b.Property("ProgressPercentText", &P::GetProgressPercentText)
                .Description("Ther progress percentage text.")
                .Browsable(false);
            b.Property("ProgressTotalPercent", &P::GetProgressTotalPercent)
                .Description("The progress value represented as percentage.")
                .Browsable(false);
            b.Property("ProgressTotalValue", &P::GetProgressTotalValue).Description("The progress value.").Browsable(false);
            b.Property("ProgressStartCap", &P::GetProgressStartCap, &P::SetProgressStartCap)
                .Description("The design type of progress start.")
                .DefaultValue(LineCap::Flat);
            b.Property("ProgressEndCap", &P::GetProgressEndCap, &P::SetProgressEndCap)
                .Description("The design type of progress end.")
                .DefaultValue(LineCap::Flat);
            b.Property("TextMode", &P::GetTextMode, &P::SetTextMode)
                .Description(
                    "Allows you to change the text mode to Percentage, Value and Custom when ShowText = true.")
                .DefaultValue(ProgressBarTextMode::Percentage);
            b.Property("ShowText", &P::GetShowText, &P::SetShowText)
                .Description("Allows you to show or hide text.")
                .DefaultValue(false);
            b.Property("Text", &P::GetText, &P::SetText);
        });
}

// Both progress colours start as the same green, so a gradient between them looks like a solid
// colour until one is changed.
Orva2CircleProgressBar::Orva2CircleProgressBar()
    : Shape_(*this, this), ProgressColor_(Suite::SuitePalette::Green()), ProgressColor2_(Suite::SuitePalette::Green()) {
    // An alpha of 200 out of 255 leaves the ring about 78% opaque, so the background shows through
    // it a little.
    Shape_.SetFillColor(Color::FromArgb(200, 213, 218, 223));
    SetStyle(ControlStyles::UserPaint | ControlStyles::SupportsTransparentBackColor, true);
    TM_ = std::make_unique<System::Windows::Forms::Timer>();
    TM_->SetInterval(kTickInterval);
    // The handler captures this, so the timer must not outlive the control; Dispose shuts it down.
    // It is set up here but not started, which is left to SetAnimated.
    TM_->Tick += [this] { OnTick(); };
    SetSize(Size(130, 130));
    SetFont(System::Drawing::Font("Segoe UI", 12.0f));
    SetForeColor(Color::White);
    if (auto shadow = GetShadowDecoration()) shadow->SetMode(Enums::ShadowMode::Circle);
    SetDoubleBuffered(true);
}

Orva2CircleProgressBar::~Orva2CircleProgressBar() = default;

void Orva2CircleProgressBar::Dispose(bool disposing) {
    // The timer goes before the base class is torn down, so that no tick asks a disposed control
    // to refresh. TM_ itself stays non-null, which is why SetAnimated also checks GetIsDisposed.
    if (disposing && TM_) TM_->Dispose();  // a disposed timer never starts again
    ContainerControl::Dispose(disposing);
}

// Forwards to the library's compare, store and repaint helper. Its result is dropped, as the
// setters below have nothing further to do after a change.
template <class T>
void Orva2CircleProgressBar::Store(T& field, const T& value) {
    Helpers::ControlProperty::Store(*this, field, value);
}

bool Orva2CircleProgressBar::IsDesignMode() const { return Helpers::DesignMode::FromUsageMode(); }

// There is no separate flag: the property is the timer's own enabled state, so the two cannot
// disagree.
bool Orva2CircleProgressBar::GetAnimated() const { return TM_ && TM_->GetEnabled(); }

void Orva2CircleProgressBar::SetAnimated(bool value) {
    // After disposal the assignment is ignored without an error.
    if (!TM_ || GetIsDisposed()) return;
    TM_->SetEnabled(value);
}

void Orva2CircleProgressBar::SetTextRenderingHint(TextRenderingHint value) { Store(TextRenderingHint_, value); }
void Orva2CircleProgressBar::SetImage(std::shared_ptr<System::Drawing::Image> value) { Store(Image_, value); }
void Orva2CircleProgressBar::SetImageSize(Size value) { Store(ImageSize_, value); }
void Orva2CircleProgressBar::SetImageOffset(Point value) { Store(ImageOffset_, value); }
// The offset is taken off the whole box, which stays centred, so an offset of 10 moves the ring in
// by 5 pixels on each side. ProgressOffset does the same for the arc.
void Orva2CircleProgressBar::SetFillOffset(int value) { Store(FillOffset_, value); }
void Orva2CircleProgressBar::SetEnsureVisible(bool value) { Store(EnsureVisible_, value); }
// Affects both the direction of the sweep in GatherLook and the direction of the turning in
// OnTick.
void Orva2CircleProgressBar::SetBackwards(bool value) { Store(Backwards_, value); }
void Orva2CircleProgressBar::SetFillThickness(int value) { Store(FillThickness_, value); }
void Orva2CircleProgressBar::SetProgressOffset(int value) { Store(ProgressOffset_, value); }
void Orva2CircleProgressBar::SetProgressThickness(int value) { Store(ProgressThickness_, value); }
void Orva2CircleProgressBar::SetProgressColor(Color value) { Store(ProgressColor_, value); }
void Orva2CircleProgressBar::SetProgressColor2(Color value) { Store(ProgressColor2_, value); }
void Orva2CircleProgressBar::SetProgressBrushMode(BrushMode value) { Store(ProgressBrushMode_, value); }
void Orva2CircleProgressBar::SetGradientMode(LinearGradientMode value) { Store(GradientMode_, value); }
void Orva2CircleProgressBar::SetInnerColor(Color value) { Store(InnerColor_, value); }
void Orva2CircleProgressBar::SetProgressStartCap(LineCap value) { Store(ProgressStartCap_, value); }
void Orva2CircleProgressBar::SetProgressEndCap(LineCap value) { Store(ProgressEndCap_, value); }
void Orva2CircleProgressBar::SetTextMode(ProgressBarTextMode value) { Store(TextMode_, value); }
void Orva2CircleProgressBar::SetShowText(bool value) { Store(ShowText_, value); }

void Orva2CircleProgressBar::SetText(const std::string& value) {
    if (value == GetText()) return;
    ContainerControl::SetText(value);
    // Custom is the one mode in which this setter asks for a repaint. Switching to Custom later
    // repaints through SetTextMode, so a text set earlier still appears.
    if (TextMode_ == ProgressBarTextMode::Custom) Invalidate();
}

// ---- value ------------------------------------------------------------------------------------

void Orva2CircleProgressBar::SetMaximum(int value) {
    // A false result from Range_ ends the call with neither a repaint nor an event; SetMinimum and
    // SetValue work the same way.
    if (!Range_.SetMaximum(value)) return;
    System::EventArgs e;
    OnMaximumChanged(e);
}

void Orva2CircleProgressBar::SetMinimum(int value) {
    if (!Range_.SetMinimum(value)) return;
    System::EventArgs e;
    OnMinimumChanged(e);
}

void Orva2CircleProgressBar::SetValue(int value) {
    if (!Range_.SetValue(value)) return;
    System::EventArgs e;
    OnValueChanged(e);
}

void Orva2CircleProgressBar::Reset() {
    // Going through SetValue means that ValueChanged handlers may run here, while the angle is
    // still the old one.
    SetValue(GetMinimum());
    Angle_ = StartAngle;
    // Paints at once, and also when the value was already at the minimum, since the angle may have
    // moved.
    Refresh();
}

void Orva2CircleProgressBar::Increment(int step) {
    // At the maximum the call ends before the addition, so nothing is raised or repainted.
    if (GetValue() == GetMaximum()) return;
    // CheckedSum throws when the sum leaves the int range, and the value is then untouched. A sum
    // that fits is passed to SetValue, where Range_ judges it against the limits.
    SetValue(ProgressRange::CheckedSum(GetValue(), step));
}

void Orva2CircleProgressBar::Decrement(int step) {
    if (GetValue() == GetMinimum()) return;
    // The step is widened before it is negated, because the negative of the smallest int does not
    // fit in an int.
    SetValue(ProgressRange::CheckedSum(GetValue(), -static_cast<long long>(step)));
}

void Orva2CircleProgressBar::OnMaximumChanged(System::EventArgs& e) {
    // Invalidate just marks the control, so the repaint stays requested even if a handler throws,
    // and it normally happens after the handlers have returned. The other two change methods keep
    // the same order.
    Invalidate();
    RaiseEvent(MaximumChanged, e);
}

void Orva2CircleProgressBar::OnMinimumChanged(System::EventArgs& e) {
    Invalidate();
    RaiseEvent(MinimumChanged, e);
}

void Orva2CircleProgressBar::OnValueChanged(System::EventArgs& e) {
    Invalidate();
    RaiseEvent(ValueChanged, e);
}

// ---- geometry ---------------------------------------------------------------------------------

int Orva2CircleProgressBar::BaseWidth() const { return CheckedDifference(GetWidth(), FillOffset_); }
// A height of 130 with an offset of 10 gives 120, and a negative offset gives a box larger than
// the control. A difference outside the int range throws; during painting OnPaint catches it.
int Orva2CircleProgressBar::BaseHeight() const { return CheckedDifference(GetHeight(), FillOffset_); }
// The arc has its own offset, so its radius can differ from the ring's.
int Orva2CircleProgressBar::ProgressWidth() const { return CheckedDifference(GetWidth(), ProgressOffset_); }
int Orva2CircleProgressBar::ProgressHeight() const { return CheckedDifference(GetHeight(), ProgressOffset_); }

// In these four methods t is the thickness of the pen that will draw along the box, so ring and
// arc must each pass their own.
float Orva2CircleProgressBar::BaseX(int t) const { return BoxStart(GetWidth(), BaseWidth(), t); }
float Orva2CircleProgressBar::BaseY(int t) const { return BoxStart(GetHeight(), BaseHeight(), t); }
float Orva2CircleProgressBar::ProgressX(int t) const { return BoxStart(GetWidth(), ProgressWidth(), t); }
float Orva2CircleProgressBar::ProgressY(int t) const { return BoxStart(GetHeight(), ProgressHeight(), t); }

// ---- painting ---------------------------------------------------------------------------------

Orva2CircleProgressBar::Look Orva2CircleProgressBar::GatherLook() const {
    Look look;
    look.client = GetClientRectangle();
    const int ft = FillThickness_, pt = ProgressThickness_;
    // Box sizes: the offset side less the pen and 2 pixels, in single precision.
    look.ringBox = RectangleF(BaseX(ft), BaseY(ft), static_cast<float>(BaseWidth()) - ft - 2,
                              static_cast<float>(BaseHeight()) - ft - 2);
    // At offset 0 the outer edges of ring and arc line up whatever their thickness. To run a
    // thinner arc along the middle of the ring, set ProgressOffset to the difference: with a side
    // of 130 and a ring of 23, an arc of 11 and an offset of 12 give a start of 65 - 59 + 5.5 =
    // 11.5 and a size of 118 - 11 - 2 = 105, exactly the ring's box.
    look.arcBox = RectangleF(ProgressX(pt), ProgressY(pt), static_cast<float>(ProgressWidth()) - pt - 2,
                             static_cast<float>(ProgressHeight()) - pt - 2);
    look.fillThickness = ft;
    look.progressThickness = pt;
    look.fillColor = Shape_.GetFillColor();
    look.innerColor = InnerColor_;
    look.startCap = ProgressStartCap_;
    look.endCap = ProgressEndCap_;
    // The test is against 0, not Minimum. At 0 or below no arc is drawn, even with EnsureVisible,
    // and the angle, sweep and brush are left as the Look was created.
    look.showArc = GetValue() > 0;
    if (look.showArc) {
        const float f = Range_.Fraction();
        // EnsureVisible maps the fraction to 30..330 degrees instead of 0..360, so a small value
        // still shows and a full one leaves a gap by which the turning can be seen. A fraction of
        // 0.25 gives 105 degrees with it and 90 without.
        float sweep = EnsureVisible_ ? 30.0f + 300.0f * f : 360.0f * f;
        // A positive sweep runs clockwise, so the negative one draws the same length the other way
        // from the same start.
        if (Backwards_) sweep = -sweep;
        look.angle = Angle_;
        look.sweep = sweep;
        // The percentage is passed for SolidTransition alone, cut to a whole number; the other
        // modes get 0.
        look.brush = {ProgressBrushMode_, ProgressColor_, ProgressColor2_, GradientMode_,
                      ProgressBrushMode_ == BrushMode::SolidTransition ? static_cast<int>(GetProgressTotalPercent()) : 0};
    }
    if (Image_) {
        // Centred (integer halves), then moved by the offset; in 64 bits so
        // that no size or offset can overflow.
        const long long x = GetWidth() / 2 - ImageSize_.Width / 2 + static_cast<long long>(ImageOffset_.X);
        // With a control of 130 and an image of 42 this is 65 - 21 = 44, and an offset of 5 makes
        // it 49.
        const long long y = GetHeight() / 2 - ImageSize_.Height / 2 + static_cast<long long>(ImageOffset_.Y);
        look.image = Image_;
        // The position is clamped but the size is passed on as set.
        look.imageBounds = Rectangle(Saturated(x), Saturated(y), ImageSize_.Width, ImageSize_.Height);
    }
    if (ShowText_) {
        look.text = Range_.Text(TextMode_, GetText());
        // The font doubles as the signal to draw text: PaintCircleProgress tests it, so it must
        // stay unset when ShowText is off.
        look.font = GetFont();
        look.foreColor = GetForeColor();
        look.textRenderingHint =
            Helpers::PaintedTextRenderingHint(TextRenderingHint_, TextRenderingHint::ClearTypeGridFit);
    }
    return look;
}

// The drawing order is the stacking order: inner disc, ring, arc, image, text. Moving a step
// changes what covers what.
void PaintCircleProgress(System::Drawing::Graphics& g, const Orva2CircleProgressBar::Look& look) {
    g.SetSmoothingMode(System::Drawing::Drawing2D::SmoothingMode::HighQuality);
    // The inner disc reaches the middle of the ring, which covers its edge.
    System::Drawing::SolidBrush inner(look.innerColor);
    g.FillEllipse(inner, look.ringBox);
    System::Drawing::SolidBrush ringBrush(look.fillColor);
    System::Drawing::Pen ring(ringBrush, static_cast<float>(look.fillThickness));
    ring.SetStartCap(look.startCap);
    ring.SetEndCap(look.endCap);
    // Angles count clockwise from three o'clock, so -90 is twelve o'clock. The ring is a full turn
    // and does not follow Angle_.
    g.DrawArc(ring, look.ringBox, -90.0f, 360.0f);
    if (look.showArc) {
        // The brush spans the whole client area rather than the arc's box, so a gradient keeps its
        // place while the arc turns through it. It is declared before the pen and so outlives it.
        std::unique_ptr<System::Drawing::Brush> brush = look.brush.Create(look.client);
        System::Drawing::Pen arc(*brush, static_cast<float>(look.progressThickness));
        arc.SetStartCap(look.startCap);
        arc.SetEndCap(look.endCap);
        g.DrawArc(arc, look.arcBox, look.angle, look.sweep);
    }
    if (look.image) g.DrawImage(*look.image, look.imageBounds);
    if (look.font) {
        g.SetTextRenderingHint(look.textRenderingHint);
        System::Drawing::StringFormat format;
        format.SetAlignment(System::Drawing::StringAlignment::Center);
        format.SetLineAlignment(System::Drawing::StringAlignment::Center);
        // LineLimit lays out whole lines only, so a line that does not fit the height is left out
        // instead of being cut through.
        format.SetFormatFlags(System::Drawing::StringFormatFlags::LineLimit);
        System::Drawing::SolidBrush ink(look.foreColor);
        // The text is centred in the full client area, as the image is at offset 0, so the two
        // overlap unless ImageOffset moves the image away.
        g.DrawString(look.text, *look.font, ink, RectangleF(look.client), &format);
    }
}

void Orva2CircleProgressBar::OnPaint(System::Windows::Forms::PaintEventArgs& e) {
    // A failing paint (a ring box of negative size, an offset that
    // overflows) ends here; what was drawn stays. The Paint event is not
    // raised for this control.
    try {
        // GatherLook is called inside the try because its box sizes can throw; in that case none
        // of the ring has been drawn yet.
        PaintCircleProgress(e.GetGraphics(), GatherLook());
    } catch (...) {
        // The exception is reported and goes no further, so a bad setting does not break the
        // message loop.
        Helpers::DroppedException::Report("Orva2CircleProgressBar::OnPaint");
    }
}

void Orva2CircleProgressBar::OnPaintBackground(System::Windows::Forms::PaintEventArgs& e) {
    ContainerControl::OnPaintBackground(e);
    // Runs after the base class has painted, so that whatever the shape adds lies on top of the
    // plain background.
    Shape_.PaintBackground(e);
}

void Orva2CircleProgressBar::OnHandleCreated(System::EventArgs& e) { ContainerControl::OnHandleCreated(e); }

void Orva2CircleProgressBar::OnResize(System::EventArgs& e) {
    // The height wins: 200 x 130 becomes 130 x 130. Setting the width can bring a nested resize,
    // which ends there because width and height are then equal. The base call comes last, so
    // Resize handlers see the square size.
    SetWidth(GetHeight());
    ContainerControl::OnResize(e);
}

void Orva2CircleProgressBar::OnTick() {
    // Animated can be switched on in the designer, but the arc stands still there.
    if (IsDesignMode()) return;
    // The angle wraps at 360 degrees: unwrapped, a long run would grow it
    // until a single-precision step no longer changes it.
    const float step = 6.0f * AnimationSpeed_;
    // At a speed of 0.6 a step is 3.6 degrees, so a full turn takes 100 ticks, nominally two
    // seconds.
    Angle_ = std::fmod(Backwards_ ? Angle_ - step : Angle_ + step, 360.0f);
    // The remainder keeps the sign of the angle, so turning backwards can go below zero: 2 - 3.6 =
    // -1.6 becomes 358.4.
    if (Angle_ < 0) Angle_ += 360.0f;
    // An infinite or NaN speed makes the angle NaN, which passes the test above because
    // comparisons with NaN are false. Without this reset later ticks could not recover, as NaN
    // plus a step is still NaN.
    if (!std::isfinite(Angle_)) Angle_ = StartAngle;
    // A hidden or unparented ring keeps turning but paints nothing.
    if (Helpers::Repaint::WouldShow(*this)) Refresh();
}

}  // namespace Orva::Qiv::WinForms
