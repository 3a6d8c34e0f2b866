#pragma once
// The native form of the scroll binder, shared by the binders of hosts that
// keep native scroll state (the list box, the tree view): the bar's range,
// page and position are the host's own SCROLLINFO for the bound direction
// (SmallChange 1, LargeChange the page), and moving the bar posts the host
// SB_THUMBPOSITION for the bar's value.
//
// The posted message carries 16 bits of position; before posting, the
// binder publishes the whole value as the host's track position, as a
// native thumb drag does, so a host that widens the message by its track
// position (every host of this library) scrolls to positions above 65535
// too.
#include "controls/containers/scrolling/ScrollBinder.h"

namespace Orva::Qiv::WinForms::Helpers {

class NativeScrollBinder : public ScrollBinder {
protected:
    NativeScrollBinder() = default;

    void ReadHostRange() override;
    int GetValue() override;
    void SetValue(int value) override;
};

}  // namespace Orva::Qiv::WinForms::Helpers
