#pragma once
// Merges the keyboard focus of several controls into one focused state: the
// first GotFocus of any registered control raises GotFocus once, and
// LostFocus is raised only when, 150 ms after a registered control lost the
// focus, none of them has it. Moving the focus between the registered
// controls raises neither.
//
// The handler holds its controls weakly and lets go of their events when it
// is disposed or when a control goes away first. The 150 ms check is a
// forms Timer on the user-interface thread, made at the first LostFocus.
#include <memory>
#include <vector>

#include "platform/componentmodel/Component.h"
#include "platform/componentmodel/IContainer.h"
#include "platform/forms/Control.h"
#include "platform/forms/Timer.h"
#include "platform/system/Event.h"
#include "platform/system/WeakRef.h"

namespace Orva::Qiv::WinForms {

class Orva2ControlFocusHandler : public System::ComponentModel::Component {
    ORVA_OBJECT(Orva2ControlFocusHandler, System::ComponentModel::Component,
                "Orva.Qiv.WinForms.Orva2ControlFocusHandler")

public:
    Orva2ControlFocusHandler();
    // Adds the handler to the container, which disposes it with itself.
    explicit Orva2ControlFocusHandler(System::ComponentModel::IContainer& container);
    ~Orva2ControlFocusHandler() override;
    using Component::Dispose;

    // Registers a control; null and a control already registered are ignored.
    void Add(System::Windows::Forms::Control* c);
    // Unsubscribes from and forgets every registered control.
    void Clear();
    int GetCount() const { return static_cast<int>(entries_.size()); }

    bool GetIsFocused() const { return IsFocused_; }
    // A change raises GotFocus (true) or LostFocus (false) with the handler
    // as sender; what the handlers throw is swallowed.
    void SetIsFocused(bool value);

    System::EventHandler GotFocus;
    System::EventHandler LostFocus;

protected:
    void Dispose(bool disposing) override;
    // Raise GotFocus and LostFocus with the handler as sender. A control
    // that merges its own parts' focus overrides them to raise its events,
    // instead of connecting a handler to each.
    virtual void OnGotFocus(System::EventArgs& e);
    virtual void OnLostFocus(System::EventArgs& e);

private:
    struct Entry {
        System::WeakRef<System::Windows::Forms::Control> control;
        System::ScopedConnection gotFocus;
        System::ScopedConnection lostFocus;
    };
    void CheckFocus();
    // Starts the 150 ms check, making its timer the first time.
    void StartCheck();

    std::vector<std::unique_ptr<Entry>> entries_;
    bool IsFocused_ = false;
    std::unique_ptr<System::Windows::Forms::Timer> timer_;
};

}  // namespace Orva::Qiv::WinForms
