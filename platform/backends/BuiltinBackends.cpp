// Registers the back ends that ship with the library when the program
// starts: headless, always usable (automatic priority 0), and x11, whose
// probe opens nothing unless DISPLAY is set (priority 10). Nothing calls into
// this object; every program that links the back ends is linked with
// --undefined=OrvaQivBackendsRegistered, so the linker keeps it
// (orva_keep_registration in cmake/OrvaLayers.cmake).
#include <memory>

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/backends/x11/X11BackendRegistration.h"
#include "platform/forms/IWindowBackend.h"

extern "C" {
extern const int OrvaQivBackendsRegistered;
const int OrvaQivBackendsRegistered = [] {
    using System::Windows::Forms::WindowBackends;
    WindowBackends::Register(
        "headless", [] { return std::make_unique<System::Windows::Forms::HeadlessBackend>(); }, [] { return true; },
        0);
    WindowBackends::Register("x11", System::Windows::Forms::CreateX11Backend,
                             System::Windows::Forms::IsX11BackendAvailable, 10);
    return 1;
}();
}
