/*
 * Wraps the user32 scroll calls behind checks for a null or disposed control, so a binder may call
 * in after its host has gone and gets zeros, None or no action. Reads go directly to the window,
 * while scrolling is posted as a message and takes effect later.
 */
#include "controls/containers/scrolling/NativeScroll.h"

#include "platform/forms/Control.h"
#include "platform/native/User32.h"

namespace Orva::Qiv::WinForms::Helpers {

namespace N = System::Native;
using System::Windows::Forms::Control;
using System::Windows::Forms::ScrollBars;
using System::Windows::Forms::ScrollOrientation;

std::string NativeScroll::SCROLLINFO::Describe() const {
    return "cbSize: " + std::to_string(cbSize) + ", fMask: " + std::to_string(fMask) +
           ", nMin: " + std::to_string(nMin) + ", nMax: " + std::to_string(nMax) +
           ", nPage: " + std::to_string(nPage) + ", nPos: " + std::to_string(nPos) +
           ", nTrackPos: " + std::to_string(nTrackPos);
}

NativeScroll::SCROLLINFO NativeScroll::GetScrollInfoFor(Control* control, ScrollOrientation orientation) {
    SCROLLINFO info;
    info.cbSize = sizeof(SCROLLINFO);
    info.fMask = static_cast<std::uint32_t>(ScrollInfoMask::SIF_ALL);
    // The window handle is requested only past this check; a control that fails it yields a zero
    // range with the size and mask already filled in.
    if (!control || control->IsDisposed()) return info;
    N::SCROLLINFO native;
    native.cbSize = info.cbSize;
    native.fMask = info.fMask;
    const int bar = orientation == ScrollOrientation::HorizontalScroll ? SB_HORZ : SB_VERT;
    if (N::GetScrollInfo(control->GetHandle(), bar, native)) {
        info.nMin = native.nMin;
        info.nMax = native.nMax;
        info.nPage = native.nPage;
        info.nPos = native.nPos;
        info.nTrackPos = native.nTrackPos;
    }
    return info;
}

ScrollBars NativeScroll::GetVisibleScrollBars(Control* control) {
    if (!control || control->IsDisposed()) return ScrollBars::None;
    const std::int32_t style = N::GetWindowLong(control->GetHandle(), GWL_STYLE);
    const bool h = (style & WS_HSCROLL) != 0;
    const bool v = (style & WS_VSCROLL) != 0;
    // Both has to be tested first, because either single test below would also match and drop the
    // other bar.
    if (h && v) return ScrollBars::Both;
    if (v) return ScrollBars::Vertical;
    if (h) return ScrollBars::Horizontal;
    return ScrollBars::None;
}

// The command fills the low word and the position the high word: position 3 gives 4 + 3 * 65536 =
// 196612, while 65536 wraps round to plain 4, the same as position 0.
std::uint32_t NativeScroll::ThumbPositionWParam(std::int32_t position) {
    return static_cast<std::uint32_t>(ScrollBarCommands::SB_THUMBPOSITION) +
           65536u * static_cast<std::uint32_t>(position);
}

void NativeScroll::SetScrollPosition(Control* control, std::int32_t position, ScrollOrientation orientation) {
    if (!control || control->IsDisposed()) return;
    const int msg = orientation == ScrollOrientation::HorizontalScroll ? WM_HSCROLL : WM_VSCROLL;
    // Posting returns before the host has handled the message, so a position read straight
    // afterwards can still be the old one.
    N::PostMessage(control->GetHandle(), msg, static_cast<System::IntPtr>(ThumbPositionWParam(position)), 0);
}

std::int32_t NativeScroll::GetScrollPosition(Control* control, ScrollOrientation orientation) {
    if (!control || control->IsDisposed()) return 0;
    return N::GetScrollPos(control->GetHandle(),
                           orientation == ScrollOrientation::VerticalScroll ? SB_VERT : SB_HORZ);
}

}  // namespace Orva::Qiv::WinForms::Helpers
