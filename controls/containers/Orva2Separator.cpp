#include "controls/containers/Orva2Separator.h"

#include <algorithm>

#include "controls/containers/RoundedPainter.h"
#include "foundation/Helpers/ControlProperty.h"
#include "foundation/Helpers/DesignMode.h"
#include "foundation/Helpers/PaintedEnum.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Pen.h"
#include "platform/forms/PaintEventArgs.h"

namespace Orva::Qiv::WinForms {

using System::Drawing::Color;
using System::Drawing::Drawing2D::DashStyle;
using System::Windows::Forms::Control;
using System::Windows::Forms::ControlStyles;
using System::Windows::Forms::Orientation;

ORVA_REGISTER_TYPE(Orva2Separator) {
    t.Description("A Separator Control.").ToolboxItem(true).Designer("Orva.Qiv.Designer.SeparatorDesigner");
    using S = Orva2Separator;
    // The text properties pass through to the platform and stay out of the
    // property grid: a separator draws no text.
    t.Property("Font", &Control::GetFont, &Control::SetFont)
        .Description("The font used to display text in the control.")
        .Browsable(false);
    t.Property("Text", &Control::GetText, &Control::SetText).Description("The control's text.").Browsable(false);
    t.Property("ForeColor", &Control::GetForeColor, &Control::SetForeColor)
        .Description("The foreground color of this control, which is used to display text.")
        .Browsable(false);
    t.Property("IsDesignMode", [](S& s) { return s.IsDesignMode(); })
        .Description("Gets a value that indicates whether the Component is currently in design mode.")
        .Browsable(false);
    t.Property("FillColor", &S::GetFillColor, &S::SetFillColor)
        .Description("The BackColor that will fill the control.")
        .DefaultValue(System::TypeOf<Color>(), "193, 200, 207");
    t.Property("FillThickness", &S::GetFillThickness, &S::SetFillThickness)
        .Description("The thickness of the separator control.")
        .DefaultValue(1);
    t.Property("FillStyle", &S::GetFillStyle, &S::SetFillStyle)
        .Description("The css-style of the separator.")
        .DefaultValue(DashStyle::Solid);
    t.Property("UseTransparentBackground", &S::GetUseTransparentBackground, &S::SetUseTransparentBackground)
        .Description("If true, the background will allow a transparent color.")
        .DefaultValue(false);
}

Orva2Separator::Orva2Separator() : FillColor_(Suite::SuitePalette::Silver()) {
    SetStyle(ControlStyles::Selectable, false);
    SetStyle(ControlStyles::UserPaint | ControlStyles::ResizeRedraw | ControlStyles::UserMouse |
                 ControlStyles::SupportsTransparentBackColor | ControlStyles::AllPaintingInWmPaint |
                 ControlStyles::OptimizedDoubleBuffer,
             true);
    SetDoubleBuffered(true);
    SetOrientation(Orientation::Horizontal);
}

Orva2Separator::~Orva2Separator() = default;

bool Orva2Separator::IsDesignMode() const { return Helpers::DesignMode::FromUsageMode(); }

void Orva2Separator::SetFillColor(Color value) { Helpers::ControlProperty::Store(*this, FillColor_, value); }

void Orva2Separator::SetFillThickness(int value) {
    Helpers::ControlProperty::Store(*this, FillThickness_, std::max(value, 0));
}

void Orva2Separator::SetFillStyle(DashStyle value) { Helpers::ControlProperty::Store(*this, FillStyle_, value); }

void Orva2Separator::SetUseTransparentBackground(bool value) {
    Helpers::ControlProperty::Store(*this, UseTransparentBackground_, value);
}

void Orva2Separator::SetOrientation(Orientation value) {
    Orientation_ = value;
    SetSize(value == Orientation::Vertical ? System::Drawing::Size(10, 200) : System::Drawing::Size(200, 10));
}

void Orva2Separator::OnHandleCreated(System::EventArgs& e) { Control::OnHandleCreated(e); }

void Orva2Separator::OnPaintBackground(System::Windows::Forms::PaintEventArgs& e) {
    Control::OnPaintBackground(e);
    if (GetUseTransparentBackground()) RoundedPainter::PaintTransparentBackground(*this, e);
}

void Orva2Separator::OnPaint(System::Windows::Forms::PaintEventArgs& e) {
    // One line through the middle, not antialiased; a zero-width pen is the
    // platform's hairline and the dashes scale with the width.
    System::Drawing::Pen pen(GetFillColor(), static_cast<float>(GetFillThickness()));
    pen.SetDashStyle(Helpers::PaintedDashStyle(GetFillStyle()));
    if (Orientation_ == Orientation::Vertical) {
        const int x = GetWidth() / 2;
        e.GetGraphics().DrawLine(pen, x, 0, x, GetHeight());
    } else {
        const int y = GetHeight() / 2;
        e.GetGraphics().DrawLine(pen, 0, y, GetWidth(), y);
    }
    Control::OnPaint(e);
}

void Orva2Separator::OnResize(System::EventArgs& e) {
    Invalidate();
    Control::OnResize(e);
}

}  // namespace Orva::Qiv::WinForms
