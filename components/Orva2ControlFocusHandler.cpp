#include "components/Orva2ControlFocusHandler.h"

#include <algorithm>

#include "foundation/Helpers/DroppedException.h"
#include "platform/componentmodel/TypeRegistry.h"

namespace Orva::Qiv::WinForms {

using System::Windows::Forms::Control;

ORVA_REGISTER_TYPE(Orva2ControlFocusHandler) {
    t.Event("GotFocus");
    t.Event("LostFocus");
}

Orva2ControlFocusHandler::Orva2ControlFocusHandler() = default;

Orva2ControlFocusHandler::Orva2ControlFocusHandler(System::ComponentModel::IContainer& container)
    : Orva2ControlFocusHandler() {
    container.Add(this);
}

Orva2ControlFocusHandler::~Orva2ControlFocusHandler() {
    Dispose();
    ExpireWeakReferences();
}

void Orva2ControlFocusHandler::Add(Control* c) {
    if (!c) return;
    auto known = std::find_if(entries_.begin(), entries_.end(),
                              [c](const std::unique_ptr<Entry>& e) { return e->control.Get() == c; });
    if (known != entries_.end()) return;
    auto entry = std::make_unique<Entry>();
    entry->control = c;
    // Control's own focus events, also for a control whose class declares
    // focus events of the same names.
    Control& base = *c;
    entry->gotFocus = base.GotFocus.Connect([this] { SetIsFocused(true); });
    entry->lostFocus = base.LostFocus.Connect([this] { StartCheck(); });
    entries_.push_back(std::move(entry));
}

void Orva2ControlFocusHandler::Clear() { entries_.clear(); }

void Orva2ControlFocusHandler::SetIsFocused(bool value) {
    if (value == IsFocused_) return;
    IsFocused_ = value;
    try {
        if (value)
            OnGotFocus(System::EventArgs::Empty);
        else
            OnLostFocus(System::EventArgs::Empty);
    } catch (...) {
        // The merged events are notifications only: a failing handler must
        // not break the focus change that caused them.
        Helpers::DroppedException::Report("Orva2ControlFocusHandler focus event");
    }
}

void Orva2ControlFocusHandler::StartCheck() {
    if (IsDisposed()) return;
    if (!timer_) {
        timer_ = std::make_unique<System::Windows::Forms::Timer>();
        timer_->SetInterval(150);
        timer_->Tick += [this] { CheckFocus(); };
    }
    timer_->Start();
}

void Orva2ControlFocusHandler::OnGotFocus(System::EventArgs& e) { GotFocus.Raise(this, e); }
void Orva2ControlFocusHandler::OnLostFocus(System::EventArgs& e) { LostFocus.Raise(this, e); }

void Orva2ControlFocusHandler::CheckFocus() {
    try {
        const bool anyFocused = std::any_of(entries_.begin(), entries_.end(), [](const std::unique_ptr<Entry>& e) {
            Control* c = e->control.Get();
            return c && !c->IsDisposed() && c->GetFocused();
        });
        // A LostFocus handler may destroy the handler with its owner.
        System::WeakRef<Orva2ControlFocusHandler> self(this);
        if (!anyFocused) SetIsFocused(false);
        if (self.Get() && !IsDisposed()) timer_->Stop();
    } catch (...) {
        // The check is a timer tick: nothing above it could take the error.
        Helpers::DroppedException::Report("Orva2ControlFocusHandler focus check");
    }
}

void Orva2ControlFocusHandler::Dispose(bool disposing) {
    if (disposing) {
        Clear();
        if (timer_) timer_->Dispose();
    }
    Component::Dispose(disposing);
}

}  // namespace Orva::Qiv::WinForms
