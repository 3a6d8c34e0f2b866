/*
 * Lets a decimal value be typed, stepped or set, while range_ decides which value results. While
 * editing_ is set the control shows editText_; otherwise it shows the value formatted by range_.
 * Typing only changes editText_, and CommitEdit later parses it into range_ on Enter, on loss of
 * focus or before a step. Changes to the value or its limits end in Changed, which drops the edit,
 * repaints and raises ValueChanged if the value moved.
 */
#include "platform/forms/NumericUpDown.h"

#include <algorithm>

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/KnownColor.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/TextFormatFlags.h"
#include "platform/drawing/TextRenderer.h"
#include "platform/forms/Detail/VerticalArrow.h"
#include "platform/native/NativeConstants.h"

namespace System::Windows::Forms {

using System::Decimal;
using System::Drawing::Color;
using System::Drawing::KnownColor;
using System::Drawing::Rectangle;

ORVA_REGISTER_TYPE(NumericUpDown) {
    t.DefaultEvent("ValueChanged").DefaultProperty("Value");
    t.Property("Value", &NumericUpDown::GetValue, &NumericUpDown::SetValue)
        .Category("Appearance")
        .DefaultValue(System::TypeOf<Decimal>(), "0");
    // Changing a limit can affect other properties, so All asks a property grid to read them
    // again.
    t.Property("Minimum", &NumericUpDown::GetMinimum, &NumericUpDown::SetMinimum)
        .Category("Data")
        .RefreshProperties(System::ComponentModel::RefreshProperties::All)
        .DefaultValue(System::TypeOf<Decimal>(), "0");
    t.Property("Maximum", &NumericUpDown::GetMaximum, &NumericUpDown::SetMaximum)
        .Category("Data")
        .RefreshProperties(System::ComponentModel::RefreshProperties::All)
        .DefaultValue(System::TypeOf<Decimal>(), "100");
    t.Property("Increment", &NumericUpDown::GetIncrement, &NumericUpDown::SetIncrement)
        .Category("Data")
        .DefaultValue(System::TypeOf<Decimal>(), "1");
    t.Property("DecimalPlaces", &NumericUpDown::GetDecimalPlaces, &NumericUpDown::SetDecimalPlaces)
        .Category("Data")
        .DefaultValue(0);
    t.Event("ValueChanged", "Action");
}

NumericUpDown::NumericUpDown() {
    InitializeDefaultSize(DefaultSize);
    // ResizeRedraw is needed because the buttons are placed from the right edge and split the
    // height, so a new size moves them.
    SetStyle(ControlStyles::UserPaint | ControlStyles::OptimizedDoubleBuffer | ControlStyles::ResizeRedraw, true);
    SetStyle(ControlStyles::StandardDoubleClick, false);
}

NumericUpDown::~NumericUpDown() = default;

// Clears editing_ before the event, so a handler that calls GetText sees the new value and not the
// typed text.
void NumericUpDown::Changed(bool valueChanged) {
    editing_ = false;
    Invalidate();
    if (valueChanged) {
        EventArgs e;
        OnValueChanged(e);
    }
}

// Setting the value or a limit abandons text being typed, even if the value stays the same.
void NumericUpDown::SetValue(const Decimal& value) { Changed(range_.SetValue(value)); }
void NumericUpDown::SetMinimum(const Decimal& value) { Changed(range_.SetMinimum(value)); }
void NumericUpDown::SetMaximum(const Decimal& value) { Changed(range_.SetMaximum(value)); }

// The increment is not displayed, so there is no repaint and a running edit goes on.
void NumericUpDown::SetIncrement(const Decimal& value) { range_.SetIncrement(value); }

void NumericUpDown::SetDecimalPlaces(int value) {
    range_.SetDecimalPlaces(value);
    Invalidate();
}

// Commits first so that the step starts from what the user typed: a typed 7 with an increment of 1
// becomes 8. The commit and the step can each raise ValueChanged.
void NumericUpDown::UpButton() {
    CommitEdit();
    Changed(range_.Up());
}

void NumericUpDown::DownButton() {
    CommitEdit();
    Changed(range_.Down());
}

// The reference is to shown_, which the next call overwrites; copy the text to keep it.
const std::string& NumericUpDown::GetText() const {
    shown_ = editing_ ? editText_ : range_.Format();
    return shown_;
}

void NumericUpDown::SetText(const std::string& value) {
    editing_ = false;
    // ValueChanged, if raised, comes before TextChanged, which is raised on each call even when
    // the value stays the same.
    Changed(range_.Parse(value));
    EventArgs e;
    OnTextChanged(e);
}

void NumericUpDown::CommitEdit() {
    // Without an edit there is nothing to parse, so callers need not check first.
    if (!editing_) return;
    editing_ = false;
    Changed(range_.Parse(editText_));
}

void NumericUpDown::OnValueChanged(EventArgs& e) { RaiseEvent(ValueChanged, e); }

// Claims the stepping keys as input, so that they reach OnKeyDown instead of moving the focus.
bool NumericUpDown::IsInputKey(Keys keyData) {
    return Detail::VerticalArrowStep(keyData) != 0 || Control::IsInputKey(keyData);
}

void NumericUpDown::OnKeyDown(KeyEventArgs& e) {
    Control::OnKeyDown(e);
    const int step = Detail::VerticalArrowStep(e.GetKeyData());
    // The base call above runs first, so a key it leaves marked as handled does not step the
    // value.
    if (e.GetHandled() || step == 0) return;
    step > 0 ? UpButton() : DownButton();
    e.SetHandled(true);
}

void NumericUpDown::OnKeyPress(KeyPressEventArgs& e) {
    Control::OnKeyPress(e);
    if (e.GetHandled()) return;
    const char32_t c = e.GetKeyChar();
    if (c == U'\r') {
        CommitEdit();
        e.SetHandled(true);
        return;
    }
    // An edit starts from the formatted value, so keys work on its end: with 12 shown, typing 5
    // gives 125 and a backspace gives 1.
    if (!editing_) {
        editText_ = range_.Format();
        editing_ = true;
    }
    if (c == U'\b') {
        if (!editText_.empty()) editText_.pop_back();
    } else if ((c >= U'0' && c <= U'9') || c == U'-' || c == U'.') {
        // Accepts these characters in any order, so text such as 1-2 can be typed; it is judged
        // when Parse reads it. The cast loses nothing, as they are all ASCII.
        editText_ += static_cast<char>(c);
    } else {
        return;
    }
    e.SetHandled(true);
    Invalidate();
}

void NumericUpDown::OnLostFocus(EventArgs& e) {
    // Committed before the base call, so code run from there already sees the final value.
    CommitEdit();
    Control::OnLostFocus(e);
}

void NumericUpDown::OnMouseDown(MouseEventArgs& e) {
    Control::OnMouseDown(e);
    if (e.GetButton() != MouseButtons::Left) return;
    Focus();
    const Rectangle client = GetClientRectangle();
    // A click on the text only takes the focus. In a client area 120 wide the buttons begin at
    // 104.
    if (e.GetX() < client.GetRight() - ButtonWidth) return;
    if (e.GetY() < client.Height / 2)
        UpButton();
    else
        DownButton();
}

void NumericUpDown::OnPaint(PaintEventArgs& e) {
    auto& g = e.GetGraphics();
    const Rectangle client = GetClientRectangle();
    const bool enabled = GetEnabled();
    System::Drawing::SolidBrush back(enabled ? GetBackColor() : Color::FromKnownColor(KnownColor::Control));
    g.FillRectangle(back, client);
    System::Drawing::Pen frame(Color::FromKnownColor(KnownColor::ControlDark));
    g.DrawRectangle(frame, client.X, client.Y, client.Width - 1, client.Height - 1);

    const int buttonX = client.GetRight() - ButtonWidth;
    Rectangle text(client.X + 3, client.Y, std::max(0, buttonX - client.X - 3), client.Height);
    TextRenderer::DrawText(g, GetText(), GetFont(), text,
                           enabled ? GetForeColor() : Color::FromKnownColor(KnownColor::GrayText),
                           TextFormatFlags::Left | TextFormatFlags::VerticalCenter | TextFormatFlags::SingleLine);

    System::Drawing::SolidBrush face(Color::FromKnownColor(KnownColor::Control));
    // Rounds down, so an odd height gives the spare pixel to the lower button: 21 splits into 10
    // and 11. OnMouseDown divides at the same place, and the two must stay in step.
    const int half = client.Height / 2;
    g.FillRectangle(face, buttonX, client.Y, ButtonWidth, client.Height);
    g.DrawRectangle(frame, buttonX, client.Y, ButtonWidth - 1, half - 1);
    g.DrawRectangle(frame, buttonX, client.Y + half, ButtonWidth - 1, client.Height - half - 1);
    System::Drawing::SolidBrush arrow(Color::FromKnownColor(enabled ? KnownColor::ControlText : KnownColor::GrayText));
    // Floating point keeps the arrows centred when a button's height is odd.
    const float cx = buttonX + ButtonWidth / 2.0f;
    const float up = client.Y + half / 2.0f, down = client.Y + half + (client.Height - half) / 2.0f;
    g.FillPolygon(arrow, std::vector<System::Drawing::PointF>{{cx - 3, up + 1.5f}, {cx + 3, up + 1.5f}, {cx, up - 1.5f}});
    g.FillPolygon(arrow,
                  std::vector<System::Drawing::PointF>{{cx - 3, down - 1.5f}, {cx + 3, down - 1.5f}, {cx, down + 1.5f}});
    Control::OnPaint(e);
}

}  // namespace System::Windows::Forms
