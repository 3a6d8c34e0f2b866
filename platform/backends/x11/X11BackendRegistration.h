#pragma once
// The X11 back end's entry in the list of window back ends (see
// platform/forms/IWindowBackend.h, WindowBackends). Nothing here opens a
// display until the back end is chosen: the probe opens one only to see that
// it can, and closes it again.
#include <memory>

#include "platform/forms/IWindowBackend.h"

namespace System::Windows::Forms {

// A new X11 back end; windows connect to the display named by DISPLAY.
std::unique_ptr<IWindowBackend> CreateX11Backend();
// True when DISPLAY is set and the display can be opened.
bool IsX11BackendAvailable();

}  // namespace System::Windows::Forms
