/*
 * Draws a radio button and unchecks its AutoCheck siblings when it becomes checked. A click ends
 * in SetChecked, which stores the state first, then unchecks the siblings through their own
 * SetChecked, and raises its own CheckedChanged last.
 */
#include "platform/forms/RadioButton.h"

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Drawing2D/SmoothingMode.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/GraphicsStateGuard.h"
#include "platform/drawing/KnownColor.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/SolidBrush.h"

namespace System::Windows::Forms {

using System::Drawing::Color;
using System::Drawing::KnownColor;
using System::Drawing::Rectangle;

ORVA_REGISTER_TYPE(RadioButton) {
    t.DefaultEvent("CheckedChanged").DefaultProperty("Checked");
    t.Property("Checked", &RadioButton::GetChecked, &RadioButton::SetChecked)
        .Category("Appearance")
        .DefaultValue(false);
    t.Property("AutoCheck", &RadioButton::GetAutoCheck, &RadioButton::SetAutoCheck)
        .Category("Behavior")
        .DefaultValue(true);
    t.Event("CheckedChanged", "Property Changed");
}

RadioButton::RadioButton() { InitializeDefaultSize(DefaultSize); }

RadioButton::~RadioButton() = default;

void RadioButton::SetChecked(bool value) {
    if (value == Checked_) return;
    Checked_ = value;
    Invalidate();
    // Checked_ is already set here, so a sibling's CheckedChanged handler sees this button
    // checked. The siblings are set to false, which skips this branch, so the calls do not bounce
    // back.
    if (Checked_ && AutoCheck_) UncheckSiblings();
    EventArgs e;
    OnCheckedChanged(e);
}

void RadioButton::SetAutoCheck(bool value) {
    if (value == AutoCheck_) return;
    AutoCheck_ = value;
    // A checked button that joins the group late clears the others at once, without raising its
    // own CheckedChanged.
    if (Checked_ && AutoCheck_) UncheckSiblings();
}

void RadioButton::UncheckSiblings() {
    Control* parent = GetParent();
    if (!parent) return;
    // A copy: a CheckedChanged handler may change the parent's children.
    for (Control* c : parent->Controls().ToVector()) {
        if (c == this) continue;
        auto* other = dynamic_cast<RadioButton*>(c);
        if (other && other->AutoCheck_) other->SetChecked(false);
    }
}

void RadioButton::OnCheckedChanged(EventArgs& e) { RaiseEvent(CheckedChanged, e); }

void RadioButton::OnClick(EventArgs& e) {
    // On a button already checked this returns early, so only Click is raised.
    if (AutoCheck_) SetChecked(true);
    ButtonBase::OnClick(e);
}

void RadioButton::OnPaint(PaintEventArgs& e) {
    auto& g = e.GetGraphics();
    const Rectangle box = GetGlyphRectangle();
    const bool enabled = GetEnabled();
    {
        // Limits the antialiasing to the glyph; the earlier drawing state is back before PaintText
        // runs.
        System::Drawing::GraphicsStateGuard state(g);
        g.SetSmoothingMode(System::Drawing::Drawing2D::SmoothingMode::AntiAlias);
        System::Drawing::SolidBrush face(Color::FromKnownColor(enabled ? KnownColor::Window : KnownColor::Control));
        g.FillEllipse(face, box.X, box.Y, box.Width - 1, box.Height - 1);
        System::Drawing::Pen frame(Color::FromKnownColor(enabled ? KnownColor::ControlDarkDark : KnownColor::GrayText));
        g.DrawEllipse(frame, box.X, box.Y, box.Width - 1, box.Height - 1);
        if (Checked_) {
            System::Drawing::SolidBrush dot(Color::FromKnownColor(enabled ? KnownColor::ControlText : KnownColor::GrayText));
            // Leaves 3 pixels all round: in a 13-pixel box the ring is 12 wide and the dot 6, from
            // 3 to 9.
            g.FillEllipse(dot, box.X + 3, box.Y + 3, box.Width - 7, box.Height - 7);
        }
    }
    PaintText(g);
    ButtonBase::OnPaint(e);
}

}  // namespace System::Windows::Forms
