/*
 * Runs a display connection together with the pipe that wakes its event loop. The pipe lasts as
 * long as the object, while the display may open and close repeatedly: Open connects, and removing
 * the last window disconnects. WaitForEvents sleeps until the server or the pipe has data, and
 * Pump hands queued events to their windows or to the clipboard code. Clipboard traffic goes
 * through a hidden window, and a paste waits for its answer inside the call while still serving
 * other clients' requests.
 */
#include "platform/backends/x11/X11Connection.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <mutex>
#include <vector>

#include "platform/forms/Detail/Utf8.h"

#include "platform/backends/x11/X11Window.h"
#include "platform/system/Exception.h"

// Xlib's headers come last: they define macros that clash with our names.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace System::Windows::Forms {

namespace {

// Xlib's default error handler ends the process; a failed request here (a
// window destroyed under a request in flight, say) is not worth that.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// The handler belongs to the whole process, not to one display, so connections opened on several
// threads install it just once.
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
    // Cairo's xRGB pixel holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. A visual
    // with red and blue swapped fails here.
    if (visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 || visual->blue_mask != 0xFF) return false;
    if (depth != 24 && depth != 32) return false;
    int count = 0;
    // Depth counts the bits that carry colour, not the storage: depth 24 may be packed in 24 bits
    // per pixel or padded to 32, and only the padded form passes. Without a matching format the
    // answer stays false.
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
    // Non-blocking ends let DrainWakePipe read until nothing is left and keep Wake from stalling
    // on a full pipe. Close-on-exec keeps the descriptors out of programs this process starts.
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
    // CreateNativeWindow calls this for every window, so an open display is kept. After a failure
    // display_ stays null and a later call tries afresh.
    if (display_) return true;
    InstallErrorHandler();
    display_ = XOpenDisplay(nullptr);
    if (!display_) return false;
    wmProtocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
    wmDeleteWindow_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
    netWmName_ = XInternAtom(display_, "_NET_WM_NAME", False);
    utf8String_ = XInternAtom(display_, "UTF8_STRING", False);
    directPixels_ = HasDirectPixelFormat(display_);
    clipboardAtom_ = XInternAtom(display_, "CLIPBOARD", False);
    targetsAtom_ = XInternAtom(display_, "TARGETS", False);
    textAtom_ = XInternAtom(display_, "TEXT", False);
    incrAtom_ = XInternAtom(display_, "INCR", False);
    for (int i = 0; i < 4; ++i)
        transferAtoms_[i] = XInternAtom(display_, ("ORVA_SELECTION_" + std::to_string(i)).c_str(), False);
    // Never mapped: it only owns and receives selections.
    const int screen = DefaultScreen(display_);
    selectionWindow_ = XCreateSimpleWindow(display_, RootWindow(display_, screen), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display_, selectionWindow_, PropertyChangeMask);
    // Auto-repeat as a run of presses without releases in between, where the
    // server can.
    Bool supported = False;
    XkbSetDetectableAutoRepeat(display_, True, &supported);
    return true;
}

void X11Connection::Close() {
    if (!display_) return;
    Display* d = display_;
    // Cleared before the teardown, so a second Close returns at once and the loops that test
    // display_ come to an end.
    display_ = nullptr;
    windows_.clear();
    if (selectionWindow_) XDestroyWindow(d, selectionWindow_);
    selectionWindow_ = 0;
    clipboardText_.reset();
    XCloseDisplay(d);
}

// The pointer is kept but not owned. The target must be removed before it is destroyed, because
// Pump calls through it.
void X11Connection::AddWindow(unsigned long window, X11Window* target) { windows_[window] = target; }

void X11Connection::RemoveWindow(unsigned long window) {
    windows_.erase(window);
    // The display may be gone when this returns, so a caller must finish its own Xlib requests for
    // the window first.
    if (windows_.empty()) Close();
}

void X11Connection::DrainWakePipe() {
    char buffer[64];
    // Any number of wake-ups count as one: 100 waiting bytes are read as 64 and 36, then the empty
    // pipe gives -1 and the loop ends.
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
    // With no display only the pipe is polled, so Wake still ends the sleep. A negative timeout
    // waits without limit.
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
    // display_ is tested on each pass because a handler that removes the last window closes the
    // connection.
    while (display_ && XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.xany.window == selectionWindow_ ||
            (event.type == SelectionRequest && event.xselectionrequest.owner == selectionWindow_)) {
            HandleSelectionEvent(event);
            continue;
        }
        auto it = windows_.find(event.xany.window);
        // Events may still be queued for a window that has already been removed.
        if (it == windows_.end()) continue;
        it->second->HandleEvent(event);
    }
}

// ---- the CLIPBOARD selection ----------------------------------------------------------

namespace {

// What one read of a property asks for, in 32-bit units (the request's
// length field is 32 bits wide): 512 MiB.
constexpr long kMaxPropertyLongs = 0x8000000;

// The steady clock does not jump when the system time is set, so deadlines built on it hold.
long long NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Latin-1 for the STRING target: characters beyond it become '?'.
std::string ToLatin1(const std::string& utf8) {
    std::string out;
    // U+00E9 becomes the single byte E9, while the euro sign, U+20AC, becomes '?'.
    for (char32_t cp : Detail::DecodeUtf8(utf8)) out += cp < 0x100 ? static_cast<char>(cp) : '?';
    return out;
}

std::string FromLatin1(const std::string& latin1) {
    std::string out;
    // A Latin-1 byte is its own code point, so E9 becomes the two UTF-8 bytes C3 A9.
    for (unsigned char c : latin1) Detail::AppendUtf8(out, c);
    return out;
}

}  // namespace

void X11Connection::SetClipboardText(const std::string& text) {
    if (!display_) return;
    // X stores no text, only who owns the selection. The text is kept here and handed over when a
    // client asks.
    clipboardText_ = text;
    XSetSelectionOwner(display_, clipboardAtom_, selectionWindow_, CurrentTime);
    XFlush(display_);
}

void X11Connection::ClearClipboard() {
    if (!display_) return;
    clipboardText_.reset();
    // Ownership is given up only while it is ours; otherwise this would empty another client's
    // clipboard.
    if (XGetSelectionOwner(display_, clipboardAtom_) == selectionWindow_)
        XSetSelectionOwner(display_, clipboardAtom_, 0, CurrentTime);
    XFlush(display_);
}

void X11Connection::HandleSelectionEvent(XEvent& event) {
    if (event.type == SelectionClear) {
        // Another client now owns the clipboard, so our text is out of date.
        if (event.xselectionclear.selection == clipboardAtom_) clipboardText_.reset();
        return;
    }
    if (event.type != SelectionRequest) return;
    const XSelectionRequestEvent& request = event.xselectionrequest;
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.display = display_;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    // Zero means refused. It stays so unless a branch below has written the requestor's property.
    reply.property = 0;
    // Clients of the old convention name no property: the target stands in.
    const Atom property = request.property ? request.property : request.target;
    if (request.selection == clipboardAtom_ && clipboardText_) {
        // One request carries the text; a text larger than the server
        // takes in one request is refused rather than cut.
        const long maxBytes = std::max(XExtendedMaxRequestSize(display_), XMaxRequestSize(display_)) * 4 - 256;
        if (request.target == targetsAtom_) {
            const Atom targets[] = {static_cast<Atom>(targetsAtom_), static_cast<Atom>(utf8String_),
                                    static_cast<Atom>(textAtom_), XA_STRING};
            // Format 32 takes an array of C longs even where a long has 64 bits, which is why an
            // array of Atom can be passed as it is.
            XChangeProperty(display_, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(targets), 4);
            reply.property = property;
        } else if (request.target == utf8String_ || request.target == textAtom_ || request.target == XA_STRING) {
            const bool latin1 = request.target == XA_STRING;
            const std::string data = latin1 ? ToLatin1(*clipboardText_) : *clipboardText_;
            // The limits count 4-byte units: 65535 of them allow 65535 * 4 - 256 = 261884 bytes.
            if (static_cast<long>(data.size()) <= maxBytes) {
                XChangeProperty(display_, request.requestor, property, latin1 ? XA_STRING : utf8String_, 8,
                                PropModeReplace, reinterpret_cast<const unsigned char*>(data.data()),
                                static_cast<int>(data.size()));
                reply.property = property;
            }
        }
    }
    // The answer goes out for refusals too, so the client need not wait in vain. It follows the
    // property write because the client reads the property once this event arrives.
    XSendEvent(display_, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
    XFlush(display_);
}

bool X11Connection::WaitForSelectionEvent(int type, XEvent& event, long long deadline) {
    while (display_) {
        // Takes only the wanted type and leaves other events queued for Pump. Looking before the
        // deadline test means an answer that has already arrived is accepted even when time is up.
        if (XCheckTypedWindowEvent(display_, selectionWindow_, type, &event)) return true;
        // Requests for our own selection may arrive meanwhile: answer them.
        XEvent request;
        while (XCheckTypedEvent(display_, SelectionRequest, &request)) HandleSelectionEvent(request);
        const long long left = deadline - NowMs();
        if (left <= 0) return false;
        XFlush(display_);
        pollfd fd{ConnectionNumber(display_), POLLIN, 0};
        // Sleeps at most 50 ms at a time: with 120 ms left and a silent server the waits are 50,
        // 50 and 20.
        poll(&fd, 1, static_cast<int>(std::min<long long>(left, 50)));
        if (fd.revents & POLLIN) XEventsQueued(display_, QueuedAfterReading);
    }
    return false;
}

std::optional<std::string> X11Connection::RequestSelection(unsigned long target, long long deadline) {
    // Four property names are used in turn, so a late answer to the previous request lands under
    // another name and cannot be mistaken for this one.
    const Atom property = transferAtoms_[transferNext_++ % 4];
    XDeleteProperty(display_, selectionWindow_, property);
    XConvertSelection(display_, clipboardAtom_, target, property, selectionWindow_, CurrentTime);
    XEvent event;
    while (true) {
        if (!WaitForSelectionEvent(SelectionNotify, event, deadline)) return std::nullopt;
        const Atom answered = event.xselection.property;
        if (event.xselection.target == target && (answered == property || answered == 0)) break;
        // A late answer to an earlier request: drop what it left behind.
        if (answered != 0) XDeleteProperty(display_, selectionWindow_, answered);
    }
    // The owner refused this target; GetClipboardText may then try another.
    if (event.xselection.property == 0) return std::nullopt;
    auto readProperty = [this, property](Atom& type, std::string& data) {
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* bytes = nullptr;
        if (XGetWindowProperty(display_, selectionWindow_, property, 0, kMaxPropertyLongs, True, AnyPropertyType,
                               &type, &format, &count, &after, &bytes) != Success)
            return false;
        if (bytes) {
            // Text comes in 8-bit units, so data in any other format counts as empty.
            data.assign(reinterpret_cast<const char*>(bytes), format == 8 ? count : 0);
            XFree(bytes);
        }
        return true;
    };
    Atom type = 0;
    std::string data;
    if (!readProperty(type, data)) return std::nullopt;
    if (type == incrAtom_) {
        // Incremental: each new value of the property is the next piece,
        // and an empty one ends the transfer.
        std::string whole;
        while (true) {
            XEvent change;
            do {
                if (!WaitForSelectionEvent(PropertyNotify, change, deadline)) return std::nullopt;
            } while (change.xproperty.atom != property || change.xproperty.state != PropertyNewValue);
            std::string piece;
            if (!readProperty(type, piece)) return std::nullopt;
            if (piece.empty()) break;
            whole += piece;
        }
        data = std::move(whole);
    }
    // The type the owner reports decides the conversion, not the target that was asked for.
    if (type == XA_STRING) return FromLatin1(data);
    return data;
}

std::optional<std::string> X11Connection::GetClipboardText(int timeoutMs) {
    if (!display_) return std::nullopt;
    const Window owner = XGetSelectionOwner(display_, clipboardAtom_);
    if (owner == 0) return std::nullopt;
    // Our own text is returned directly, without a request to ourselves.
    if (owner == selectionWindow_) return clipboardText_;
    // Both attempts share one deadline: with a timeout of 1000 ms, a UTF-8 refusal after 300 ms
    // leaves 700 ms for the STRING attempt.
    const long long deadline = NowMs() + timeoutMs;
    if (auto text = RequestSelection(utf8String_, deadline)) return text;
    return RequestSelection(XA_STRING, deadline);
}

}  // namespace System::Windows::Forms
