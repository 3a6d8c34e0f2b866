/*
 * Turns calls such as a click or a typed string into the raw events a form's window would report,
 * and drains the calling thread's work after each one. The driver keeps its own pointer position
 * and held modifiers and sends them along, so a press lands where the last move left the pointer.
 * Larger gestures are built from single events: typing goes through PressKey to KeyDown and KeyUp.
 */
#include "platform/forms/InputDriver.h"

#include "platform/forms/Detail/Utf8.h"
#include "platform/forms/Dispatcher.h"
#include "platform/forms/Form.h"
#include "platform/forms/INativeInputSink.h"
#include "platform/native/NativeConstants.h"

namespace System::Windows::Forms {

using System::Drawing::Point;

namespace {

// The modifier bit and the key that holds it.
struct ModifierKey {
    Keys bit;
    Keys key;
};
constexpr ModifierKey kModifierKeys[] = {
    {Keys::Shift, Keys::ShiftKey},
    {Keys::Control, Keys::ControlKey},
    {Keys::Alt, Keys::Menu},
};

// Looked up anew for each event, since handlers run between events and may dispose the form.
// Without a sink the event is dropped, though the driver's own state still changes.
INativeInputSink* SinkOf(const System::WeakRef<Form>& form) {
    Form* f = form.Get();
    return f && !f->IsDisposed() ? f->GetInputSink() : nullptr;
}

}  // namespace

InputDriver::InputDriver(Form& form) : form_(&form) {}

void InputDriver::Flush() { Dispatcher::Current().DoEvents(); }

void InputDriver::MoveTo(Point client) {
    position_ = client;
    if (INativeInputSink* sink = SinkOf(form_)) sink->OnNativeMouseMove(client, modifiers_);
    Flush();
}

void InputDriver::Leave() {
    // position_ stays as it was, so a later Press re-enters there: the router makes a move to that
    // point before the press.
    if (INativeInputSink* sink = SinkOf(form_)) sink->OnNativeMouseLeave();
    Flush();
}

void InputDriver::Press(MouseButtons button) {
    buttons_ = buttons_ | button;
    if (INativeInputSink* sink = SinkOf(form_)) sink->OnNativeMouseButton(button, true, position_, modifiers_);
    Flush();
}

void InputDriver::Release(MouseButtons button) {
    buttons_ = buttons_ & ~button;
    if (INativeInputSink* sink = SinkOf(form_)) sink->OnNativeMouseButton(button, false, position_, modifiers_);
    Flush();
}

void InputDriver::Click(MouseButtons button) {
    Press(button);
    Release(button);
}

void InputDriver::Click(Point client, MouseButtons button) {
    MoveTo(client);
    Click(button);
}

void InputDriver::DoubleClick(MouseButtons button) {
    Click(button);
    // The router pairs presses, not calls: after a quick Click at the same spot, the first press
    // here is the double click and the second a single one.
    Click(button);
}

void InputDriver::DoubleClick(Point client, MouseButtons button) {
    MoveTo(client);
    DoubleClick(button);
}

// Two notches give 240, minus one gives -120. The router clamps the delta to 16 bits, so turns
// beyond 273 notches are cut short.
void InputDriver::Wheel(int notches) { WheelDelta(notches * System::Native::WHEEL_DELTA); }

void InputDriver::WheelDelta(int delta, bool horizontal) {
    if (INativeInputSink* sink = SinkOf(form_)) sink->OnNativeMouseWheel(delta, horizontal, position_, modifiers_);
    Flush();
}

void InputDriver::ModifierDown(Keys modifier) {
    for (const ModifierKey& m : kModifierKeys) {
        if (m.bit != modifier || HasFlag(modifiers_, m.bit)) continue;
        // Set before sending, so the key's own down event already carries its bit; ModifierUp
        // likewise clears it first. A modifier already held sends nothing.
        modifiers_ = modifiers_ | m.bit;
        if (INativeInputSink* sink = SinkOf(form_)) sink->OnNativeKey(m.key, true, false, std::string(), modifiers_);
        Flush();
    }
}

void InputDriver::ModifierUp(Keys modifier) {
    for (const ModifierKey& m : kModifierKeys) {
        if (m.bit != modifier || !HasFlag(modifiers_, m.bit)) continue;
        modifiers_ = modifiers_ & ~m.bit;
        if (INativeInputSink* sink = SinkOf(form_)) sink->OnNativeKey(m.key, false, false, std::string(), modifiers_);
        Flush();
    }
}

void InputDriver::KeyDown(Keys keyData, const std::string& text) {
    for (const ModifierKey& m : kModifierKeys)
        if (HasFlag(keyData, m.bit)) ModifierDown(m.bit);
    // The modifier bits travel in modifiers_, so the event gets the bare key code.
    Keys code = keyData & Keys::KeyCode;
    // A modifier key named by its code holds its modifier.
    for (const ModifierKey& m : kModifierKeys)
        if (code == m.key) {
            ModifierDown(m.bit);
            return;
        }
    if (INativeInputSink* sink = SinkOf(form_)) sink->OnNativeKey(code, true, false, text, modifiers_);
    Flush();
}

void InputDriver::KeyUp(Keys keyData) {
    Keys code = keyData & Keys::KeyCode;
    for (const ModifierKey& m : kModifierKeys)
        if (code == m.key) {
            ModifierUp(m.bit);
            return;
        }
    if (INativeInputSink* sink = SinkOf(form_)) sink->OnNativeKey(code, false, false, std::string(), modifiers_);
    Flush();
    // This also releases a modifier held since an earlier call: with Shift down, typing "Ab" lets
    // go of Shift after the A.
    for (const ModifierKey& m : kModifierKeys)
        if (HasFlag(keyData, m.bit)) ModifierUp(m.bit);
}

void InputDriver::PressKey(Keys keyData, const std::string& text) {
    KeyDown(keyData, text);
    KeyUp(keyData);
}

void InputDriver::Type(const std::string& text) {
    for (char32_t c : Detail::DecodeUtf8(text)) {
        // Both 'c' and 'C' become A + 2, the capital with Shift; punctuation and accented letters
        // stay Packet and are carried by the text.
        Keys key = Keys::Packet;
        if (c >= U'a' && c <= U'z')
            key = static_cast<Keys>(static_cast<int>(Keys::A) + static_cast<int>(c - U'a'));
        else if (c >= U'A' && c <= U'Z')
            key = static_cast<Keys>(static_cast<int>(Keys::A) + static_cast<int>(c - U'A')) | Keys::Shift;
        else if (c >= U'0' && c <= U'9')
            key = static_cast<Keys>(static_cast<int>(Keys::D0) + static_cast<int>(c - U'0'));
        else if (c == U' ')
            key = Keys::Space;
        else if (c == U'\t')
            key = Keys::Tab;
        else if (c == U'\r' || c == U'\n')
            key = Keys::Return;
        // Enter types a carriage return, as the keyboard does.
        std::string typed;
        // Each character is its own stroke, so "\r\n" presses Enter twice.
        Detail::AppendUtf8(typed, c == U'\n' ? U'\r' : c);
        PressKey(key, typed);
    }
}

void InputDriver::Activate() {
    if (INativeInputSink* sink = SinkOf(form_)) sink->OnNativeFocus(true);
    Flush();
}

void InputDriver::Deactivate() {
    if (INativeInputSink* sink = SinkOf(form_)) sink->OnNativeFocus(false);
    Flush();
}

}  // namespace System::Windows::Forms
