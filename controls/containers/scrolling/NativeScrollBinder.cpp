/*
 * Translates between a bar and the native scroll state of its host. No range or position is cached
 * from the bar's side: reads ask the window, and a write posts a message to it.
 */
#include "controls/containers/scrolling/NativeScrollBinder.h"

#include "controls/containers/scrolling/NativeScroll.h"
#include "platform/native/HandleTable.h"
#include "platform/native/NativeConstants.h"

namespace Orva::Qiv::WinForms::Helpers {

using System::Windows::Forms::Control;
using System::Windows::Forms::ScrollOrientation;

void NativeScrollBinder::ReadHostRange() {
    const NativeScroll::SCROLLINFO info = NativeScroll::GetScrollInfoFor(Host(), ScrollOrientation_);
    // SCROLLINFO has a page but no line step, hence the fixed 1. Without a host the other three
    // become 0.
    SmallChange_ = 1;
    LargeChange_ = info.nPage;
    Minimum_ = info.nMin;
    Maximum_ = info.nMax;
}

int NativeScrollBinder::GetValue() { return NativeScroll::GetScrollPosition(Host(), ScrollOrientation_); }

void NativeScrollBinder::SetValue(int value) {
    Control* host = Host();
    if (!host) return;
    const int bar = ScrollOrientation_ == ScrollOrientation::VerticalScroll ? System::Native::SB_VERT
                                                                            : System::Native::SB_HORZ;
    // This must precede the post: the host handles the message later and then looks up the full
    // position here.
    System::Native::HandleTable::Instance().SetScrollTrackPos(host->GetHandle(), bar, value, false);
    NativeScroll::SetScrollPosition(host, value, ScrollOrientation_);
}

}  // namespace Orva::Qiv::WinForms::Helpers
