#include "platform/backends/x11/X11Window.h"

#include <cairo.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <vector>

#include "platform/backends/x11/X11Connection.h"
#include "platform/backends/x11/X11Keys.h"
#include "platform/forms/INativeInputSink.h"
#include "platform/system/Exception.h"

// Xlib's headers come last: they define macros (None, KeyPress, FocusIn, ...)
// that clash with names of the forms layer.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace System::Windows::Forms {

using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;

namespace {

constexpr Keys kNoKeys{};
constexpr MouseButtons kNoButton{};
constexpr long kEventMask = ExposureMask | StructureNotifyMask | KeyPressMask | KeyReleaseMask | ButtonPressMask |
                            ButtonReleaseMask | PointerMotionMask | EnterWindowMask | LeaveWindowMask | FocusChangeMask;

MouseButtons ButtonOf(unsigned int button) {
    switch (button) {
        case Button1: return MouseButtons::Left;
        case Button2: return MouseButtons::Middle;
        case Button3: return MouseButtons::Right;
        case 8: return MouseButtons::XButton1;
        case 9: return MouseButtons::XButton2;
        default: return kNoButton;
    }
}

// Where a channel mask puts an 8-bit value (for visuals in other layouts).
unsigned long Scale(unsigned int value8, unsigned long mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    unsigned long v = bits >= 8 ? static_cast<unsigned long>(value8) << (bits - 8) : value8 >> (8 - bits);
    return (v << shift) & mask;
}

}  // namespace

X11Window::X11Window(std::shared_ptr<X11Connection> connection, INativeWindowHost& host)
    : connection_(std::move(connection)), host_(&host) {
    Display* d = connection_->GetDisplay();
    if (!d) throw InvalidOperationException("The X display is not open.");
    const int screen = DefaultScreen(d);
    XSetWindowAttributes attributes{};
    // The form paints every pixel; no background fill before it does.
    attributes.background_pixmap = 0;
    attributes.bit_gravity = NorthWestGravity;
    attributes.event_mask = kEventMask;
    size_ = Size(1, 1);
    window_ = XCreateWindow(d, RootWindow(d, screen), 0, 0, 1, 1, 0, DefaultDepth(d, screen), InputOutput,
                            DefaultVisual(d, screen), CWBackPixmap | CWBitGravity | CWEventMask, &attributes);
    if (!window_) throw InvalidOperationException("Cannot create an X window.");
    Atom protocols[] = {connection_->GetWmDeleteWindowAtom()};
    XSetWMProtocols(d, window_, protocols, 1);
    gc_ = XCreateGC(d, window_, 0, nullptr);
    connection_->AddWindow(window_, this);
}

X11Window::~X11Window() { Destroy(); }

void X11Window::SetTitle(const std::string& title) {
    Display* d = connection_->GetDisplay();
    if (!d || !window_) return;
    XStoreName(d, window_, title.c_str());
    XChangeProperty(d, window_, connection_->GetNetWmNameAtom(), connection_->GetUtf8StringAtom(), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
    XFlush(d);
}

void X11Window::SetBounds(Rectangle bounds) {
    Display* d = connection_->GetDisplay();
    if (!d || !window_) return;
    const int w = std::max(1, bounds.Width), h = std::max(1, bounds.Height);
    size_ = Size(w, h);
    XMoveResizeWindow(d, window_, bounds.X, bounds.Y, static_cast<unsigned>(w), static_cast<unsigned>(h));
    // Ask a window manager to keep the place and size the program chose.
    XSizeHints* hints = XAllocSizeHints();
    if (hints) {
        hints->flags = USPosition | USSize;
        hints->x = bounds.X;
        hints->y = bounds.Y;
        hints->width = w;
        hints->height = h;
        XSetWMNormalHints(d, window_, hints);
        XFree(hints);
    }
    XFlush(d);
}

void X11Window::Show() {
    Display* d = connection_->GetDisplay();
    if (!d || !window_) return;
    XMapRaised(d, window_);
    XFlush(d);
}

void X11Window::Hide() {
    Display* d = connection_->GetDisplay();
    if (!d || !window_) return;
    XUnmapWindow(d, window_);
    XFlush(d);
}

void X11Window::Destroy() {
    if (!window_) return;
    const unsigned long w = window_;
    window_ = 0;
    mapped_ = false;
    host_ = nullptr;
    if (Display* d = connection_->GetDisplay()) {
        if (gc_) XFreeGC(d, static_cast<GC>(gc_));
        XDestroyWindow(d, w);
        XFlush(d);
    }
    gc_ = nullptr;
    connection_->RemoveWindow(w);
}

void X11Window::Sync() {
    if (Display* d = connection_->GetDisplay()) XSync(d, False);
}

void X11Window::Present(cairo_surface_t* backBuffer, Rectangle dirty) {
    Display* d = connection_->GetDisplay();
    if (!d || !window_ || !backBuffer || cairo_surface_get_type(backBuffer) != CAIRO_SURFACE_TYPE_IMAGE) return;
    cairo_surface_flush(backBuffer);
    const int width = cairo_image_surface_get_width(backBuffer);
    const int height = cairo_image_surface_get_height(backBuffer);
    const int stride = cairo_image_surface_get_stride(backBuffer);
    unsigned char* data = cairo_image_surface_get_data(backBuffer);
    Rectangle area = Rectangle::Intersect(dirty, Rectangle(0, 0, width, height));
    if (!data || area.Width <= 0 || area.Height <= 0) return;
    if (!connection_->IsDirectPixelFormat()) {
        PresentConverted(data, stride, area);
        return;
    }
    const int screen = DefaultScreen(d);
    // The image borrows the back buffer's memory: cairo's ARGB32 pixels are
    // native-endian 32-bit words, which a 24-bit xRGB visual reads as they
    // are (the alpha byte is padding to it).
    XImage* image = XCreateImage(d, DefaultVisual(d, screen), static_cast<unsigned>(DefaultDepth(d, screen)), ZPixmap,
                                 0, reinterpret_cast<char*>(data), static_cast<unsigned>(width),
                                 static_cast<unsigned>(height), 32, stride);
    if (!image) return;
    const bool direct = image->bits_per_pixel == 32;
    image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    if (direct)
        XPutImage(d, window_, static_cast<GC>(gc_), image, area.X, area.Y, area.X, area.Y,
                  static_cast<unsigned>(area.Width), static_cast<unsigned>(area.Height));
    image->data = nullptr;  // cairo owns the pixels
    XDestroyImage(image);
    if (!direct) {
        PresentConverted(data, stride, area);
        return;
    }
    XFlush(d);
}

void X11Window::PresentConverted(const unsigned char* data, int stride, Rectangle area) {
    Display* d = connection_->GetDisplay();
    const int screen = DefaultScreen(d);
    Visual* visual = DefaultVisual(d, screen);
    XImage* image = XCreateImage(d, visual, static_cast<unsigned>(DefaultDepth(d, screen)), ZPixmap, 0, nullptr,
                                 static_cast<unsigned>(area.Width), static_cast<unsigned>(area.Height), 32, 0);
    if (!image) return;
    image->data = static_cast<char*>(std::malloc(static_cast<std::size_t>(image->bytes_per_line) * area.Height));
    if (!image->data) {
        XDestroyImage(image);
        return;
    }
    for (int y = 0; y < area.Height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(area.Y + y) * stride);
        for (int x = 0; x < area.Width; ++x) {
            const std::uint32_t p = row[area.X + x];
            const unsigned long pixel = Scale((p >> 16) & 0xFF, visual->red_mask) |
                                        Scale((p >> 8) & 0xFF, visual->green_mask) | Scale(p & 0xFF, visual->blue_mask);
            XPutPixel(image, x, y, pixel);
        }
    }
    XPutImage(d, window_, static_cast<GC>(gc_), image, 0, 0, area.X, area.Y, static_cast<unsigned>(area.Width),
              static_cast<unsigned>(area.Height));
    XDestroyImage(image);  // frees the pixels too
    XFlush(d);
}

void X11Window::HandleEvent(XEvent& event) {
    if (!host_ || !window_) return;
    Display* d = connection_->GetDisplay();
    // The sink is fetched again for each event: a handler may close the form.
    auto sink = [this]() -> INativeInputSink* { return host_ ? host_->GetInputSink() : nullptr; };
    switch (event.type) {
        case Expose: {
            const XExposeEvent& e = event.xexpose;
            host_->OnNativeExpose(Rectangle(e.x, e.y, e.width, e.height));
            break;
        }
        case ConfigureNotify: {
            const Size size(event.xconfigure.width, event.xconfigure.height);
            if (size != size_) {
                size_ = size;
                host_->OnNativeResize(size);
            }
            break;
        }
        case MapNotify: mapped_ = true; break;
        case UnmapNotify: mapped_ = false; break;
        case ClientMessage:
            if (event.xclient.message_type == connection_->GetWmProtocolsAtom() &&
                static_cast<unsigned long>(event.xclient.data.l[0]) == connection_->GetWmDeleteWindowAtom())
                host_->OnNativeCloseRequest();
            break;
        case MotionNotify: {
            // Only the latest of a run of motions matters.
            while (XEventsQueued(d, QueuedAlready) > 0) {
                XEvent next;
                XPeekEvent(d, &next);
                if (next.type != MotionNotify || next.xmotion.window != window_) break;
                XNextEvent(d, &event);
            }
            if (INativeInputSink* s = sink())
                s->OnNativeMouseMove(Point(event.xmotion.x, event.xmotion.y),
                                     X11Keys::ModifiersFromState(event.xmotion.state));
            break;
        }
        case EnterNotify:
            if (event.xcrossing.detail != NotifyInferior)
                if (INativeInputSink* s = sink())
                    s->OnNativeMouseMove(Point(event.xcrossing.x, event.xcrossing.y),
                                         X11Keys::ModifiersFromState(event.xcrossing.state));
            break;
        case LeaveNotify:
            if (event.xcrossing.detail != NotifyInferior)
                if (INativeInputSink* s = sink()) s->OnNativeMouseLeave();
            break;
        case ButtonPress:
        case ButtonRelease: {
            const XButtonEvent& b = event.xbutton;
            const bool down = event.type == ButtonPress;
            const Point p(b.x, b.y);
            const Keys modifiers = X11Keys::ModifiersFromState(b.state);
            INativeInputSink* s = sink();
            if (!s) break;
            // Buttons 4 to 7 are the wheel's notches (up, down, left, right).
            if (b.button >= 4 && b.button <= 7) {
                if (down)
                    s->OnNativeMouseWheel(b.button == 4 || b.button == 7 ? 120 : -120, b.button >= 6, p, modifiers);
                break;
            }
            const MouseButtons button = ButtonOf(b.button);
            if (button != kNoButton) s->OnNativeMouseButton(button, down, p, modifiers);
            break;
        }
        case KeyPress:
        case KeyRelease: {
            XKeyEvent& k = event.xkey;
            bool down = event.type == KeyPress;
            if (!down && XEventsQueued(d, QueuedAlready) > 0) {
                // Without detectable auto-repeat a repeat is a release and a
                // press of the same key at the same time: one repeated press.
                XEvent next;
                XPeekEvent(d, &next);
                if (next.type == KeyPress && next.xkey.window == k.window && next.xkey.keycode == k.keycode &&
                    next.xkey.time == k.time) {
                    XNextEvent(d, &event);
                    down = true;
                }
            }
            char buffer[32];
            KeySym typed = 0;
            const int length = XLookupString(&k, buffer, sizeof buffer, &typed, nullptr);
            // The code does not follow Shift (Shift+1 is D1), except on the
            // keypad, where Num Lock decides between digits and movement.
            Keys code = X11Keys::FromKeySym(typed);
            if (!X11Keys::IsKeypad(typed)) {
                const Keys unshifted = X11Keys::FromKeySym(XLookupKeysym(&k, 0));
                if (unshifted != kNoKeys) code = unshifted;
            }
            Keys modifiers = X11Keys::ModifiersFromState(k.state);
            // X reports the state before the event; a modifier key's own
            // event already counts it.
            const Keys own = X11Keys::ModifierOfKey(code);
            modifiers = down ? (modifiers | own) : (modifiers & ~own);
            bool repeat = false;
            if (down) {
                repeat = !pressedKeys_.insert(k.keycode).second;
            } else {
                pressedKeys_.erase(k.keycode);
            }
            const std::string text = down ? X11Keys::TextOf(typed, buffer, length) : std::string();
            if (INativeInputSink* s = sink()) s->OnNativeKey(code, down, repeat, text, modifiers);
            break;
        }
        case FocusIn:
        case FocusOut: {
            const XFocusChangeEvent& f = event.xfocus;
            // Focus moving inside the window and the keyboard grabs of a
            // window manager (while it switches windows) change nothing.
            if (f.detail == NotifyInferior || f.mode == NotifyGrab || f.mode == NotifyUngrab) break;
            if (event.type == FocusOut) pressedKeys_.clear();
            if (INativeInputSink* s = sink()) s->OnNativeFocus(event.type == FocusIn);
            break;
        }
        default: break;
    }
}

}  // namespace System::Windows::Forms
