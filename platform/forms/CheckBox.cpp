/*
 * Implements the check box's state changes, events and painting on top of ButtonBase. CheckState_
 * is the single source of truth, and Checked is just a two-valued view of it. Clicks and both
 * setters end in SetCheckState, which stores the value, requests a repaint and raises the events.
 * OnPaint then draws the box and mark from the stored state and leaves the text to PaintText.
 */
#include "platform/forms/CheckBox.h"

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/KnownColor.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/forms/Detail/EnumArgument.h"

namespace System::Windows::Forms {

using System::Drawing::Color;
using System::Drawing::KnownColor;
using System::Drawing::Rectangle;

ORVA_REGISTER_TYPE(CheckBox) {
    System::ComponentModel::RegisterEnum<CheckState>(
        {{CheckState::Unchecked, "Unchecked"}, {CheckState::Checked, "Checked"}, {CheckState::Indeterminate, "Indeterminate"}});
    t.DefaultEvent("CheckedChanged").DefaultProperty("Checked");
    // Checked and CheckState read the same field, so editing either can alter the other; both
    // therefore ask for all properties to be refreshed.
    t.Property("Checked", &CheckBox::GetChecked, &CheckBox::SetChecked)
        .Category("Appearance")
        .DefaultValue(false)
        .RefreshProperties(System::ComponentModel::RefreshProperties::All);
    t.Property("CheckState", &CheckBox::GetCheckState, &CheckBox::SetCheckState)
        .Category("Appearance")
        .DefaultValue(CheckState::Unchecked)
        .RefreshProperties(System::ComponentModel::RefreshProperties::All);
    t.Property("AutoCheck", &CheckBox::GetAutoCheck, &CheckBox::SetAutoCheck).Category("Behavior").DefaultValue(true);
    t.Property("ThreeState", &CheckBox::GetThreeState, &CheckBox::SetThreeState).Category("Behavior").DefaultValue(false);
    t.Event("CheckedChanged", "Property Changed").Event("CheckStateChanged", "Property Changed");
}

CheckBox::CheckBox() { InitializeDefaultSize(DefaultSize); }

CheckBox::~CheckBox() = default;

void CheckBox::SetChecked(bool value) {
    // Compares the two-valued view, so setting true on an Indeterminate box changes nothing and it
    // stays Indeterminate.
    if (value == GetChecked()) return;
    SetCheckState(value ? CheckState::Checked : CheckState::Unchecked);
}

// The new state is stored before either event is raised, so handlers read the new value. Setting
// the current state again raises nothing.
void CheckBox::SetCheckState(CheckState value) {
    Detail::CheckEnumArgument(value, CheckState::Unchecked, CheckState::Indeterminate, "value", "CheckState");
    if (value == CheckState_) return;
    const bool wasChecked = GetChecked();
    CheckState_ = value;
    Invalidate();
    EventArgs e;
    // Checked to Indeterminate leaves GetChecked true and raises only CheckStateChanged; Unchecked
    // to Checked raises both.
    if (wasChecked != GetChecked()) OnCheckedChanged(e);
    OnCheckStateChanged(e);
}

void CheckBox::OnCheckedChanged(EventArgs& e) { RaiseEvent(CheckedChanged, e); }

void CheckBox::OnCheckStateChanged(EventArgs& e) { RaiseEvent(CheckStateChanged, e); }

// The state moves before the base handles the click, so Click handlers already see the new state.
// With AutoCheck off the state is left to the program.
void CheckBox::OnClick(EventArgs& e) {
    if (AutoCheck_) {
        switch (CheckState_) {
            case CheckState::Unchecked:
                SetCheckState(CheckState::Checked);
                break;
            case CheckState::Checked:
                // With ThreeState off this step skips Indeterminate. A box already Indeterminate
                // still goes to Unchecked on the next click.
                SetCheckState(ThreeState_ ? CheckState::Indeterminate : CheckState::Unchecked);
                break;
            case CheckState::Indeterminate:
                SetCheckState(CheckState::Unchecked);
                break;
        }
    }
    ButtonBase::OnClick(e);
}

void CheckBox::OnPaint(PaintEventArgs& e) {
    auto& g = e.GetGraphics();
    const Rectangle box = GetGlyphRectangle();
    const bool enabled = GetEnabled();
    System::Drawing::SolidBrush face(Color::FromKnownColor(enabled ? KnownColor::Window : KnownColor::Control));
    g.FillRectangle(face, box);
    System::Drawing::Pen frame(Color::FromKnownColor(enabled ? KnownColor::ControlDarkDark : KnownColor::GrayText));
    // The outline covers one pixel more than the width and height passed, so 12 keeps it inside
    // the 13 pixel square.
    g.DrawRectangle(frame, box.X, box.Y, box.Width - 1, box.Height - 1);
    const Color mark = Color::FromKnownColor(enabled ? KnownColor::ControlText : KnownColor::GrayText);
    if (CheckState_ == CheckState::Checked) {
        System::Drawing::Pen pen(mark, 2.0f);
        // The tick is two strokes, down from (3, 6) to (5, 9) and up to (10, 3), with coordinates
        // fixed for a 13 pixel glyph.
        g.DrawLine(pen, box.X + 3, box.Y + 6, box.X + 5, box.Y + 9);
        g.DrawLine(pen, box.X + 5, box.Y + 9, box.X + 10, box.Y + 3);
    } else if (CheckState_ == CheckState::Indeterminate) {
        System::Drawing::SolidBrush fill(mark);
        // A filled square inset by 3 on each side: 13 - 6 = 7 pixels.
        g.FillRectangle(fill, box.X + 3, box.Y + 3, box.Width - 6, box.Height - 6);
    }
    PaintText(g);
    // Called last, so whatever the base paints lands on top of the glyph and text.
    ButtonBase::OnPaint(e);
}

}  // namespace System::Windows::Forms
