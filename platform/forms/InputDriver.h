#pragma once
// Synthetic input for tests and self-tests: drives one form's window the way
// a window system would, through the form's input sink (the path the X11
// back end takes), at form client coordinates. After each event the calling
// thread's pending work runs (posted items, due timers, paint), as in a turn
// of the real loop. Time does not pass by itself: with the manual clock,
// Application::AdvanceTime between two clicks decides whether they make a
// double click.
//
//     InputDriver input(form);
//     input.Click({40, 12});
//     input.PressKey(Keys::Tab | Keys::Shift);
//     input.Type("abc");
#include <string>

#include "platform/drawing/Point.h"
#include "platform/forms/Keys.h"
#include "platform/forms/MouseButtons.h"
#include "platform/system/WeakRef.h"

namespace System::Windows::Forms {

class Form;

class InputDriver {
public:
    explicit InputDriver(Form& form);

    // ---- Mouse ------------------------------------------------------------------
    void MoveTo(System::Drawing::Point client);
    void MoveTo(int x, int y) { MoveTo(System::Drawing::Point(x, y)); }
    // The pointer leaves the window.
    void Leave();
    void Press(MouseButtons button = MouseButtons::Left);
    void Release(MouseButtons button = MouseButtons::Left);
    void Click(MouseButtons button = MouseButtons::Left);
    void Click(System::Drawing::Point client, MouseButtons button = MouseButtons::Left);
    void DoubleClick(MouseButtons button = MouseButtons::Left);
    void DoubleClick(System::Drawing::Point client, MouseButtons button = MouseButtons::Left);
    // Turns the wheel by whole notches (positive away from the user).
    void Wheel(int notches);
    // Turns the wheel by a raw delta (120 a notch).
    void WheelDelta(int delta, bool horizontal = false);
    System::Drawing::Point GetPosition() const { return position_; }
    MouseButtons GetButtons() const { return buttons_; }

    // ---- Keyboard -----------------------------------------------------------------
    // keyData may carry modifier bits: the Shift, Control and Alt keys they
    // name go down first (and, with KeyUp, up after the key).
    void KeyDown(Keys keyData, const std::string& text = std::string());
    void KeyUp(Keys keyData);
    // Down and up, typing `text` (nothing by default).
    void PressKey(Keys keyData, const std::string& text = std::string());
    // Types each character of a UTF-8 string as one key stroke: letters,
    // digits, space, Enter ('\r' or '\n') and Tab with their key codes
    // (capitals with Shift), anything else as a packet key.
    void Type(const std::string& text);
    Keys GetModifiers() const { return modifiers_; }

    // ---- Window focus -------------------------------------------------------------
    // The window gains or loses the keyboard (as on a window manager's say).
    void Activate();
    void Deactivate();

private:
    void ModifierDown(Keys modifier);
    void ModifierUp(Keys modifier);
    void Flush();

    System::WeakRef<Form> form_;
    System::Drawing::Point position_;
    MouseButtons buttons_ = MouseButtons::None;
    Keys modifiers_ = Keys::None;
};

}  // namespace System::Windows::Forms
