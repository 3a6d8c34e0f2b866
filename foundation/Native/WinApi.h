#pragma once
// The native window calls the controls make, over the platform's handle
// table.
#include <cstdint>

#include "platform/system/IntPtr.h"

namespace Orva::Qiv::Native {

class WinApi {
public:
    WinApi() = delete;

    static constexpr std::int32_t WM_SETREDRAW = 11;

    // Sends the message to the window and returns its answer; 0 for a window
    // that does not exist. wParam is passed as 1 for true and 0 for false.
    static std::int32_t SendMessage(System::IntPtr hWnd, std::int32_t msg, bool wParam, std::int32_t lParam);
};

}  // namespace Orva::Qiv::Native
