// Control's mouse, keyboard and focus members: the window-message handlers
// that turn input messages into events, the key pipeline's virtual steps,
// and the focus and capture properties.
#include <algorithm>
#include <vector>

#include "platform/forms/Control.h"
#include "platform/forms/FocusManager.h"
#include "platform/forms/InputRouter.h"
#include "platform/native/NativeConstants.h"
#include "platform/native/User32.h"
#include "platform/system/WeakRef.h"

namespace System::Windows::Forms {

namespace N = System::Native;
using System::Drawing::Point;

namespace {

bool IsLive(const System::WeakRef<Control>& ref) { return Detail::InputRouter::Live(ref.Get()) != nullptr; }

MouseButtons XButtonOf(IntPtr wParam) {
    return N::HIWORD(wParam) == N::XBUTTON2 ? MouseButtons::XButton2 : MouseButtons::XButton1;
}

// The dialog codes that make a key an input key of the control.
int DialogCodeMask(Keys keyCode) {
    int mask = N::DLGC_WANTALLKEYS;
    switch (keyCode) {
        case Keys::Tab: mask |= N::DLGC_WANTTAB; break;
        case Keys::Left:
        case Keys::Right:
        case Keys::Up:
        case Keys::Down: mask |= N::DLGC_WANTARROWS; break;
        default: break;
    }
    return mask;
}

}  // namespace

// ============================================================================
// Statics, focus and capture
// ============================================================================

MouseButtons Control::GetMouseButtons() { return Detail::InputRouter::GetMouseButtons(); }
Point Control::GetMousePosition() { return Detail::InputRouter::GetMousePosition(); }
Keys Control::GetModifierKeys() { return Detail::InputRouter::GetModifierKeys(); }

bool Control::CanFocus() const { return !IsDisposed() && GetVisible() && GetEnabled(); }

bool Control::GetFocused() const { return Detail::FocusManager::GetFocused() == this; }

bool Control::GetContainsFocus() const {
    Control* f = Detail::FocusManager::GetFocused();
    return f && (f == this || Contains(f));
}

bool Control::Focus() {
    if (!CanFocus()) return false;
    System::WeakRef<Control> self(this);
    Detail::FocusManager::MoveFocus(*this, Detail::FocusManager::Path::Focus);
    return IsLive(self) && GetContainsFocus();
}

void Control::Select() { Select(false, false); }

void Control::Select(bool directed, bool forward) {
    if (!CanSelect()) return;
    Detail::FocusManager::MoveFocus(*this, Detail::FocusManager::Path::Select);
}

bool Control::SelectNextControl(Control* ctl, bool forward, bool tabStopOnly, bool nested, bool wrap) {
    if (ctl == this || (ctl && !Contains(ctl))) ctl = nullptr;
    // A container whose own children take part in the order is not a stop of
    // its own: the order goes into it.
    auto isStop = [&](Control* c) {
        if (!c->CanSelect() || (tabStopOnly && !c->GetTabStop())) return false;
        if (!nested || !c->GetStyle(ControlStyles::ContainerControl)) return true;
        for (Control* d = c->GetNextControl(nullptr, true); d; d = c->GetNextControl(d, true))
            if (d->CanSelect() && (!tabStopOnly || d->GetTabStop())) return false;
        return true;
    };
    // Direct children only, in TabIndex order (ties in collection order).
    std::vector<Control*> children;
    if (!nested) {
        children = Controls().ToVector();
        std::stable_sort(children.begin(), children.end(),
                         [](Control* a, Control* b) { return a->GetTabIndex() < b->GetTabIndex(); });
    }
    auto next = [&](Control* c) -> Control* {
        if (nested) return GetNextControl(c, forward);
        auto it = std::find(children.begin(), children.end(), c);
        if (it == children.end()) return children.empty() ? nullptr : (forward ? children.front() : children.back());
        if (forward) return ++it == children.end() ? nullptr : *it;
        return it == children.begin() ? nullptr : *(it - 1);
    };
    Control* const start = ctl;
    bool wrapped = false;
    for (Control* c = next(start);; c = next(c)) {
        if (!c) {
            if (!wrap || wrapped) break;
            wrapped = true;
            c = next(nullptr);
            if (!c) break;
        }
        if (isStop(c)) {
            c->Select(true, forward);
            return true;
        }
        // Round the whole order without another stop.
        if (c == start) break;
    }
    return false;
}

bool Control::GetCapture() const { return Detail::InputRouter::GetCapture() == this; }

void Control::SetCapture(bool value) {
    if (value) {
        if (!IsDisposed()) Detail::InputRouter::SetCapture(this);
    } else if (GetCapture()) {
        Detail::InputRouter::SetCapture(nullptr);
    }
}

// ============================================================================
// The key pipeline
// ============================================================================

bool Control::PreProcessMessage(Message& msg) {
    if (msg.Msg == N::WM_KEYDOWN || msg.Msg == N::WM_SYSKEYDOWN) {
        Keys keyData = static_cast<Keys>(msg.WParam & 0xFFFF) | GetModifierKeys();
        if (ProcessCmdKey(msg, keyData)) return true;
        if (IsInputKey(keyData)) return false;
        return ProcessDialogKey(keyData);
    }
    if (msg.Msg == N::WM_CHAR || msg.Msg == N::WM_SYSCHAR) {
        char32_t c = static_cast<char32_t>(msg.WParam);
        if (msg.Msg == N::WM_CHAR && IsInputChar(c)) return false;
        return ProcessDialogChar(c);
    }
    return false;
}

bool Control::ProcessCmdKey(Message& msg, Keys keyData) { return parent_ && parent_->ProcessCmdKey(msg, keyData); }

bool Control::IsInputKey(Keys keyData) {
    if (HasFlag(keyData, Keys::Alt) || !IsHandleCreated()) return false;
    int mask = DialogCodeMask(keyData & Keys::KeyCode);
    return (N::SendMessage(GetHandle(), N::WM_GETDLGCODE, 0, 0) & mask) != 0;
}

bool Control::IsInputChar(char32_t charCode) {
    if (!IsHandleCreated()) return false;
    int mask = N::DLGC_WANTCHARS | N::DLGC_WANTALLKEYS;
    if (charCode == U'\t') mask |= N::DLGC_WANTTAB;
    return (N::SendMessage(GetHandle(), N::WM_GETDLGCODE, 0, 0) & mask) != 0;
}

bool Control::ProcessDialogKey(Keys keyData) { return parent_ && parent_->ProcessDialogKey(keyData); }

bool Control::ProcessDialogChar(char32_t charCode) { return parent_ && parent_->ProcessDialogChar(charCode); }

// ============================================================================
// Window messages
// ============================================================================

void Control::WmMouse(Message& m) {
    switch (m.Msg) {
        case N::WM_MOUSEMOVE: {
            System::WeakRef<Control> self(this);
            if (!GetStyle(ControlStyles::UserMouse)) {
                DefWndProc(m);
                if (!IsLive(self)) return;
            }
            MouseEventArgs e(GetMouseButtons(), 0, N::GET_X_LPARAM(m.LParam), N::GET_Y_LPARAM(m.LParam), 0);
            OnMouseMove(e);
            return;
        }
        case N::WM_LBUTTONDOWN: WmMouseDown(m, MouseButtons::Left, 1); return;
        case N::WM_LBUTTONDBLCLK: WmMouseDown(m, MouseButtons::Left, 2); return;
        case N::WM_RBUTTONDOWN: WmMouseDown(m, MouseButtons::Right, 1); return;
        case N::WM_RBUTTONDBLCLK: WmMouseDown(m, MouseButtons::Right, 2); return;
        case N::WM_MBUTTONDOWN: WmMouseDown(m, MouseButtons::Middle, 1); return;
        case N::WM_MBUTTONDBLCLK: WmMouseDown(m, MouseButtons::Middle, 2); return;
        case N::WM_XBUTTONDOWN: WmMouseDown(m, XButtonOf(m.WParam), 1); return;
        case N::WM_XBUTTONDBLCLK: WmMouseDown(m, XButtonOf(m.WParam), 2); return;
        case N::WM_LBUTTONUP: WmMouseUp(m, MouseButtons::Left); return;
        case N::WM_RBUTTONUP: WmMouseUp(m, MouseButtons::Right); return;
        case N::WM_MBUTTONUP: WmMouseUp(m, MouseButtons::Middle); return;
        case N::WM_XBUTTONUP: WmMouseUp(m, XButtonOf(m.WParam)); return;
        case N::WM_MOUSEWHEEL: WmMouseWheel(m); return;
        case N::WM_MOUSEHWHEEL: BubbleWheel(m); return;
        case N::WM_MOUSELEAVE: {
            EventArgs e;
            OnMouseLeave(e);
            return;
        }
        case N::WM_MOUSEHOVER: {
            EventArgs e;
            OnMouseHover(e);
            return;
        }
        default: DefWndProc(m); return;
    }
}

void Control::WmMouseDown(Message& m, MouseButtons button, int clicks) {
    System::WeakRef<Control> self(this);
    const int bit = static_cast<int>(button);
    pressedButtons_ |= bit;
    // Without UserMouse the default window procedure sees the press first;
    // with it, a left press on a selectable control takes the focus.
    if (!GetStyle(ControlStyles::UserMouse))
        DefWndProc(m);
    else if (button == MouseButtons::Left && GetStyle(ControlStyles::Selectable))
        Focus();
    if (!IsLive(self)) return;
    if (clicks == 2 && GetStyle(ControlStyles::StandardClick) && GetStyle(ControlStyles::StandardDoubleClick))
        doubleClickButtons_ |= bit;
    else
        doubleClickButtons_ &= ~bit;
    if (!GetEnabled()) return;
    MouseEventArgs e(button, clicks, N::GET_X_LPARAM(m.LParam), N::GET_Y_LPARAM(m.LParam), 0);
    OnMouseDown(e);
}

void Control::WmMouseUp(Message& m, MouseButtons button) {
    System::WeakRef<Control> self(this);
    const int bit = static_cast<int>(button);
    const bool pressed = (pressedButtons_ & bit) != 0;
    const bool doubleClick = (doubleClickButtons_ & bit) != 0;
    pressedButtons_ &= ~bit;
    doubleClickButtons_ &= ~bit;
    if (!GetStyle(ControlStyles::UserMouse)) {
        DefWndProc(m);
        if (!IsLive(self)) return;
    }
    const int x = N::GET_X_LPARAM(m.LParam), y = N::GET_Y_LPARAM(m.LParam);
    MouseEventArgs e(button, 1, x, y, 0);
    // A click is a press and a release on the control, released over it.
    if (pressed && GetStyle(ControlStyles::StandardClick) && GetEnabled() && GetClientRectangle().Contains(x, y)) {
        if (doubleClick) {
            OnDoubleClick(e);
            if (!IsLive(self)) return;
            MouseEventArgs twice(button, 2, x, y, 0);
            OnMouseDoubleClick(twice);
        } else {
            OnClick(e);
            if (!IsLive(self)) return;
            OnMouseClick(e);
        }
        if (!IsLive(self)) return;
    }
    OnMouseUp(e);
}

void Control::WmMouseWheel(Message& m) {
    System::WeakRef<Control> self(this);
    Point client = PointToClient(Point(N::GET_X_LPARAM(m.LParam), N::GET_Y_LPARAM(m.LParam)));
    HandledMouseEventArgs e(MouseButtons::None, 0, client.X, client.Y, N::GET_WHEEL_DELTA_WPARAM(m.WParam));
    OnMouseWheel(e);
    if (!IsLive(self) || e.GetHandled()) return;
    BubbleWheel(m);
}

void Control::BubbleWheel(Message& m) {
    // Unhandled wheel messages go on to the parent, as the default window
    // procedure does with them.
    if (Control* p = Detail::InputRouter::Live(parent_))
        m.Result = N::SendMessage(p->GetHandle(), m.Msg, m.WParam, m.LParam);
}

void Control::WmKey(Message& m) {
    System::WeakRef<Control> self(this);
    switch (m.Msg) {
        case N::WM_KEYDOWN:
        case N::WM_SYSKEYDOWN: {
            KeyEventArgs e(static_cast<Keys>(m.WParam & 0xFFFF) | GetModifierKeys());
            OnKeyDown(e);
            if (!IsLive(self)) return;
            suppressKeyPress_ = e.GetSuppressKeyPress();
            if (!e.GetHandled()) DefWndProc(m);
            return;
        }
        case N::WM_KEYUP:
        case N::WM_SYSKEYUP: {
            KeyEventArgs e(static_cast<Keys>(m.WParam & 0xFFFF) | GetModifierKeys());
            OnKeyUp(e);
            if (IsLive(self) && !e.GetHandled()) DefWndProc(m);
            return;
        }
        case N::WM_CHAR:
        case N::WM_SYSCHAR: {
            KeyPressEventArgs e(static_cast<char32_t>(m.WParam));
            OnKeyPress(e);
            if (!IsLive(self) || e.GetHandled()) return;
            m.WParam = static_cast<IntPtr>(e.GetKeyChar());
            DefWndProc(m);
            return;
        }
        default: DefWndProc(m); return;
    }
}

void Control::WmSetFocus(Message& m) {
    EventArgs e;
    OnGotFocus(e);
}

void Control::WmKillFocus(Message& m) {
    EventArgs e;
    OnLostFocus(e);
}

// ============================================================================
// Event raisers
// ============================================================================

void Control::OnClick(EventArgs& e) { RaiseEvent(Click, e); }
void Control::OnDoubleClick(EventArgs& e) { RaiseEvent(DoubleClick, e); }
void Control::OnMouseClick(MouseEventArgs& e) { RaiseEvent(MouseClick, e); }
void Control::OnMouseDoubleClick(MouseEventArgs& e) { RaiseEvent(MouseDoubleClick, e); }
void Control::OnMouseDown(MouseEventArgs& e) { RaiseEvent(MouseDown, e); }
void Control::OnMouseUp(MouseEventArgs& e) { RaiseEvent(MouseUp, e); }
void Control::OnMouseMove(MouseEventArgs& e) { RaiseEvent(MouseMove, e); }
void Control::OnMouseWheel(MouseEventArgs& e) { RaiseEvent(MouseWheel, e); }
void Control::OnMouseEnter(EventArgs& e) { RaiseEvent(MouseEnter, e); }
void Control::OnMouseLeave(EventArgs& e) { RaiseEvent(MouseLeave, e); }
void Control::OnMouseHover(EventArgs& e) { RaiseEvent(MouseHover, e); }
void Control::OnKeyDown(KeyEventArgs& e) { RaiseEvent(KeyDown, e); }
void Control::OnKeyUp(KeyEventArgs& e) { RaiseEvent(KeyUp, e); }
void Control::OnKeyPress(KeyPressEventArgs& e) { RaiseEvent(KeyPress, e); }
void Control::OnPreviewKeyDown(PreviewKeyDownEventArgs& e) { RaiseEvent(PreviewKeyDown, e); }
void Control::OnGotFocus(EventArgs& e) { RaiseEvent(GotFocus, e); }
void Control::OnLostFocus(EventArgs& e) { RaiseEvent(LostFocus, e); }
void Control::OnEnter(EventArgs& e) { RaiseEvent(Enter, e); }
void Control::OnLeave(EventArgs& e) { RaiseEvent(Leave, e); }

}  // namespace System::Windows::Forms
