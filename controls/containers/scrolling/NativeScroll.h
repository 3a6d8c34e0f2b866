#pragma once
// The binders' window-level scroll access: a host's native scroll
// information, which of its own bars show, its position, and scrolling it
// by a posted WM_HSCROLL / WM_VSCROLL.
#include <cstdint>
#include <string>

#include "platform/forms/ScrollBars.h"
#include "platform/forms/ScrollOrientation.h"

namespace System::Windows::Forms {
class Control;
}

namespace Orva::Qiv::WinForms::Helpers {

class NativeScroll {
public:
    NativeScroll() = delete;

    // The 28-byte scroll information structure, fields in the native order.
    struct SCROLLINFO {
        std::int32_t cbSize = 0;
        std::uint32_t fMask = 0;
        std::int32_t nMin = 0;
        std::int32_t nMax = 0;
        std::int32_t nPage = 0;
        std::int32_t nPos = 0;
        std::int32_t nTrackPos = 0;

        // "cbSize: 28, fMask: 23, nMin: 0, ..." with the seven fields in order.
        std::string Describe() const;
    };

    // All of the bar's information (cbSize 28, fMask SIF_ALL); the other
    // fields stay 0 when the control is null or the call fails.
    static SCROLLINFO GetScrollInfoFor(System::Windows::Forms::Control* control,
                                       System::Windows::Forms::ScrollOrientation orientation);
    // From the WS_HSCROLL / WS_VSCROLL bits of the control's window style;
    // None for a null control.
    static System::Windows::Forms::ScrollBars GetVisibleScrollBars(System::Windows::Forms::Control* control);
    // Posts SB_THUMBPOSITION with the position in the high word of wParam;
    // nothing for a null control. The message carries 16 bits: a position
    // above 65535 (or below 0) reaches the host as its low 16 bits.
    static void SetScrollPosition(System::Windows::Forms::Control* control, std::int32_t position,
                                  System::Windows::Forms::ScrollOrientation orientation);
    // The native position; 0 for a null control.
    static std::int32_t GetScrollPosition(System::Windows::Forms::Control* control,
                                          System::Windows::Forms::ScrollOrientation orientation);

    // The wParam that SetScrollPosition posts: SB_THUMBPOSITION + 65536 x
    // position, computed in unsigned 32-bit arithmetic (no signed overflow).
    static std::uint32_t ThumbPositionWParam(std::int32_t position);

private:
    enum class ScrollInfoMask : std::uint32_t {
        SIF_RANGE = 1,
        SIF_PAGE = 2,
        SIF_POS = 4,
        SIF_DISABLENOSCROLL = 8,
        SIF_TRACKPOS = 16,
        SIF_ALL = 23,
    };
    enum class ScrollBarCommands : std::int32_t {
        SB_LINEUP = 0,
        SB_LINELEFT = 0,
        SB_LINEDOWN = 1,
        SB_LINERIGHT = 1,
        SB_PAGEUP = 2,
        SB_PAGELEFT = 2,
        SB_PAGEDOWN = 3,
        SB_PAGERIGHT = 3,
        SB_THUMBPOSITION = 4,
        SB_THUMBTRACK = 5,
        SB_TOP = 6,
        SB_LEFT = 6,
        SB_BOTTOM = 7,
        SB_RIGHT = 7,
    };
    static constexpr int GWL_STYLE = -16;
    static constexpr std::int32_t WS_HSCROLL = 0x100000;
    static constexpr std::int32_t WS_VSCROLL = 0x200000;
    static constexpr int WM_HSCROLL = 276;
    static constexpr int WM_VSCROLL = 277;
    static constexpr int SB_HORZ = 0;
    static constexpr int SB_VERT = 1;
};

}  // namespace Orva::Qiv::WinForms::Helpers
