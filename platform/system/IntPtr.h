#pragma once
// Pointer-sized signed integer used for window handles and message parameters.
#include <cstdint>

namespace System {

using IntPtr = std::intptr_t;

}  // namespace System
