/*
 * Shows a single shape as a control, keeping only the zoom and the see-through flag itself and
 * leaving the other shape settings to a ShapeSettings whose target is the control. For a paint,
 * OnPaint takes a ShapeLook from those settings, overwrites the overridable values and passes it
 * to PaintShape with the rectangle from GetShapeRectangle. The background is handled earlier and
 * separately in OnPaintBackground.
 */
#include "controls/containers/Orva2Shapes.h"

#include <algorithm>
#include <cstdint>

#include "controls/containers/RoundedPainter.h"
#include "foundation/Helpers/ControlProperty.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/forms/PaintEventArgs.h"

namespace Orva::Qiv::WinForms {

using System::Windows::Forms::ControlStyles;

ORVA_REGISTER_TYPE(Orva2Shapes) {
    using S = Orva2Shapes;
    t.Designer("Orva.Qiv.Designer.ShapesDesigner");
    // The two callbacks add the properties that ShapeSettings does not hold: Zoom and
    // UseTransparentBackground.
    ShapeSettings::Describe(
        t, [](auto& b) { b.Property("Zoom", &S::GetZoom, &S::SetZoom); },
        [](auto& b) {
            b.Property(
                 "UseTransparentBackground", [](S& c) { return c.GetUseTransparentBackground(); },
                 [](S& c, bool v) { c.SetUseTransparentBackground(v); })
                .Description("If true, the background will allow a transparent color.")
                .DefaultValue(false);
        });
}

Orva2Shapes::Orva2Shapes() : Settings_(this) {
    SetStyle(ControlStyles::Selectable, false);
    SetStyle(ControlStyles::UserPaint | ControlStyles::ResizeRedraw | ControlStyles::SupportsTransparentBackColor |
                 ControlStyles::AllPaintingInWmPaint | ControlStyles::OptimizedDoubleBuffer,
             true);
    SetDoubleBuffered(true);
    SetSize(System::Drawing::Size(200, 200));
}

Orva2Shapes::~Orva2Shapes() = default;

void Orva2Shapes::SetZoom(int value) {
    // Out-of-range values are pulled in, not refused: 0 is stored as 1 and 5000 as 1000.
    Helpers::ControlProperty::Store(*this, Zoom_, std::clamp(value, 1, MaximumZoom));
}

void Orva2Shapes::SetUseTransparentBackground(bool value) {
    Helpers::ControlProperty::Store(*this, UseTransparentBackground_, value);
}

System::Drawing::Rectangle Orva2Shapes::GetShapeRectangle() const {
    const int width = GetWidth(), height = GetHeight();
    // Multiplication first, in 64 bits: a large control at a large zoom does
    // not overflow.
    const int w = static_cast<int>(static_cast<std::int64_t>(width) * Zoom_ / 100);
    const int h = static_cast<int>(static_cast<std::int64_t>(height) * Zoom_ / 100);
    // At 200 x 200 and zoom 80 this is 160 x 160 at (20, 20). Above 100 per cent the origin turns
    // negative: zoom 150 gives 300 x 300 at (-50, -50), reaching past the control on all sides.
    // The halves are truncated separately, so an odd size can sit a pixel off centre.
    return System::Drawing::Rectangle(width / 2 - w / 2, height / 2 - h / 2, w, h);
}

void Orva2Shapes::OnHandleCreated(System::EventArgs& e) { Control::OnHandleCreated(e); }

void Orva2Shapes::OnPaintBackground(System::Windows::Forms::PaintEventArgs& e) {
    Control::OnPaintBackground(e);
    // Has to follow the base call, which would otherwise paint over the see-through pass.
    if (GetUseTransparentBackground()) RoundedPainter::PaintTransparentBackground(*this, e);
}

void Orva2Shapes::OnPaint(System::Windows::Forms::PaintEventArgs& e) {
    ShapeLook look = Settings_.Look();
    // The overridable properties are read through their getters.
    look.fillColor = GetFillColor();
    look.borderColor = GetBorderColor();
    look.borderThickness = GetBorderThickness();
    look.borderStyle = GetBorderStyle();
    look.lineThickness = GetLineThickness();
    look.lineStyle = GetLineStyle();
    look.lineStartCap = GetLineStartCap();
    look.lineEndCap = GetLineEndCap();
    look.roundedRadius = GetRoundedRadius();
    // The look holds only a raw pointer, so this local shared_ptr keeps the edges alive until
    // PaintShape returns, even if an override hands out a fresh object.
    const std::shared_ptr<Suite::CustomizableEdges> edges = GetRoundedEdges();
    look.roundedEdges = edges.get();
    look.rotate = GetRotate();
    look.flip = GetFlip();
    PaintShape(e.GetGraphics(), look, GetSize(), GetShapeRectangle(), System::Drawing::Point(0, 0));
    Control::OnPaint(e);
}

}  // namespace Orva::Qiv::WinForms
