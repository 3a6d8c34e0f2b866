/*
 * Forwards one window message to the platform's User32 layer, converting the arguments to its
 * types.
 */
#include "foundation/Native/WinApi.h"

#include "platform/native/User32.h"

namespace Orva::Qiv::Native {

std::int32_t WinApi::SendMessage(System::IntPtr hWnd, std::int32_t msg, bool wParam, std::int32_t lParam) {
    System::IntPtr result =
        System::Native::User32::SendMessage(hWnd, msg, wParam ? 1 : 0, static_cast<System::IntPtr>(lParam));
    // Only 32 bits of the answer are kept, so a pointer-sized value may not survive this call
    // whole.
    return static_cast<std::int32_t>(result);
}

}  // namespace Orva::Qiv::Native
