#include "controls/input/Orva2TrackBar.h"

#include <algorithm>

#include "foundation/Enums/EnumNames.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/drawing/Detail/Saturate.h"
#include "platform/drawing/Drawing2D/SmoothingMode.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/GraphicsStateGuard.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/SolidBrush.h"

namespace Orva::Qiv::WinForms {

using System::Drawing::Color;
using System::Drawing::Detail::AddSaturated;
using System::Drawing::Detail::SubtractSaturated;
using System::Drawing::Rectangle;
using System::Windows::Forms::Keys;
using System::Windows::Forms::MouseButtons;

ORVA_REGISTER_TYPE(Orva2TrackBar) {
    Enums::RegisterEnumNames();
    t.Description("A track bar with a round thumb.").ToolboxItem(true);
    t.Designer("Orva.Qiv.Designer.TrackBarDesigner");
    t.DefaultEvent("Scroll").DefaultProperty("Value");
    t.Property("FillColor", &Orva2TrackBar::GetFillColor, &Orva2TrackBar::SetFillColor)
        .Description("The BackColor that will fill the control.")
        .DefaultValue(System::TypeOf<Color>(), "193, 200, 207");
    t.Property("ThumbColor", &Orva2TrackBar::GetThumbColor, &Orva2TrackBar::SetThumbColor)
        .Description("The trackbar's thumb color.")
        .DefaultValue(System::TypeOf<Color>(), "160, 113, 255");
    t.Property("Style", &Orva2TrackBar::GetStyle, &Orva2TrackBar::SetStyle)
        .Description("Gets or Sets the style of the trackbar.")
        .DefaultValue(Enums::TrackBarStyle::Default);
    DescribeIndicateFocus(t, "If true, the focus feedback will be enabled, otherwise false.");
    t.Property("Value", &Orva2TrackBar::GetValue, &Orva2TrackBar::SetValue).DefaultValue(50);
    t.Property("Minimum", &Orva2TrackBar::GetMinimum, &Orva2TrackBar::SetMinimum)
        .RefreshProperties(System::ComponentModel::RefreshProperties::All)
        .DefaultValue(0);
    t.Property("Maximum", &Orva2TrackBar::GetMaximum, &Orva2TrackBar::SetMaximum)
        .RefreshProperties(System::ComponentModel::RefreshProperties::All)
        .DefaultValue(100);
    t.Property("SmallChange", &Orva2TrackBar::GetSmallChange, &Orva2TrackBar::SetSmallChange).DefaultValue(1);
    t.Property("LargeChange", &Orva2TrackBar::GetLargeChange, &Orva2TrackBar::SetLargeChange).DefaultValue(5);
    DescribeDesignMode(t);
    t.Event("ValueChanged", "Action").Event("Scroll", "Action");
}

Orva2TrackBar::Orva2TrackBar() : Orva2TrackBar(false, DefaultSize) {}

Orva2TrackBar::Orva2TrackBar(bool vertical, System::Drawing::Size defaultSize)
    : vertical_(vertical), FillColor_(Suite::SuitePalette::Silver()), ThumbColor_(Suite::SuitePalette::Violet()) {
    InitializeDefaultSize(defaultSize);
}

Orva2TrackBar::~Orva2TrackBar() = default;

bool Orva2TrackBar::Apply(int value) {
    return Store(Value_, std::clamp(value, Minimum_, Maximum_));
}

void Orva2TrackBar::SetValue(int value) {
    if (!Apply(value)) return;
    System::EventArgs e;
    OnValueChanged(e);
}

void Orva2TrackBar::SetMinimum(int value) {
    Minimum_ = value;
    if (Maximum_ < Minimum_) Maximum_ = Minimum_;
    Invalidate();
    SetValue(Value_);
}

void Orva2TrackBar::SetMaximum(int value) {
    Maximum_ = value;
    if (Minimum_ > Maximum_) Minimum_ = Maximum_;
    Invalidate();
    SetValue(Value_);
}

void Orva2TrackBar::UserSet(int value) {
    if (!Apply(value)) return;
    System::EventArgs e;
    OnScroll(e);
    OnValueChanged(e);
}

void Orva2TrackBar::OnValueChanged(System::EventArgs& e) { RaiseEvent(ValueChanged, e); }
void Orva2TrackBar::OnScroll(System::EventArgs& e) { RaiseEvent(Scroll, e); }

int Orva2TrackBar::ThumbSize() const {
    const Rectangle client = GetClientRectangle();
    return std::max(1, std::min(vertical_ ? client.Width : client.Height, 20) - 2);
}

Rectangle Orva2TrackBar::GetThumbRectangle() const {
    const Rectangle client = GetClientRectangle();
    const int thumb = ThumbSize();
    const int length = (vertical_ ? client.Height : client.Width) - thumb;
    // In 64 bits: a range wider than int holds still has its thumb in place.
    const long long span = static_cast<long long>(Maximum_) - Minimum_;
    const int offset = span > 0 && length > 0
                           ? static_cast<int>((static_cast<long long>(Value_) - Minimum_) * length / span)
                           : 0;
    if (vertical_)
        return Rectangle(client.X + (client.Width - thumb) / 2, client.GetBottom() - thumb - offset, thumb, thumb);
    return Rectangle(client.X + offset, client.Y + (client.Height - thumb) / 2, thumb, thumb);
}

int Orva2TrackBar::ValueAt(System::Drawing::Point p) const {
    const Rectangle client = GetClientRectangle();
    const int thumb = ThumbSize();
    const int length = (vertical_ ? client.Height : client.Width) - thumb;
    if (length <= 0) return Minimum_;
    const long long at = vertical_ ? static_cast<long long>(client.GetBottom()) - thumb / 2 - p.Y
                                   : static_cast<long long>(p.X) - client.X - thumb / 2;
    const long long span = static_cast<long long>(Maximum_) - Minimum_;
    // Rounded to the nearest value.
    const long long v = Minimum_ + (std::clamp<long long>(at, 0, length) * span * 2 + length) / (2 * length);
    return static_cast<int>(std::clamp<long long>(v, Minimum_, Maximum_));
}

void Orva2TrackBar::OnMouseDown(System::Windows::Forms::MouseEventArgs& e) {
    PaintedControl::OnMouseDown(e);
    if (e.GetButton() != MouseButtons::Left) return;
    Focus();
    UserSet(ValueAt(e.GetLocation()));
}

void Orva2TrackBar::OnMouseMove(System::Windows::Forms::MouseEventArgs& e) {
    PaintedControl::OnMouseMove(e);
    if ((e.GetButton() & MouseButtons::Left) == MouseButtons::Left) UserSet(ValueAt(e.GetLocation()));
}

bool Orva2TrackBar::IsInputKey(Keys keyData) {
    if ((keyData & Keys::Alt) == Keys::Alt) return false;
    switch (keyData & Keys::KeyCode) {
        case Keys::Left:
        case Keys::Right:
        case Keys::Up:
        case Keys::Down:
        case Keys::PageUp:
        case Keys::PageDown:
        case Keys::Home:
        case Keys::End:
            return true;
        default:
            return PaintedControl::IsInputKey(keyData);
    }
}

void Orva2TrackBar::OnKeyDown(System::Windows::Forms::KeyEventArgs& e) {
    PaintedControl::OnKeyDown(e);
    if (e.GetHandled()) return;
    switch (e.GetKeyCode()) {
        case Keys::Left:
        case Keys::Down: UserSet(SubtractSaturated(Value_, SmallChange_)); break;
        case Keys::Right:
        case Keys::Up: UserSet(AddSaturated(Value_, SmallChange_)); break;
        case Keys::PageDown: UserSet(SubtractSaturated(Value_, LargeChange_)); break;
        case Keys::PageUp: UserSet(AddSaturated(Value_, LargeChange_)); break;
        case Keys::Home: UserSet(Minimum_); break;
        case Keys::End: UserSet(Maximum_); break;
        default: return;
    }
    e.SetHandled(true);
}

void Orva2TrackBar::OnPaint(System::Windows::Forms::PaintEventArgs& e) {
    auto& g = e.GetGraphics();
    const Rectangle client = GetClientRectangle();
    const Rectangle thumb = GetThumbRectangle();
    {
        System::Drawing::GraphicsStateGuard state(g);
        g.SetSmoothingMode(System::Drawing::Drawing2D::SmoothingMode::AntiAlias);
        // Metro: a flat track of the full thumb height's third; Default: a thin line.
        const int track = Style_ == Enums::TrackBarStyle::Metro ? std::max(2, thumb.Height / 3) : 4;
        System::Drawing::SolidBrush fill(FillColor_);
        if (vertical_)
            g.FillRectangle(fill, client.X + (client.Width - track) / 2, client.Y + thumb.Height / 2, track,
                            std::max(0, client.Height - thumb.Height));
        else
            g.FillRectangle(fill, client.X + thumb.Width / 2, client.Y + (client.Height - track) / 2,
                            std::max(0, client.Width - thumb.Width), track);
        System::Drawing::SolidBrush knob(ThumbColor_);
        g.FillEllipse(knob, System::Drawing::RectangleF(thumb.X, thumb.Y, thumb.Width - 1.0f, thumb.Height - 1.0f));
        if (ShowsFocus()) {
            System::Drawing::Pen ring(ThumbColor_);
            g.DrawEllipse(ring, System::Drawing::RectangleF(thumb.X - 1.0f, thumb.Y - 1.0f, thumb.Width + 1.0f,
                                                            thumb.Height + 1.0f));
        }
    }
    PaintedControl::OnPaint(e);
}

}  // namespace Orva::Qiv::WinForms
