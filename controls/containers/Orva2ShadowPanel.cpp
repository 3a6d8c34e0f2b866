/*
 * Paints a soft gradient shadow with a solid body over it inside one panel. OnPaint has GatherLook
 * turn the current size and properties into a Look, and PaintShadowPanel draws that, asking
 * Outline for the path of both layers. Nothing is cached between paints, so a changed property
 * takes effect once the setter has stored it and invalidated. Limits are applied in GatherLook and
 * Box rather than in the setters, so the getters return what was set, even a negative or huge
 * number.
 */
#include "controls/containers/Orva2ShadowPanel.h"

#include <algorithm>
#include <limits>

#include "foundation/Helpers/DesignMode.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "foundation/Helpers/GraphicsHelper.h"
#include "platform/componentmodel/EnumConverter.h"
#include "platform/drawing/Drawing2D/PathGradientBrush.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/forms/PaintEventArgs.h"

namespace Orva::Qiv::WinForms {

using System::Drawing::Color;
using System::Drawing::PointF;
using System::Drawing::Rectangle;
using System::Drawing::Drawing2D::GraphicsPath;
using System::Drawing::Drawing2D::SmoothingMode;
using System::Windows::Forms::ControlStyles;

namespace {

// The extra inset of the forward-diagonal shadow.
constexpr long long kForwardInset = 10;

// A rectangle from 64-bit arithmetic; empty when it has no area or does not
// fit the int range (it would lie far outside the panel).
Rectangle Box(long long x, long long y, long long w, long long h) {
    // Both limits are long long, so the comparisons run in 64 bits and the casts below lose
    // nothing. The sum x + w is not checked here; Outline forms it in floats, where it cannot
    // overflow an int.
    constexpr long long lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // A rejected box becomes the default rectangle, which the IsEmpty tests in PaintShadowPanel
    // skip. In the Surrounded style with a shift of 5, a panel 11 wide gives a body width of 11 -
    // 10 - 1 = 0, so no body is drawn.
    if (w <= 0 || h <= 0 || x < lo || y < lo || x > hi || y > hi || w > hi || h > hi) return Rectangle();
    return Rectangle(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h));
}

}  // namespace

ORVA_REGISTER_TYPE(Orva2ShadowPanel) {
    // A new style needs an entry here as well as a case in GatherLook; without the case both
    // rectangles stay empty and nothing is painted.
    System::ComponentModel::RegisterEnum<Orva2ShadowPanel::ShadowMode>(
        {{Orva2ShadowPanel::ShadowMode::ForwardDiagonal, "ForwardDiagonal"},
         {Orva2ShadowPanel::ShadowMode::Surrounded, "Surrounded"},
         {Orva2ShadowPanel::ShadowMode::Dropped, "Dropped"}});
    t.Description("A ShadowPanel Control.").ToolboxItem(true).ToolboxBitmap("System.Windows.Forms.Panel");
    using P = Orva2ShadowPanel;
    t.Property("IsDesignMode", [](P& p) { return p.IsDesignMode(); })
        .Description("Gets a value that indicates whether the Component is currently in design mode.")
        .Browsable(false);
    t.Property("FillColor", &P::GetFillColor, &P::SetFillColor).Description("The BackColor that will fill the control.");
    // The default values given here and below repeat the initial values of the fields in the
    // class, so change both together. The two colours have no default here; theirs are set in the
    // constructor.
    t.Property("EdgeWidth", &P::GetEdgeWidth, &P::SetEdgeWidth).Description("The width of an edge.").DefaultValue(0);
    t.Property("Radius", &P::GetRadius, &P::SetRadius).Description("The corner round radius.").DefaultValue(0);
    t.Property("ShadowColor", &P::GetShadowColor, &P::SetShadowColor).Description("The shadow color.");
    t.Property("ShadowDepth", &P::GetShadowDepth, &P::SetShadowDepth)
        .Description("The shadow depth color.")
        .DefaultValue(100);
    t.Property("ShadowShift", &P::GetShadowShift, &P::SetShadowShift).Description("The shadow shift.").DefaultValue(5);
    t.Property("ShadowStyle", &P::GetShadowStyle, &P::SetShadowStyle)
        .Description("Style of the shadow.")
        .DefaultValue(P::ShadowMode::Surrounded);
}

Orva2ShadowPanel::Orva2ShadowPanel() : FillColor_(Color::White), ShadowColor_(Color::Black) {
    SetStyle(ControlStyles::UserPaint | ControlStyles::ResizeRedraw | ControlStyles::Selectable |
                 ControlStyles::UserMouse | ControlStyles::SupportsTransparentBackColor |
                 ControlStyles::AllPaintingInWmPaint | ControlStyles::OptimizedDoubleBuffer,
             true);
    SetDoubleBuffered(true);
    // Must follow SetStyle: Windows Forms refuses a transparent BackColor on a control that lacks
    // SupportsTransparentBackColor.
    SetBackColor(Color::Transparent);
}

Orva2ShadowPanel::~Orva2ShadowPanel() = default;

bool Orva2ShadowPanel::IsDesignMode() const { return Helpers::DesignMode::FromUsageMode(); }

// The setters store without comparing and always repaint.
void Orva2ShadowPanel::SetFillColor(Color value) {
    FillColor_ = value;
    Invalidate();
}

void Orva2ShadowPanel::SetEdgeWidth(int value) {
    EdgeWidth_ = value;
    Invalidate();
}

void Orva2ShadowPanel::SetRadius(int value) {
    Radius_ = value;
    // Works one way only: setting the radius back to 0 leaves BackColor transparent, and a
    // BackColor assigned after the radius stays until this setter runs again with a value above 0.
    if (value > 0 && GetBackColor() != Color::Transparent) SetBackColor(Color::Transparent);
    Invalidate();
}

void Orva2ShadowPanel::SetShadowColor(Color value) {
    ShadowColor_ = value;
    Invalidate();
}

void Orva2ShadowPanel::SetShadowDepth(int value) {
    ShadowDepth_ = value;
    Invalidate();
}

void Orva2ShadowPanel::SetShadowShift(int value) {
    ShadowShift_ = value;
    Invalidate();
}

void Orva2ShadowPanel::SetShadowStyle(ShadowMode value) {
    ShadowStyle_ = value;
    Invalidate();
}

Orva2ShadowPanel::Look Orva2ShadowPanel::GatherLook() const {
    // Widened to 64 bits so that terms such as w - 2 * s cannot overflow for an extreme
    // ShadowShift; Box then sorts out the results that do not fit.
    const long long w = GetWidth(), h = GetHeight(), s = ShadowShift_, edge = EdgeWidth_;
    Look look;
    // Corner boxes (2d) more than four times the panel's larger side only
    // draw outside it; bounding d keeps the geometry (and the gradient's
    // cost) to the panel's scale for any Radius.
    const float maxD = 2.0f * static_cast<float>(std::max(w, h));
    // Radius is converted to float before it is doubled, so a huge value does not overflow. On a
    // 200 x 100 panel, Radius 10 gives d = 20, while Radius 500 would give 1000 and is cut to 400.
    look.d = std::min(2.0f * static_cast<float>(std::max(Radius_, 0)), maxD);
    look.fill = FillColor_;
    // FromArgb accepts an alpha of 0 to 255 only, hence the clamp. The depth replaces whatever
    // alpha ShadowColor itself has.
    look.shadowCentre = Color::FromArgb(std::clamp(ShadowDepth_, 0, 255), ShadowColor_);
    switch (ShadowStyle_) {
        case ShadowMode::ForwardDiagonal:
            // For 200 x 100 and a shift of 5, the body is 194 x 94 at the origin and the shadow
            // 185 x 85 at (15, 15), ending exactly at the panel's lower right corner.
            look.body = Box(0, 0, w - s - 1, h - s - 1);
            look.shadow = Box(s + kForwardInset, s + kForwardInset, w - s - kForwardInset, h - s - kForwardInset);
            break;
        case ShadowMode::Surrounded:
            // With the same numbers and no edge, the body is 189 x 89 at (5, 5) within a shadow of
            // the full 200 x 100. EdgeWidth shifts the body without changing its height.
            look.body = Box(s, s + edge, w - 2 * s - 1, h - 2 * s - 1);
            look.shadow = Box(0, 0, w, h);
            break;
        case ShadowMode::Dropped:
            // Here the body is 199 x 89 and the shadow 190 x 100 at (5, 0), so the shadow shows
            // only in the strip below the body.
            look.body = Box(0, 0, w - 1, h - 2 * s - 1);
            look.shadow = Box(s, 0, w - 2 * s, h);
            look.curvedShadowBottom = true;
            break;
    }
    // Done after the switch so that it holds for every style. The body keeps the size worked out
    // above, which a negative shift enlarges.
    if (s <= 0) look.shadow = Rectangle();
    return look;
}

// Runs clockwise from the left end of the top left corner, each piece starting where the one
// before ended. The arc boxes are 2d wide, so d itself is the corner radius. At d = 0 the arcs are
// left out, as GDI+ rejects an arc without size, and the straight lines meet in square corners.
GraphicsPath Orva2ShadowPanel::Outline(Rectangle rect, float d, bool curvedBottom) {
    const float x = static_cast<float>(rect.X), y = static_cast<float>(rect.Y);
    const float right = static_cast<float>(rect.X) + static_cast<float>(rect.Width);
    const float bottom = static_cast<float>(rect.Y) + static_cast<float>(rect.Height);
    const float box = 2 * d;
    GraphicsPath path;
    path.StartFigure();
    if (box > 0) path.AddArc(x, y, box, box, 180, 90);
    path.AddLine(x + d, y, right - d, y);
    if (box > 0) path.AddArc(right - box, y, box, box, 270, 90);
    path.AddLine(right, y + d, right, bottom - d);
    if (box > 0) path.AddArc(right - box, bottom - box, box, box, 0, 90);
    if (curvedBottom) {
        // Both control points coincide, so the curve rises three quarters of the way to them. For
        // a shadow 100 high they lie 5 above the bottom, and the middle of the edge bows up by
        // 3.75.
        const PointF control(
            static_cast<float>(Helpers::GraphicsHelper::RoundHalfToEven(x + rect.Width / 2.0)),
            static_cast<float>(Helpers::GraphicsHelper::RoundHalfToEven(bottom - rect.Height / 20.0)));
        path.AddBezier(PointF(right - d, bottom), control, control, PointF(x + d, bottom));
    } else {
        path.AddLine(right - d, bottom, x + d, bottom);
    }
    if (box > 0) path.AddArc(x, bottom - box, box, box, 90, 90);
    path.AddLine(x, bottom - d, x, y + d);
    path.CloseFigure();
    return path;
}

namespace {

void PaintShadowPanel(System::Drawing::Graphics& g, const Orva2ShadowPanel::Look& look) {
    if (!look.shadow.IsEmpty()) {
        // Centred at half the rectangle's size from the origin, not from the
        // rectangle's corner; filled once as it is and once more with focus
        // scales, which deepens the middle.
        GraphicsPath outline = Orva2ShadowPanel::Outline(look.shadow, look.d, look.curvedShadowBottom);
        System::Drawing::Drawing2D::PathGradientBrush brush(outline);
        brush.SetCenterPoint(PointF(look.shadow.Width / 2.0f, look.shadow.Height / 2.0f));
        // One surround colour serves for the whole outline, so the shadow fades to nothing at its
        // rim.
        brush.SetSurroundColors({Color::Transparent});
        brush.SetCenterColor(look.shadowCentre);
        g.FillPath(brush, outline);
        brush.SetFocusScales(PointF(0.95f, 0.85f));
        // The two passes add up: at a depth of 100, the centre reaches an alpha of about 161 of
        // 255.
        g.FillPath(brush, outline);
    }
    if (!look.body.IsEmpty()) {
        // The body goes over the finished shadow. The smoothing mode is put back because the same
        // Graphics goes on to Panel::OnPaint.
        const SmoothingMode before = g.GetSmoothingMode();
        g.SetSmoothingMode(SmoothingMode::AntiAlias);
        System::Drawing::SolidBrush fill(look.fill);
        g.FillPath(fill, Orva2ShadowPanel::Outline(look.body, look.d, false));
        g.SetSmoothingMode(before);
    }
}

}  // namespace

void Orva2ShadowPanel::OnHandleCreated(System::EventArgs& e) { Panel::OnHandleCreated(e); }

void Orva2ShadowPanel::OnPaint(System::Windows::Forms::PaintEventArgs& e) {
    PaintShadowPanel(e.GetGraphics(), GatherLook());
    // Called last, so that what Paint handlers draw lands on top of the shadow and body.
    Panel::OnPaint(e);
}

}  // namespace Orva::Qiv::WinForms
