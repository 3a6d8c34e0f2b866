#include "platform/backends/x11/X11Connection.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <vector>

#include "platform/backends/x11/X11Window.h"
#include "platform/system/Exception.h"

// Xlib's headers come last: they define macros that clash with our names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace System::Windows::Forms {

namespace {

// Xlib's default error handler ends the process; a failed request here (a
// window destroyed under a request in flight, say) is not worth that.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

void InstallErrorHandler() {
    static std::once_flag once;
    std::call_once(once, [] { XSetErrorHandler(&IgnoreXError); });
}

// True when the default visual takes cairo's native-endian 32-bit xRGB
// pixels unchanged.
bool HasDirectPixelFormat(Display* display) {
    const int screen = DefaultScreen(display);
    Visual* visual = DefaultVisual(display, screen);
    const int depth = DefaultDepth(display, screen);
    if (visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 || visual->blue_mask != 0xFF) return false;
    if (depth != 24 && depth != 32) return false;
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
    bool ok = false;
    for (int i = 0; i < count; ++i)
        if (formats[i].depth == depth) ok = formats[i].bits_per_pixel == 32;
    if (formats) XFree(formats);
    return ok;
}

}  // namespace

X11Connection::X11Connection() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        throw InvalidOperationException("Cannot create the wake-up pipe of the X11 event loop.");
    wakeRead_ = fds[0];
    wakeWrite_ = fds[1];
}

X11Connection::~X11Connection() {
    Close();
    if (wakeRead_ >= 0) close(wakeRead_);
    if (wakeWrite_ >= 0) close(wakeWrite_);
}

bool X11Connection::Open() {
    if (display_) return true;
    InstallErrorHandler();
    display_ = XOpenDisplay(nullptr);
    if (!display_) return false;
    wmProtocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
    wmDeleteWindow_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
    netWmName_ = XInternAtom(display_, "_NET_WM_NAME", False);
    utf8String_ = XInternAtom(display_, "UTF8_STRING", False);
    directPixels_ = HasDirectPixelFormat(display_);
    // Auto-repeat as a run of presses without releases in between, where the
    // server can.
    Bool supported = False;
    XkbSetDetectableAutoRepeat(display_, True, &supported);
    return true;
}

void X11Connection::Close() {
    if (!display_) return;
    Display* d = display_;
    display_ = nullptr;
    windows_.clear();
    XCloseDisplay(d);
}

void X11Connection::AddWindow(unsigned long window, X11Window* target) { windows_[window] = target; }

void X11Connection::RemoveWindow(unsigned long window) {
    windows_.erase(window);
    if (windows_.empty()) Close();
}

void X11Connection::DrainWakePipe() {
    char buffer[64];
    while (read(wakeRead_, buffer, sizeof buffer) > 0) {
    }
}

void X11Connection::WaitForEvents(int timeoutMs) {
    pollfd fds[2] = {{wakeRead_, POLLIN, 0}, {-1, POLLIN, 0}};
    nfds_t count = 1;
    if (display_) {
        // Requests still buffered must reach the server before we sleep, and
        // events Xlib already read are not announced by the socket.
        XFlush(display_);
        if (XEventsQueued(display_, QueuedAlready) > 0) timeoutMs = 0;
        fds[1].fd = ConnectionNumber(display_);
        count = 2;
    }
    const int ready = poll(fds, count, timeoutMs);
    if (ready > 0 && (fds[0].revents & POLLIN)) DrainWakePipe();
}

void X11Connection::Wake() {
    const char byte = 1;
    // A full pipe already holds a wake-up; nothing is lost.
    ssize_t written = write(wakeWrite_, &byte, 1);
    (void)written;
}

void X11Connection::Pump() {
    while (display_ && XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        auto it = windows_.find(event.xany.window);
        if (it == windows_.end()) continue;
        it->second->HandleEvent(event);
    }
}

}  // namespace System::Windows::Forms
