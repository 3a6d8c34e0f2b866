#pragma once
// What every scroll binder offers its owner (a scroll bar's binding or a
// public facade): unbinding, and an immediate synchronisation of the bar
// with the host.
namespace Orva::Qiv::WinForms::Helpers {

class IScroll {
public:
    virtual ~IScroll() = default;
    // Unhooks the binder from the host and the bar; the bar stays where it
    // is, with its last values. A second call does nothing.
    virtual void Dispose() = 0;
    // Copies the host's scroll state into the bar (and places it) now.
    virtual void UpdateScrollBar() = 0;
};

}  // namespace Orva::Qiv::WinForms::Helpers
