/*
 * Gives each thread one X connection, shared by its windows, its event source and the clipboard.
 * The connection object exists from first use, but its display opens only when CreateNativeWindow
 * needs it, so a loop can already wait on the object before then.
 */
#include "platform/backends/x11/X11Backend.h"

#include <cstdlib>

#include "platform/backends/x11/X11BackendRegistration.h"
#include "platform/backends/x11/X11Connection.h"
#include "platform/backends/x11/X11Window.h"
#include "platform/system/Exception.h"

// Xlib's headers come last: they define macros that clash with our names.
#include <X11/Xlib.h>

namespace System::Windows::Forms {

std::shared_ptr<X11Connection> X11Backend::ConnectionOfThisThread() {
    std::lock_guard lock(mutex_);
    // The reference points into the shared map, so the lock must last until the returned pointer
    // has been copied. An entry stays for the back end's lifetime.
    std::shared_ptr<X11Connection>& c = connections_[std::this_thread::get_id()];
    if (!c) c = std::make_shared<X11Connection>();
    return c;
}

std::unique_ptr<INativeWindow> X11Backend::CreateNativeWindow(INativeWindowHost& host) {
    std::shared_ptr<X11Connection> connection = ConnectionOfThisThread();
    if (!connection->Open()) {
        const char* name = std::getenv("DISPLAY");
        throw InvalidOperationException(std::string("Cannot open the X display '") + (name ? name : "") + "'.");
    }
    return std::make_unique<X11Window>(std::move(connection), host);
}

std::shared_ptr<IEventSource> X11Backend::GetEventSource() { return ConnectionOfThisThread(); }

std::unique_ptr<IWindowBackend> CreateX11Backend() { return std::make_unique<X11Backend>(); }

bool IsX11BackendAvailable() {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) return false;
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    XCloseDisplay(d);
    return true;
}

}  // namespace System::Windows::Forms
