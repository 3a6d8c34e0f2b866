#include "controls/containers/Orva2RadialGauge.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "controls/containers/RoundedPainter.h"
#include "foundation/Enums/EnumNames.h"
#include "foundation/Helpers/ControlProperty.h"
#include "foundation/Helpers/DesignMode.h"
#include "foundation/Helpers/DisabledFace.h"
#include "foundation/Helpers/DroppedException.h"
#include "foundation/Helpers/GraphicsHelper.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/forms/ControlPaint.h"
#include "platform/forms/PaintEventArgs.h"

namespace Orva::Qiv::WinForms {

using Enums::BrushMode;
using Helpers::GraphicsHelper;
using Suite::SuitePalette;
using System::Drawing::Color;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Drawing2D::LineCap;
using System::Drawing::Drawing2D::LinearGradientMode;
using System::Windows::Forms::ControlStyles;

ORVA_REGISTER_TYPE(Orva2RadialGauge) {
    Enums::RegisterEnumNames();
    t.Description("An advanced Radial Gauge Control.").ToolboxItem(true).DefaultEvent("ValueChanged");
    using G = Orva2RadialGauge;
    const System::Type& color = System::TypeOf<Color>();
    t.Property("IsDesignMode", [](G& g) { return g.IsDesignMode(); })
        .Description("Gets a value that indicates whether the Component is currently in design mode.")
        .Browsable(false);
    t.Property("UseTransparentBackground", &G::GetUseTransparentBackground, &G::SetUseTransparentBackground)
        .Description("If true, the background will allow a transparent color.")
        .DefaultValue(false);
    t.Property("Text", &G::GetText, &G::SetText)
        .Description("The control's text.")
        .Browsable(false)
        .EditorBrowsable(System::ComponentModel::EditorBrowsableState::Never);
    t.Property("ArrowColor", &G::GetArrowColor, &G::SetArrowColor).DefaultValue(color, "125, 137, 149");
    t.Property("ArrowVisible", &G::GetArrowVisible, &G::SetArrowVisible)
        .Description("If true, the arrow will be visible")
        .DefaultValue(true);
    t.Property("ArrowThickness", &G::GetArrowThickness, &G::SetArrowThickness)
        .Description("The control's arrow thickness, the higher the value, the thicker the arrow")
        .DefaultValue(4);
    t.Property("FillColor", &G::GetFillColor, &G::SetFillColor)
        .Description("The BackColor that will fill the control.")
        .DefaultValue(color, "213, 218, 223");
    t.Property("Maximum", &G::GetMaximum).Description("The gauge's maximum value").DefaultValue(100);
    t.Property("Minimum", &G::GetMinimum).Description("The gauge's minimum value").DefaultValue(0);
    t.Property("ProgressColor", &G::GetProgressColor, &G::SetProgressColor)
        .Description("The gauge's progress color")
        .DefaultValue(color, "77, 196, 255");
    t.Property("ProgressColor2", &G::GetProgressColor2, &G::SetProgressColor2)
        .Description("The gauge's second progress color in a gradient mode")
        .DefaultValue(color, "77, 196, 255");
    t.Property("ShowPercentage", &G::GetShowPercentage, &G::SetShowPercentage)
        .Description("If true, the gauge's progress value/percentage will be shown")
        .DefaultValue(true);
    t.Property("ProgressPercentText", &G::GetProgressPercentText)
        .Description("The gauge's progress percentile text")
        .Browsable(false);
    t.Property("ProgressThickness", &G::GetProgressThickness, &G::SetProgressThickness)
        .Description("The gauge's progress thickness, the higher the value, the thicker")
        .DefaultValue(20);
    t.Property("ProgressTotalPercent", &G::GetProgressTotalPercent)
        .Description("The gauge's progress total percentage")
        .Browsable(false);
    t.Property("ProgressTotalValue", &G::GetProgressTotalValue)
        .Description("The gauge's progress total value")
        .Browsable(false);
    t.Property("Value", &G::GetValue, &G::SetValue).Description("The gauge's progress value").DefaultValue(0);
    t.Property("ProgressBrushMode", &G::GetProgressBrushMode, &G::SetProgressBrushMode)
        .Description("The gauge's progress brush mode")
        .DefaultValue(BrushMode::Gradient);
    t.Property("GradientMode", &G::GetGradientMode, &G::SetGradientMode)
        .Description("The gauge's progress gradient mode")
        .DefaultValue(LinearGradientMode::Horizontal);
    t.Property("ProgressStartCap", &G::GetProgressStartCap, &G::SetProgressStartCap)
        .Description("The gauge's progress start cap or design")
        .DefaultValue(LineCap::Flat);
    t.Property("ProgressEndCap", &G::GetProgressEndCap, &G::SetProgressEndCap)
        .Description("The gauge's progress end cap or design")
        .DefaultValue(LineCap::Flat);
}

Orva2RadialGauge::Orva2RadialGauge()
    : ArrowColor_(SuitePalette::SlateDark()),
      FillColor_(SuitePalette::Cloud()),
      ProgressColor_(SuitePalette::Sky()),
      ProgressColor2_(SuitePalette::Sky()) {
    SetStyle(ControlStyles::UserPaint | ControlStyles::SupportsTransparentBackColor, true);
    SetStyle(ControlStyles::Selectable, false);
    SetDoubleBuffered(true);
    SetSize(System::Drawing::Size(240, 240));
    SetMinimumSize(System::Drawing::Size(30, 30));
    SetForeColor(SuitePalette::Slate());
    SetFont(System::Drawing::Font("Verdana", 8.2f));
}

Orva2RadialGauge::~Orva2RadialGauge() = default;

template <class T>
void Orva2RadialGauge::Store(T& field, const T& value) {
    Helpers::ControlProperty::Store(*this, field, value);
}

bool Orva2RadialGauge::IsDesignMode() const { return Helpers::DesignMode::FromUsageMode(); }
void Orva2RadialGauge::SetUseTransparentBackground(bool value) { Store(UseTransparentBackground_, value); }
void Orva2RadialGauge::SetArrowColor(Color value) { Store(ArrowColor_, value); }
void Orva2RadialGauge::SetArrowVisible(bool value) { Store(ArrowVisible_, value); }
void Orva2RadialGauge::SetArrowThickness(int value) { Store(ArrowThickness_, value); }
void Orva2RadialGauge::SetFillColor(Color value) { Store(FillColor_, value); }
void Orva2RadialGauge::SetProgressColor(Color value) { Store(ProgressColor_, value); }
void Orva2RadialGauge::SetProgressColor2(Color value) { Store(ProgressColor2_, value); }
void Orva2RadialGauge::SetShowPercentage(bool value) { Store(ShowPercentage_, value); }
void Orva2RadialGauge::SetProgressThickness(int value) { Store(ProgressThickness_, value); }
void Orva2RadialGauge::SetProgressBrushMode(BrushMode value) { Store(ProgressBrushMode_, value); }
void Orva2RadialGauge::SetGradientMode(LinearGradientMode value) { Store(GradientMode_, value); }
void Orva2RadialGauge::SetProgressStartCap(LineCap value) { Store(ProgressStartCap_, value); }
void Orva2RadialGauge::SetProgressEndCap(LineCap value) { Store(ProgressEndCap_, value); }

void Orva2RadialGauge::SetValue(int value) {
    if (!Range_.SetValueClamped(value)) return;
    System::EventArgs e;
    OnValueChanged(e);
}

void Orva2RadialGauge::OnValueChanged(System::EventArgs& e) {
    Invalidate();
    RaiseEvent(ValueChanged, e);
}

Point Orva2RadialGauge::FindPointOnCircle(Point c, double r, double a) {
    const double radians = std::numbers::pi * a / 180.0;
    return Point(GraphicsHelper::RoundHalfToEven(r * std::cos(radians) + c.X),
                 GraphicsHelper::RoundHalfToEven(r * std::sin(radians) + c.Y));
}

Orva2RadialGauge::Look Orva2RadialGauge::GatherLook() const {
    Look look;
    look.client = GetClientRectangle();
    const int width = GetWidth();
    const int c = width - ProgressOffset;  // the dial's size
    // The band's thickness bounded by the dial (a band twice as thick as
    // the dial covers it whichever way it is drawn), so that no arc box or
    // pen meets an extreme value.
    const int bound = 2 * std::max(c, 0) + 2;
    const int pt = std::clamp(ProgressThickness_, -bound, bound);
    const int k = GraphicsHelper::RoundHalfToEven(c / 2.0);
    const int left = GraphicsHelper::RoundHalfToEven(width / 2.0 - k + pt / 2.0);
    look.arcBox = Rectangle(left, left, c - pt, c - pt);
    look.progressThickness = pt;
    look.fillColor = FillColor_;
    look.startCap = ProgressStartCap_;
    look.endCap = ProgressEndCap_;
    const float value = static_cast<float>(GetValue());
    look.progressSweep = Sweep * (value - 0.0f) / (100.0f - 0.0f);
    look.brush = {ProgressBrushMode_, ProgressColor_, ProgressColor2_, GradientMode_,
                  ProgressBrushMode_ == BrushMode::SolidTransition ? static_cast<int>(GetProgressTotalPercent()) : 0};
    if (ShowPercentage_) {
        // The labels are placed by their top-left corner around a centre 10
        // pixels up and left of the dial's, nudged right by a pixel or two.
        const double radius = c / 2.0 - (pt + pt / 1.5);
        const Point centre(GraphicsHelper::RoundHalfToEven(c / 2.0), GraphicsHelper::RoundHalfToEven(c / 2.0));
        for (int i = 0; i <= 10; ++i) {
            const double angle = StartAngle + Sweep * (i * 100 / 10 - 0) / (100 - 0);
            Point p = FindPointOnCircle(centre, radius, angle);
            p.X += 1;
            if (i == 7 || i == 10) p.X += 1;
            if (i == 8 || i == 9) p.X += 2;
            look.labels.emplace_back(i == 0 ? "0" : std::to_string(i * 10), p);
        }
        look.font = GetFont();
        look.foreColor = GetForeColor();
    }
    if (ArrowVisible_) {
        const int mid = GraphicsHelper::RoundHalfToEven(width / 2.0);
        look.arrow = true;
        look.arrowFrom = Point(mid, mid);
        const float angle = Sweep * value / 100.0f + StartAngle;
        look.arrowTo = FindPointOnCircle(look.arrowFrom, c / 2.0 - pt * 2.5, angle);
        look.arrowColor = ArrowColor_;
        look.arrowThickness = std::clamp(ArrowThickness_, -bound, bound);
    }
    return look;
}

void PaintRadialGauge(System::Drawing::Graphics& g, const Orva2RadialGauge::Look& look) {
    using System::Drawing::Drawing2D::PixelOffsetMode;
    using System::Drawing::Drawing2D::SmoothingMode;
    g.SetTextRenderingHint(System::Drawing::Text::TextRenderingHint::ClearTypeGridFit);
    g.SetPixelOffsetMode(PixelOffsetMode::HighQuality);
    g.SetSmoothingMode(SmoothingMode::HighQuality);
    System::Drawing::Pen track(look.fillColor, static_cast<float>(look.progressThickness));
    track.SetStartCap(look.startCap);
    track.SetEndCap(look.endCap);
    g.DrawArc(track, look.arcBox, Orva2RadialGauge::StartAngle, Orva2RadialGauge::Sweep);
    std::unique_ptr<System::Drawing::Brush> brush = look.brush.Create(look.client);
    System::Drawing::Pen progress(*brush, static_cast<float>(look.progressThickness));
    progress.SetStartCap(look.startCap);
    progress.SetEndCap(look.endCap);
    g.DrawArc(progress, look.arcBox, Orva2RadialGauge::StartAngle, look.progressSweep);
    if (look.font) {
        System::Drawing::SolidBrush ink(look.foreColor);
        for (const auto& [text, at] : look.labels)
            g.DrawString(text, *look.font, ink, static_cast<float>(at.X), static_cast<float>(at.Y));
    }
    if (look.arrow) {
        System::Drawing::Pen needle(look.arrowColor, static_cast<float>(look.arrowThickness));
        needle.SetStartCap(LineCap::RoundAnchor);
        needle.SetEndCap(LineCap::ArrowAnchor);
        g.DrawLine(needle, look.arrowFrom, look.arrowTo);
    }
}

void Orva2RadialGauge::OnPaint(System::Windows::Forms::PaintEventArgs& e) {
    // A failing paint (an arc box of negative size) ends the drawing there;
    // the Paint handlers run in every case.
    try {
        if (GetEnabled()) {
            PaintRadialGauge(e.GetGraphics(), GatherLook());
        } else {
            Helpers::PaintDisabledFace(e.GetGraphics(),
                                       [this](System::Drawing::Graphics& g) { PaintRadialGauge(g, GatherLook()); });
        }
    } catch (...) {
        Helpers::DroppedException::Report("Orva2RadialGauge::OnPaint");
    }
    Control::OnPaint(e);
}

void Orva2RadialGauge::OnPaintBackground(System::Windows::Forms::PaintEventArgs& e) {
    Control::OnPaintBackground(e);
    if (UseTransparentBackground_) RoundedPainter::PaintTransparentBackground(*this, e);
}

void Orva2RadialGauge::OnHandleCreated(System::EventArgs& e) { Control::OnHandleCreated(e); }

void Orva2RadialGauge::OnResize(System::EventArgs& e) {
    SetHeight(GetWidth());
    Invalidate();
    Control::OnResize(e);
}

}  // namespace Orva::Qiv::WinForms
