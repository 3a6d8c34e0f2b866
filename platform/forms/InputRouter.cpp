#include "platform/forms/InputRouter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "platform/forms/Clock.h"
#include "platform/forms/Control.h"
#include "platform/forms/Detail/NativeScrollBarInput.h"
#include "platform/forms/Detail/Utf8.h"
#include "platform/forms/Dispatcher.h"
#include "platform/forms/FocusManager.h"
#include "platform/forms/Form.h"
#include "platform/forms/INativeInputSink.h"
#include "platform/forms/SystemInformation.h"
#include "platform/native/NativeConstants.h"
#include "platform/native/User32.h"
#include "platform/system/WeakRef.h"

namespace System::Windows::Forms {

namespace Detail {

namespace {

namespace N = System::Native;
using System::WeakRef;
using System::Drawing::Point;
using System::Drawing::Rectangle;

// The control under a point of a top-level control's client area.
struct Hit {
    Control* control = nullptr;
    // The point is on the control's border or native scroll bars.
    bool nonClient = false;
    int code = N::HTNOWHERE;
};

class FormSink;

struct InputThread {
    WeakRef<Control> capture;
    WeakRef<Control> hot;  // under the pointer, has had MouseEnter
    MouseButtons buttons = MouseButtons::None;
    Keys modifiers = Keys::None;
    Point position;  // the pointer, in screen coordinates
    WeakRef<Form> pointerForm;
    Point pointerClient;
    bool pointerKnown = false;

    // The last press, for double clicks and for clicks that need the press
    // and the release on the same control.
    WeakRef<Control> lastDown;
    MouseButtons lastDownButton = MouseButtons::None;
    std::int64_t lastDownTime = 0;
    Point lastDownPosition;
    bool lastDownWasDouble = false;

    // MouseHover: once per entry, after the pointer rests within the hover
    // rectangle for the hover time.
    WeakRef<Control> hoverControl;
    Point hoverOrigin;
    Dispatcher::TimerId hoverTimer = 0;
    std::weak_ptr<Dispatcher> hoverDispatcher;

    std::map<const Form*, std::unique_ptr<FormSink>> sinks;
    // Sinks of dead forms replaced while input was being dispatched.
    std::vector<std::unique_ptr<FormSink>> retired;
    int dispatching = 0;
};

InputThread& State();

template <class T>
T* Alive(const WeakRef<T>& ref) {
    T* p = ref.Get();
    return p && !p->IsDisposed() ? p : nullptr;
}

bool InSubtree(Control* c, Control& top) { return c && (c == &top || top.Contains(c)); }

IntPtr Send(Control& c, int msg, IntPtr wParam, IntPtr lParam) {
    return N::SendMessage(c.GetHandle(), msg, wParam, lParam);
}

IntPtr PointParam(Point p) { return N::MAKELPARAM(p.X, p.Y); }

int KeyState(const InputThread& t) {
    int s = 0;
    if (HasFlag(t.buttons, MouseButtons::Left)) s |= N::MK_LBUTTON;
    if (HasFlag(t.buttons, MouseButtons::Right)) s |= N::MK_RBUTTON;
    if (HasFlag(t.buttons, MouseButtons::Middle)) s |= N::MK_MBUTTON;
    if (HasFlag(t.buttons, MouseButtons::XButton1)) s |= N::MK_XBUTTON1;
    if (HasFlag(t.buttons, MouseButtons::XButton2)) s |= N::MK_XBUTTON2;
    if (HasFlag(t.modifiers, Keys::Shift)) s |= N::MK_SHIFT;
    if (HasFlag(t.modifiers, Keys::Control)) s |= N::MK_CONTROL;
    return s;
}

int NonClientCode(Control& c, Point window) {
    if (c.GetScrollBarRectangle(N::SB_VERT).Contains(window)) return N::HTVSCROLL;
    if (c.GetScrollBarRectangle(N::SB_HORZ).Contains(window)) return N::HTHSCROLL;
    return N::HTBORDER;
}

// The deepest visible, enabled control at p (client coordinates of root),
// front-most first; a hidden or disabled control and its children are
// passed over, so the point falls to whatever is behind them.
Hit HitTest(Control& root, Point p) {
    Hit h;
    if (!root.GetClientRectangle().Contains(p)) {
        // The root's own edge: the native bars of an auto-scrolling form.
        const Padding edge = root.GetNonClientEdge();
        const Point window(p.X + edge.Left, p.Y + edge.Top);
        if (edge != Padding::Empty && Rectangle(0, 0, root.GetWidth(), root.GetHeight()).Contains(window)) {
            h.control = &root;
            h.nonClient = true;
            h.code = NonClientCode(root, window);
        }
        return h;
    }
    Control* c = &root;
    Point q = p;
    for (;;) {
        Control* next = nullptr;
        Point inNext;
        for (Control* k : c->Controls()) {
            if (!k->GetVisibleCore() || !k->GetEnabled() || k->IsDisposed()) continue;
            Rectangle b = k->GetBounds();
            if (!b.Contains(q)) continue;
            next = k;
            inNext = Point(q.X - b.X, q.Y - b.Y);
            break;
        }
        if (!next) {
            h.control = c;
            h.code = N::HTCLIENT;
            return h;
        }
        Padding edge = next->GetNonClientEdge();
        Rectangle client(edge.Left, edge.Top, next->GetClientSize().Width, next->GetClientSize().Height);
        if (!client.Contains(inNext)) {
            h.control = next;
            h.nonClient = true;
            h.code = NonClientCode(*next, inNext);
            return h;
        }
        c = next;
        q = Point(inNext.X - edge.Left, inNext.Y - edge.Top);
    }
}

// ---- Hover ------------------------------------------------------------------

void StopHover(InputThread& t) {
    if (t.hoverTimer != 0) {
        if (auto d = t.hoverDispatcher.lock()) d->RemoveTimer(t.hoverTimer);
        t.hoverTimer = 0;
    }
}

void HoverElapsed();

void StartHover(InputThread& t, Control& c) {
    StopHover(t);
    t.hoverControl = &c;
    t.hoverOrigin = t.position;
    std::shared_ptr<Dispatcher> d = Dispatcher::CurrentShared();
    t.hoverTimer = d->AddTimer(std::max(1, SystemInformation::GetMouseHoverTime()), [] { HoverElapsed(); });
    t.hoverDispatcher = d;
}

void HoverElapsed() {
    InputThread& t = State();
    StopHover(t);
    Control* c = Alive(t.hoverControl);
    t.hoverControl = nullptr;  // once per entry
    if (!c || c != Alive(t.hot)) return;
    Point local = c->PointToClient(t.position);
    Send(*c, N::WM_MOUSEHOVER, KeyState(t), PointParam(local));
}

// A move within the hover rectangle keeps the count going; a larger one
// starts it again from the new place.
void TrackHover(InputThread& t) {
    Control* c = Alive(t.hoverControl);
    if (!c || t.hoverTimer == 0) return;
    System::Drawing::Size s = SystemInformation::GetMouseHoverSize();
    if (std::abs(t.position.X - t.hoverOrigin.X) > s.Width / 2 ||
        std::abs(t.position.Y - t.hoverOrigin.Y) > s.Height / 2)
        StartHover(t, *c);
}

// ---- Enter and leave ----------------------------------------------------------

void SetHot(InputThread& t, Control* next) {
    Control* old = Alive(t.hot);
    if (old == next) return;
    StopHover(t);
    t.hoverControl = nullptr;
    t.hot = next;
    if (old) Send(*old, N::WM_MOUSELEAVE, 0, 0);
    Control* n = Alive(t.hot);
    if (!n || n != next) return;
    WeakRef<Control> ref(n);
    InputRouter::RaiseMouseEnter(*n);
    if ((n = Alive(ref)) && n == Alive(t.hot)) StartHover(t, *n);
}

// What is under the pointer for enter/leave purposes: the client area of
// the hit control; while a control holds the capture, only that control.
Control* HotFor(InputThread& t, const Hit& h) {
    Control* under = h.nonClient ? nullptr : h.control;
    Control* cap = Alive(t.capture);
    if (cap && under != cap) return nullptr;
    return under;
}

// ---- Raw input ------------------------------------------------------------------

void Move(const WeakRef<Form>& formRef, Point p, Keys modifiers) {
    InputThread& t = State();
    Form* form = Alive(formRef);
    if (!form) return;
    t.modifiers = modifiers;
    t.position = form->PointToScreen(p);
    t.pointerForm = form;
    t.pointerClient = p;
    t.pointerKnown = true;
    // A press held on a native scroll bar takes the pointer's moves.
    if (NativeScrollBarInput::IsTracking()) {
        NativeScrollBarInput::Move(t.position);
        return;
    }
    Hit h = HitTest(*form, p);
    WeakRef<Control> hitRef(h.control);
    SetHot(t, HotFor(t, h));
    TrackHover(t);
    if (Control* cap = Alive(t.capture)) {
        Send(*cap, N::WM_MOUSEMOVE, KeyState(t), PointParam(cap->PointToClient(t.position)));
        return;
    }
    Control* target = Alive(hitRef);
    if (!target) return;
    if (h.nonClient)
        Send(*target, N::WM_NCMOUSEMOVE, h.code, PointParam(t.position));
    else
        Send(*target, N::WM_MOUSEMOVE, KeyState(t), PointParam(target->PointToClient(t.position)));
}

int ButtonMessage(MouseButtons button, bool down, bool doubleClick, bool nonClient) {
    static constexpr int client[][3] = {
        {N::WM_LBUTTONDOWN, N::WM_LBUTTONUP, N::WM_LBUTTONDBLCLK},
        {N::WM_RBUTTONDOWN, N::WM_RBUTTONUP, N::WM_RBUTTONDBLCLK},
        {N::WM_MBUTTONDOWN, N::WM_MBUTTONUP, N::WM_MBUTTONDBLCLK},
        {N::WM_XBUTTONDOWN, N::WM_XBUTTONUP, N::WM_XBUTTONDBLCLK},
    };
    static constexpr int edge[][3] = {
        {N::WM_NCLBUTTONDOWN, N::WM_NCLBUTTONUP, N::WM_NCLBUTTONDBLCLK},
        {N::WM_NCRBUTTONDOWN, N::WM_NCRBUTTONUP, N::WM_NCRBUTTONDBLCLK},
        {N::WM_NCMBUTTONDOWN, N::WM_NCMBUTTONUP, N::WM_NCMBUTTONDBLCLK},
        {N::WM_NCXBUTTONDOWN, N::WM_NCXBUTTONUP, N::WM_NCXBUTTONDBLCLK},
    };
    int row = button == MouseButtons::Left     ? 0
              : button == MouseButtons::Right  ? 1
              : button == MouseButtons::Middle ? 2
                                               : 3;
    int col = !down ? 1 : doubleClick ? 2 : 0;
    return nonClient ? edge[row][col] : client[row][col];
}

IntPtr ButtonWParam(const InputThread& t, MouseButtons button) {
    int high = button == MouseButtons::XButton1 ? N::XBUTTON1 : button == MouseButtons::XButton2 ? N::XBUTTON2 : 0;
    return N::MAKEWPARAM(KeyState(t), high);
}

// Two presses of one button on one control within the double-click time
// and rectangle make a double click; the press after it starts again.
bool IsDoubleClick(InputThread& t, Control& target, MouseButtons button) {
    const std::int64_t now = Clock::NowMs();
    const System::Drawing::Size area = SystemInformation::GetDoubleClickSize();
    const bool dbl = !t.lastDownWasDouble && Alive(t.lastDown) == &target && t.lastDownButton == button &&
                     now - t.lastDownTime <= SystemInformation::GetDoubleClickTime() &&
                     std::abs(t.position.X - t.lastDownPosition.X) <= area.Width / 2 &&
                     std::abs(t.position.Y - t.lastDownPosition.Y) <= area.Height / 2;
    t.lastDown = &target;
    t.lastDownButton = button;
    t.lastDownTime = now;
    t.lastDownPosition = t.position;
    t.lastDownWasDouble = dbl;
    return dbl;
}

void Button(const WeakRef<Form>& formRef, MouseButtons button, bool down, Point p, Keys modifiers) {
    InputThread& t = State();
    if (button == MouseButtons::None) return;
    Form* form = Alive(formRef);
    if (!form) return;
    // The press or release happens where the pointer is.
    if (!t.pointerKnown || t.pointerForm.Get() != form || t.pointerClient != p) Move(formRef, p, modifiers);
    if (!(form = Alive(formRef))) return;
    t.modifiers = modifiers;
    t.position = form->PointToScreen(p);
    if (down) {
        // A press in a window that does not have the keyboard activates it.
        if (FocusManager::GetActiveRoot() != form) {
            FocusManager::ActivateRoot(*form);
            if (!(form = Alive(formRef))) return;
        }
        t.buttons = t.buttons | button;
        if (NativeScrollBarInput::IsTracking()) return;
        Hit h;
        Control* target = Alive(t.capture);
        if (!target) {
            h = HitTest(*form, p);
            target = h.control;
        }
        if (!target) return;
        const bool dbl = IsDoubleClick(t, *target, button);
        if (h.nonClient) {
            Send(*target, ButtonMessage(button, true, dbl, true), h.code, PointParam(t.position));
            return;
        }
        // Implicit capture: until the last button is up, the pointer's
        // messages go to the control that was pressed.
        if (!Alive(t.capture)) t.capture = target;
        Send(*target, ButtonMessage(button, true, dbl, false), ButtonWParam(t, button),
             PointParam(target->PointToClient(t.position)));
        return;
    }
    t.buttons = t.buttons & ~button;
    if (NativeScrollBarInput::IsTracking()) {
        if (button == MouseButtons::Left) NativeScrollBarInput::Release();
        return;
    }
    Hit h;
    Control* target = Alive(t.capture);
    if (!target) {
        h = HitTest(*form, p);
        target = h.control;
    }
    // A press that went to another control (its capture ended early) is
    // not completed by this release.
    if (Control* pressed = Alive(t.lastDown); pressed && pressed != target) InputRouter::ForgetPress(*pressed, button);
    if (target) {
        if (h.nonClient)
            Send(*target, ButtonMessage(button, false, false, true), h.code, PointParam(t.position));
        else
            Send(*target, ButtonMessage(button, false, false, false), ButtonWParam(t, button),
                 PointParam(target->PointToClient(t.position)));
    }
    if (t.buttons == MouseButtons::None && t.capture.Get()) {
        t.capture = nullptr;
        // Without the capture the control under the pointer is hot again.
        if ((form = Alive(formRef))) SetHot(t, HotFor(t, HitTest(*form, t.pointerClient)));
    }
}

void Wheel(const WeakRef<Form>& formRef, int delta, bool horizontal, Point p, Keys modifiers) {
    InputThread& t = State();
    Form* form = Alive(formRef);
    if (!form) return;
    t.modifiers = modifiers;
    t.position = form->PointToScreen(p);
    // The wheel goes to the focused control and from there up to its parents.
    Control* target = FocusManager::GetFocused();
    if (!target || target->GetTopLevelControl() != form) target = form;
    delta = std::clamp(delta, -32768, 32767);
    Send(*target, horizontal ? N::WM_MOUSEHWHEEL : N::WM_MOUSEWHEEL, N::MAKEWPARAM(KeyState(t), delta),
         PointParam(t.position));
}

void LeaveWindow(const WeakRef<Form>& formRef) {
    InputThread& t = State();
    Form* form = Alive(formRef);
    if (t.pointerForm.Get() == form) t.pointerKnown = false;
    // Under a capture the captured control follows the pointer on its own.
    if (!form || Alive(t.capture)) return;
    Control* hot = Alive(t.hot);
    if (hot && hot->GetTopLevelControl() == form) SetHot(t, nullptr);
}

// Runs the preview and the dialog-key steps; true when the message was
// consumed there (it then never reaches the control's window procedure).
bool PreProcess(Control& target, Message& m) {
    WeakRef<Control> ref(&target);
    if (m.Msg == N::WM_KEYDOWN || m.Msg == N::WM_SYSKEYDOWN) {
        PreviewKeyDownEventArgs e(static_cast<Keys>(m.WParam & 0xFFFF) | State().modifiers);
        InputRouter::RaisePreviewKeyDown(target, e);
        if (!Alive(ref)) return true;
        if (e.GetIsInputKey()) return false;
    }
    return target.PreProcessMessage(m);
}

void Key(const WeakRef<Form>& formRef, Keys keyCode, bool down, bool repeat, const std::string& text, Keys modifiers) {
    InputThread& t = State();
    Form* form = Alive(formRef);
    if (!form) return;
    t.modifiers = modifiers & Keys::Modifiers;
    keyCode = keyCode & Keys::KeyCode;
    if (down && FocusManager::GetActiveRoot() != form) {
        FocusManager::ActivateRoot(*form);
        if (!(form = Alive(formRef))) return;
    }
    Control* target = FocusManager::GetFocused();
    if (!target || target->GetTopLevelControl() != form) target = form;
    WeakRef<Control> ref(target);
    // Alt combinations (but not AltGr, which is Control+Alt) and F10 are
    // system keys.
    const bool alt = HasFlag(t.modifiers, Keys::Alt) && !HasFlag(t.modifiers, Keys::Control);
    const bool sys = alt || keyCode == Keys::F10 || (keyCode == Keys::Menu && !HasFlag(t.modifiers, Keys::Control));
    const IntPtr context = alt ? (IntPtr(1) << 29) : 0;
    const IntPtr handle = target->GetHandle();
    if (!down) {
        Message m = Message::Create(handle, sys ? N::WM_SYSKEYUP : N::WM_KEYUP, static_cast<IntPtr>(keyCode),
                                    1 | context | (IntPtr(1) << 30) | (IntPtr(1) << 31));
        if (!PreProcess(*target, m) && (target = Alive(ref))) Send(*target, m.Msg, m.WParam, m.LParam);
        return;
    }
    const IntPtr lParam = 1 | context | (repeat ? (IntPtr(1) << 30) : 0);
    Message m = Message::Create(handle, sys ? N::WM_SYSKEYDOWN : N::WM_KEYDOWN, static_cast<IntPtr>(keyCode), lParam);
    if (PreProcess(*target, m) || !(target = Alive(ref))) return;
    InputRouter::SetSuppressKeyPress(*target, false);
    Send(*target, m.Msg, m.WParam, m.LParam);
    if (!(target = Alive(ref)) || InputRouter::GetSuppressKeyPress(*target)) return;
    // The characters the key typed follow its key down, to the same control.
    for (char32_t c : DecodeUtf8(text)) {
        Message ch = Message::Create(handle, sys ? N::WM_SYSCHAR : N::WM_CHAR, static_cast<IntPtr>(c), lParam);
        if (!PreProcess(*target, ch) && (target = Alive(ref))) Send(*target, ch.Msg, ch.WParam, ch.LParam);
        if (!(target = Alive(ref))) return;
    }
}

void WindowFocus(const WeakRef<Form>& formRef, bool focused) {
    Form* form = Alive(formRef);
    if (!form) return;
    if (focused)
        FocusManager::ActivateRoot(*form);
    else
        FocusManager::DeactivateRoot(*form);
}

// The sink of one form's window. Each call hands a copy of the form
// reference on and touches nothing of the sink afterwards.
class FormSink final : public INativeInputSink {
public:
    explicit FormSink(Form& form) : form_(&form) {}
    Form* GetForm() const { return form_.Get(); }

    void OnNativeMouseMove(Point client, Keys modifiers) override {
        Scope s;
        Move(WeakRef<Form>(form_), client, modifiers);
    }
    void OnNativeMouseButton(MouseButtons button, bool down, Point client, Keys modifiers) override {
        Scope s;
        Button(WeakRef<Form>(form_), button, down, client, modifiers);
    }
    void OnNativeMouseWheel(int delta, bool horizontal, Point client, Keys modifiers) override {
        Scope s;
        Wheel(WeakRef<Form>(form_), delta, horizontal, client, modifiers);
    }
    void OnNativeMouseLeave() override {
        Scope s;
        LeaveWindow(WeakRef<Form>(form_));
    }
    void OnNativeKey(Keys keyCode, bool down, bool repeat, const std::string& text, Keys modifiers) override {
        Scope s;
        Key(WeakRef<Form>(form_), keyCode, down, repeat, text, modifiers);
    }
    void OnNativeFocus(bool focused) override {
        Scope s;
        WindowFocus(WeakRef<Form>(form_), focused);
    }

private:
    // While input is being dispatched no sink is freed.
    struct Scope {
        Scope() { ++State().dispatching; }
        ~Scope() { --State().dispatching; }
    };
    WeakRef<Form> form_;
};

InputThread& State() {
    thread_local InputThread t;
    return t;
}

}  // namespace

// ============================================================================
// InputRouter
// ============================================================================

Control* InputRouter::Live(Control* control) { return control && !control->IsDisposed() ? control : nullptr; }

INativeInputSink* InputRouter::SinkFor(Form& form) {
    InputThread& t = State();
    if (t.dispatching == 0) {
        t.retired.clear();
        for (auto it = t.sinks.begin(); it != t.sinks.end();) {
            if (!it->second->GetForm())
                it = t.sinks.erase(it);
            else
                ++it;
        }
    }
    std::unique_ptr<FormSink>& slot = t.sinks[&form];
    if (!slot || slot->GetForm() != &form) {
        // A dead form's sink at a reused address is kept until no input is
        // being dispatched; a fresh one takes its place in the map.
        if (slot && t.dispatching > 0) t.retired.push_back(std::move(slot));
        slot = std::make_unique<FormSink>(form);
    }
    return slot.get();
}

MouseButtons InputRouter::GetMouseButtons() { return State().buttons; }
Point InputRouter::GetMousePosition() { return State().position; }
Keys InputRouter::GetModifierKeys() { return State().modifiers; }

Control* InputRouter::GetCapture() { return Alive(State().capture); }

void InputRouter::SetCapture(Control* control) { State().capture = control; }

void InputRouter::RaiseMouseEnter(Control& control) {
    EventArgs e;
    control.OnMouseEnter(e);
}

void InputRouter::RaisePreviewKeyDown(Control& control, PreviewKeyDownEventArgs& e) { control.OnPreviewKeyDown(e); }

void InputRouter::SetSuppressKeyPress(Control& control, bool value) { control.suppressKeyPress_ = value; }

bool InputRouter::GetSuppressKeyPress(const Control& control) { return control.suppressKeyPress_; }

void InputRouter::ForgetPress(Control& control, MouseButtons button) {
    control.pressedButtons_ &= ~static_cast<int>(button);
    control.doubleClickButtons_ &= ~static_cast<int>(button);
}

void InputRouter::OnControlUnavailable(Control& control) {
    InputThread& t = State();
    if (InSubtree(t.capture.Get(), control)) t.capture = nullptr;
    FocusManager::OnControlUnavailable(control);
}

namespace {

// Capture, enter/leave and hover tracking forget a control (and what is
// inside it) without raising anything.
void Forget(InputThread& t, Control& control) {
    if (InSubtree(t.capture.Get(), control)) t.capture = nullptr;
    if (InSubtree(t.hot.Get(), control)) t.hot = nullptr;
    if (InSubtree(t.hoverControl.Get(), control)) {
        StopHover(t);
        t.hoverControl = nullptr;
    }
}

}  // namespace

void InputRouter::OnControlRemoved(Control& owner, Control& removed) {
    Forget(State(), removed);
    FocusManager::OnControlRemoved(owner, removed);
}

void InputRouter::OnControlDisposing(Control& control) { Forget(State(), control); }

}  // namespace Detail

// The form's window hands its raw input to the router.
INativeInputSink* Form::GetInputSink() { return Detail::InputRouter::SinkFor(*this); }

}  // namespace System::Windows::Forms
