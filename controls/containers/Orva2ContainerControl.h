#pragma once
// The rounded panel's look on a platform ContainerControl (which keeps track
// of its active child). It takes no focus itself, fills White by default and
// starts at 200 x 200.
#include "controls/containers/RoundedContainer.h"
#include "platform/forms/ContainerControl.h"
#include "platform/native/Message.h"

namespace Orva::Qiv::WinForms {

class Orva2ContainerControl : public RoundedContainer<System::Windows::Forms::ContainerControl> {
    ORVA_OBJECT(Orva2ContainerControl, System::Windows::Forms::ContainerControl,
                "Orva.Qiv.WinForms.Orva2ContainerControl")

public:
    Orva2ContainerControl();
    ~Orva2ContainerControl() override;

    // The platform's default window procedure, callable from outside. The
    // message's Result is written back to the caller's message.
    void DefWndProc(System::Windows::Forms::Message& m) override;
    void DefWndProc(System::Windows::Forms::Message&& m) { DefWndProc(m); }

protected:
    // Repaints the whole control, then the platform's resize handling.
    void OnResize(System::EventArgs& e) override;
};

}  // namespace Orva::Qiv::WinForms
