#pragma once
// The library's basic container: a platform Panel that paints itself as a
// filled rectangle or a rounded rectangle with individually rounded corners,
// with an optional dashed outline border, optional per-side custom border
// bands, an optional drop shadow (its ShadowDecoration, painted on the
// container) and an optional see-through background. A new panel paints
// nothing of its own: fill and border colours are Empty, thicknesses 0.
#include "controls/containers/RoundedContainer.h"
#include "platform/native/Message.h"
#include "platform/forms/Panel.h"

namespace Orva::Qiv::WinForms {

class Orva2Panel : public RoundedContainer<System::Windows::Forms::Panel> {
    ORVA_OBJECT(Orva2Panel, System::Windows::Forms::Panel, "Orva.Qiv.WinForms.Orva2Panel")

public:
    Orva2Panel();
    ~Orva2Panel() override;

    // The platform's default window procedure, callable from outside. The
    // message's Result is written back to the caller's message.
    void DefWndProc(System::Windows::Forms::Message& m) override;
    void DefWndProc(System::Windows::Forms::Message&& m) { DefWndProc(m); }

protected:
    // Repaints the whole panel, then the platform's resize handling.
    void OnResize(System::EventArgs& e) override;
};

}  // namespace Orva::Qiv::WinForms
