#include "controls/containers/Orva2ProgressIndicator.h"

#include <algorithm>
#include <cstdint>

#include "foundation/Enums/EnumNames.h"
#include "foundation/Helpers/ControlProperty.h"
#include "foundation/Helpers/DesignMode.h"
#include "foundation/Helpers/Repaint.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/componentmodel/Container.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/forms/PaintEventArgs.h"
#include "platform/forms/Timer.h"
#include "platform/system/Exception.h"

namespace Orva::Qiv::WinForms {

using Enums::ProgressIndicatorStyle;
using System::Drawing::Color;
using System::Windows::Forms::ControlStyles;
namespace CM = System::ComponentModel;

namespace {

constexpr int kMinInterval = 10;
constexpr int kMaxInterval = 400;

}  // namespace

ORVA_REGISTER_TYPE(Orva2ProgressIndicator) {
    Enums::RegisterEnumNames();
    t.Description("An Advanced Radial Progress Control.")
        .ToolboxItem(true)
        .ToolboxBitmap("System.Windows.Forms.ProgressBar")
        .Designer("Orva.Qiv.Designer.ProgressIndicatorDesigner");

    using P = Orva2ProgressIndicator;
    namespace SP = ShapeProperties;
    RoundedShape::Describe(
        t, SP::ShadowDecoration{}, SP::IsDesignMode{},
        [](auto& b) {
            b.Property("Font", [](P& c) { return c.GetFont(); }, [](P& c, System::Drawing::Font v) { c.SetFont(v); })
                .Description("The font used to display text in the control.")
                .Browsable(false);
            b.Property("Text", [](P& c) { return c.GetText(); }, [](P& c, std::string v) { c.SetText(v); })
                .Description("The control's text.")
                .Browsable(false);
            b.Property("ForeColor", [](P& c) { return c.GetForeColor(); }, [](P& c, Color v) { c.SetForeColor(v); })
                .Description("The foreground color of this control, which is used to display text.")
                .Browsable(false);
            b.Property("Style", [](P& c) { return c.GetStyle(); },
                       [](P& c, ProgressIndicatorStyle v) { c.SetStyle(v); })
                .Description("The progress style of the ProressIndicator control.")
                .Browsable(false)
                .DefaultValue(ProgressIndicatorStyle::Default);
        },
        SP::UseTransparentBackground{});
    t.Property("ProgressColor", &P::GetProgressColor, &P::SetProgressColor)
        .Category("Appearance")
        .Description("Gets or sets the base color for the circles.")
        .DefaultValue(System::TypeOf<Color>(), "94, 148, 255");
    t.Property("AutoStart", &P::GetAutoStart, &P::SetAutoStart)
        .Category("Behavior")
        .Description("Gets or sets a value indicating if the animation should start automatically.")
        .DefaultValue(false);
    t.Property("CircleSize", &P::GetCircleSize, &P::SetCircleSize)
        .Category("Appearance")
        .Description("Gets or sets the scale for the circles.")
        .DefaultValue(0.9f);
    t.Property("AnimationSpeed", &P::GetAnimationSpeed, &P::SetAnimationSpeed)
        .Category("Behavior")
        .Description("Gets or sets the animation speed.")
        .DefaultValue(75);
    t.Property("NumberOfCircles", &P::GetNumberOfCircles, &P::SetNumberOfCircles)
        .Category("Behavior")
        .Description("Gets or sets the number of circles used in the animation.")
        .DefaultValue(8);
}

Orva2ProgressIndicator::Orva2ProgressIndicator() : Shape_(*this, this), ProgressColor_(Suite::SuitePalette::Accent()) {
    SetStyle(ControlStyles::UserPaint | ControlStyles::ResizeRedraw | ControlStyles::Selectable |
                 ControlStyles::UserMouse | ControlStyles::SupportsTransparentBackColor |
                 ControlStyles::AllPaintingInWmPaint | ControlStyles::OptimizedDoubleBuffer,
             true);
    SetDoubleBuffered(true);
    components_ = std::make_unique<CM::Container>();
    timerAnimation_ = std::make_unique<System::Windows::Forms::Timer>(*components_);
    timerAnimation_->Tick += [this] { OnAnimationTick(); };
    SetSize(System::Drawing::Size(90, 90));
    if (AutoStart_) timerAnimation_->Start();
}

Orva2ProgressIndicator::~Orva2ProgressIndicator() {
    // The timer goes first, so no tick reaches a control being destroyed.
    timerAnimation_.reset();
    components_.reset();
}

void Orva2ProgressIndicator::Dispose(bool disposing) {
    // The container disposes the timer: it never ticks or starts again.
    if (disposing && components_) components_->Dispose();
    Control::Dispose(disposing);
}

bool Orva2ProgressIndicator::IsDesignMode() const { return Helpers::DesignMode::FromUsageMode(); }

// ---- properties -------------------------------------------------------------------------------

void Orva2ProgressIndicator::SetStyle(ProgressIndicatorStyle value) {
    Helpers::ControlProperty::Store(*this, Style_, value);
}

void Orva2ProgressIndicator::SetProgressColor(Color value) {
    Helpers::ControlProperty::Store(*this, ProgressColor_, value);
}

void Orva2ProgressIndicator::SetAutoStart(bool value) {
    if (value == AutoStart_) return;
    AutoStart_ = value;
    if (value && !IsDesignMode())
        Start();
    else
        Stop();
}

void Orva2ProgressIndicator::SetCircleSize(float value) {
    float size = value;
    if (value <= 0.0f)
        size = 0.1f;
    else if (Style_ == ProgressIndicatorStyle::Default && value > 1.0f)
        size = 1.0f;
    Helpers::ControlProperty::Store(*this, CircleSize_, size);
}

int Orva2ProgressIndicator::GetAnimationSpeed() const { return (kMaxInterval - Interval_) / 4; }

void Orva2ProgressIndicator::SetAnimationSpeed(int value) {
    // In 64 bits: 4 * value overflows an int for speeds beyond +-536,870,911.
    const std::int64_t interval = static_cast<std::int64_t>(kMaxInterval) - 4 * static_cast<std::int64_t>(value);
    Interval_ = static_cast<int>(std::clamp<std::int64_t>(interval, kMinInterval, kMaxInterval));
    timerAnimation_->SetInterval(Interval_);
}

void Orva2ProgressIndicator::SetNumberOfCircles(int value) {
    if (value <= 0) throw System::ArgumentOutOfRangeException("value", "Number of circles must be a positive integer.");
    if (value == NumberOfCircles_) return;
    NumberOfCircles_ = value;
    NumberOfVisibleCircles_ = value;
    Invalidate();
}

// ---- running ------------------------------------------------------------------------------------

void Orva2ProgressIndicator::Start() {
    timerAnimation_->SetInterval(Interval_);
    Stopped_ = false;
    timerAnimation_->Start();
}

void Orva2ProgressIndicator::Stop() {
    timerAnimation_->Stop();
    Value_ = 1;
    Stopped_ = true;
    Invalidate();
}

void Orva2ProgressIndicator::IncreaseValue() { Value_ = Value_ + 1 > NumberOfCircles_ ? 1 : Value_ + 1; }

void Orva2ProgressIndicator::OnAnimationTick() {
    if (Helpers::DesignMode::FromSite(*this)) return;
    IncreaseValue();
    // A hidden ring keeps turning without painting; it shows the current
    // step when it appears.
    if (Helpers::Repaint::WouldShow(*this)) Invalidate();
}

// ---- painting ------------------------------------------------------------------------------------

ProgressIndicatorLook Orva2ProgressIndicator::GatherLook() const {
    ProgressIndicatorLook look;
    look.style = Style_;
    look.size = GetClientSize();
    look.step = Value_;
    look.circles = NumberOfCircles_;
    look.rampCircles = NumberOfVisibleCircles_;
    look.circleSize = CircleSize_;
    look.color = ProgressColor_;
    look.stopped = Stopped_;
    return look;
}

void Orva2ProgressIndicator::OnPaintBackground(System::Windows::Forms::PaintEventArgs& e) {
    Control::OnPaintBackground(e);
    Shape_.PaintBackground(e);
}

void Orva2ProgressIndicator::OnPaint(System::Windows::Forms::PaintEventArgs& e) {
    PaintProgressIndicator(e.GetGraphics(), GatherLook());
    Control::OnPaint(e);
}

void Orva2ProgressIndicator::OnHandleCreated(System::EventArgs& e) { Control::OnHandleCreated(e); }

}  // namespace Orva::Qiv::WinForms
