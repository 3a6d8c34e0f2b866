// The X11 back end end to end: a private Xvfb, a form with a coloured panel
// and a button-like control, a click sent through the X server (XTest), and
// the window's pixels read back from the server. Skipped where Xvfb cannot
// start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/backends/x11/X11BackendRegistration.h"
#include "platform/backends/x11/X11Clipboard.h"
#include "platform/backends/x11/X11Window.h"
#include "platform/drawing/Bitmap.h"
#include "platform/forms/Application.h"
#include "platform/forms/Clipboard.h"
#include "platform/forms/Dispatcher.h"
#include "platform/forms/Form.h"
#include "platform/forms/Panel.h"

// Xlib last: its macros clash with names of the forms layer.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
// Xlib's event-type macro would rename Control::KeyPress below.
#undef KeyPress

extern char** environ;

using namespace System::Windows::Forms;
using System::Drawing::Color;

namespace {

// An Xvfb of our own, stopped by its process id. Xvfb picks a free display
// number itself (it takes the display's lock atomically) and reports it on a
// pipe (-displayfd) once it accepts connections, so test processes running
// at the same time never share or steal a server.
class XvfbServer {
public:
    XvfbServer() { Start(); }
    ~XvfbServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool IsRunning() const { return pid_ > 0; }
    const std::string& GetDisplay() const { return display_; }
    const std::string& GetError() const { return error_; }

private:
    void Start() {
        int ready[2];
        if (pipe(ready) != 0) {
            error_ = "no pipe";
            return;
        }
        fcntl(ready[0], F_SETFD, FD_CLOEXEC);
        const std::string fd = std::to_string(ready[1]);
        // -noreset: the server must not reset when the start-up probe disconnects
        // (it refuses connections while it resets).
        std::vector<std::string> args{"Xvfb",     "-screen",  "0",          "640x480x24",
                                      "-nolisten", "tcp",    "-noreset", "-displayfd", fd};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int rc = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        if (rc != 0) {
            close(ready[0]);
            error_ = "Xvfb is not installed or cannot be run";
            return;
        }
        // Start-up only: read the display number (bounded wait), then make
        // sure the display opens, polling a bounded number of times.
        std::string number;
        for (;;) {
            pollfd p{ready[0], POLLIN, 0};
            if (poll(&p, 1, 20000) <= 0) break;
            char c = 0;
            if (read(ready[0], &c, 1) != 1 || c == '\n') break;
            number.push_back(c);
        }
        close(ready[0]);
        if (number.empty()) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
            error_ = "Xvfb reported no display";
            return;
        }
        const std::string display = ":" + number;
        for (int attempt = 0; attempt < 100; ++attempt) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                error_ = "Xvfb exited on " + display;
                return;
            }
            if (Display* d = XOpenDisplay(display.c_str())) {
                XCloseDisplay(d);
                pid_ = pid;
                display_ = display;
                return;
            }
            timespec pause{0, 100 * 1000 * 1000};
            nanosleep(&pause, nullptr);
        }
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        error_ = "Xvfb did not accept connections on " + display;
    }

    pid_t pid_ = -1;
    std::string display_;
    std::string error_;
};

// Sets an environment variable for a scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A button-like control: a plain colour that turns green once clicked.
class TestButton : public Control {
public:
    TestButton() {
        SetStyle(ControlStyles::UserMouse, true);
        SetBackColor(Color::FromArgb(255, 30, 60, 200));
        KeyDown += [this](KeyEventArgs& e) { keys.push_back(e.GetKeyData()); };
        KeyPress += [this](KeyPressEventArgs& e) { typed += e.GetKeyChar(); };
        MouseWheel += [this](MouseEventArgs& e) { wheel += e.GetDelta(); };
    }
    int clicks = 0;
    System::Drawing::Point clickedAt;
    std::vector<Keys> keys;
    std::u32string typed;
    int wheel = 0;

protected:
    void OnMouseClick(MouseEventArgs& e) override {
        ++clicks;
        clickedAt = e.GetLocation();
        SetBackColor(Color::FromArgb(255, 20, 170, 60));
        Control::OnMouseClick(e);
    }
};

// The x11 back end for one test; the loop's event source and the back-end
// choice are put back after it.
struct X11BackendScope {
    X11BackendScope() { WindowBackends::SetCurrent("x11"); }
    ~X11BackendScope() {
        Dispatcher::Current().SetEventSource(nullptr);
        WindowBackends::Reset();
    }
};

// Runs the real loop until done() or the time limit (a failure guard, not a
// wait for time to pass); true when done() came true.
bool RunUntil(const std::function<bool()>& done, int limitMs = 10000) {
    Dispatcher& loop = Dispatcher::Current();
    bool timedOut = false;
    const Dispatcher::TimerId guard = loop.AddTimer(limitMs, [&] {
        timedOut = true;
        loop.ExitLoop();
    });
    loop.RunUntil([&] { return timedOut || done(); });
    loop.RemoveTimer(guard);
    return !timedOut && done();
}

Color PixelAt(XImage* image, int x, int y) {
    const unsigned long p = XGetPixel(image, x, y);
    auto channel = [p](unsigned long mask) {
        int shift = 0;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        return static_cast<int>((p >> shift) & 0xFF);
    };
    return Color::FromArgb(255, channel(image->red_mask), channel(image->green_mask), channel(image->blue_mask));
}

TEST(X11EndToEnd, AClickThroughTheServerReachesTheFormAndTheWindowShowsItsPixels) {
    XvfbServer server;
    if (!server.IsRunning()) GTEST_SKIP() << "Xvfb could not be started: " << server.GetError();
    ScopedEnvironment display("DISPLAY", server.GetDisplay());
    ASSERT_TRUE(IsX11BackendAvailable());
    X11BackendScope backend;

    Display* probe = XOpenDisplay(server.GetDisplay().c_str());
    ASSERT_NE(probe, nullptr);
    {
        Form form;
        form.SetText("Orva end to end");
        form.SetLocation({40, 30});
        form.SetClientSize({200, 120});
        form.SetBackColor(Color::FromArgb(255, 240, 240, 240));
        auto* panel = form.Controls().Add(std::make_unique<Panel>());
        panel->SetBounds(0, 0, 200, 40);
        panel->SetBackColor(Color::FromArgb(255, 200, 30, 30));
        auto* button = form.Controls().Add(std::make_unique<TestButton>());
        button->SetBounds(50, 60, 100, 40);
        form.Show();
        auto* window = dynamic_cast<X11Window*>(form.GetNativeWindow());
        ASSERT_NE(window, nullptr);
        const Window xid = window->GetXWindow();
        ASSERT_TRUE(RunUntil([&] { return window->IsMapped(); })) << "the window was never mapped";

        char* title = nullptr;
        ASSERT_TRUE(XFetchName(probe, xid, &title));
        EXPECT_STREQ(title, "Orva end to end");
        XFree(title);

        // Press and release over the button's middle, through the server.
        int rootX = 0, rootY = 0;
        Window child = 0;
        XTranslateCoordinates(probe, xid, DefaultRootWindow(probe), 100, 80, &rootX, &rootY, &child);
        XTestFakeMotionEvent(probe, DefaultScreen(probe), rootX, rootY, CurrentTime);
        XTestFakeButtonEvent(probe, 1, True, CurrentTime);
        XTestFakeButtonEvent(probe, 1, False, CurrentTime);
        XFlush(probe);
        ASSERT_TRUE(RunUntil([&] { return button->clicks > 0; })) << "the click did not arrive";
        EXPECT_EQ(button->clicks, 1);
        EXPECT_EQ(button->clickedAt, System::Drawing::Point(50, 20));

        // The repaint after the click reaches the screen. Once the server
        // has carried out every request, the exposures it owes are queued:
        // the second turn presents them too.
        Application::DoEvents();
        window->Sync();
        Application::DoEvents();
        window->Sync();
        XImage* shot = XGetImage(probe, xid, 0, 0, 200, 120, AllPlanes, ZPixmap);
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(PixelAt(shot, 100, 20), Color::FromArgb(255, 200, 30, 30));    // panel
        EXPECT_EQ(PixelAt(shot, 100, 80), Color::FromArgb(255, 20, 170, 60));    // clicked button
        EXPECT_EQ(PixelAt(shot, 10, 100), Color::FromArgb(255, 240, 240, 240));  // form
        // The window holds exactly the back buffer's pixels.
        std::shared_ptr<System::Drawing::Bitmap> buffer = form.SnapshotBackBuffer();
        ASSERT_NE(buffer, nullptr);
        int differing = 0;
        System::Drawing::Rectangle where;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 200; ++x) {
                const Color a = PixelAt(shot, x, y), b = buffer->GetPixel(x, y);
                if (a.GetR() != b.GetR() || a.GetG() != b.GetG() || a.GetB() != b.GetB()) {
                    ++differing;
                    where = where.IsEmpty() ? System::Drawing::Rectangle(x, y, 1, 1)
                                            : System::Drawing::Rectangle::Union(where, {x, y, 1, 1});
                }
            }
        EXPECT_EQ(differing, 0) << "within " << where.X << "," << where.Y << " " << where.Width << "x"
                                << where.Height;
        XDestroyImage(shot);

        // Keys reach the focused control (the click focused it) with their
        // codes and text; the wheel's buttons come as wheel notches.
        EXPECT_TRUE(button->GetFocused());
        const KeyCode shift = XKeysymToKeycode(probe, XK_Shift_L), a = XKeysymToKeycode(probe, XK_a);
        XTestFakeKeyEvent(probe, shift, True, CurrentTime);
        XTestFakeKeyEvent(probe, a, True, CurrentTime);
        XTestFakeKeyEvent(probe, a, False, CurrentTime);
        XTestFakeKeyEvent(probe, shift, False, CurrentTime);
        XTestFakeButtonEvent(probe, 5, True, CurrentTime);
        XTestFakeButtonEvent(probe, 5, False, CurrentTime);
        XFlush(probe);
        ASSERT_TRUE(RunUntil([&] { return button->wheel != 0; })) << "the keys and the wheel did not arrive";
        EXPECT_EQ(button->keys, (std::vector<Keys>{Keys::ShiftKey | Keys::Shift, Keys::A | Keys::Shift}));
        EXPECT_EQ(button->typed, U"A");
        EXPECT_EQ(button->wheel, -120);

        // Work posted from another thread wakes the loop's wait on the display.
        bool posted = false;
        std::thread([&form, &posted] { form.BeginInvoke([&posted] { posted = true; }); }).join();
        EXPECT_TRUE(RunUntil([&] { return posted; }));

        // The window system resizes the window, then asks to close it.
        XResizeWindow(probe, xid, 240, 150);
        XFlush(probe);
        ASSERT_TRUE(RunUntil([&] { return form.GetClientSize() == System::Drawing::Size(240, 150); }));
        bool closing = false;
        form.FormClosing += [&] { closing = true; };
        XEvent close{};
        close.xclient.type = ClientMessage;
        close.xclient.window = xid;
        close.xclient.message_type = XInternAtom(probe, "WM_PROTOCOLS", False);
        close.xclient.format = 32;
        close.xclient.data.l[0] = static_cast<long>(XInternAtom(probe, "WM_DELETE_WINDOW", False));
        XSendEvent(probe, xid, False, NoEventMask, &close);
        XFlush(probe);
        // Application::Run drives the loop until the form is closed (the
        // timer only guards against a hang).
        Dispatcher& loop = Dispatcher::Current();
        const Dispatcher::TimerId guard = loop.AddTimer(10000, [] { Application::ExitThread(); });
        Application::Run(form);
        loop.RemoveTimer(guard);
        EXPECT_TRUE(form.IsDisposed());
        EXPECT_TRUE(closing);
    }
    XCloseDisplay(probe);
}


// Another client on its own thread: waits (bounded) for one event of a type
// on its window.
bool WaitFor(Display* d, Window w, int type, XEvent& event) {
    for (int i = 0; i < 200; ++i) {
        if (XCheckTypedWindowEvent(d, w, type, &event)) return true;
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        poll(&p, 1, 25);
        XEventsQueued(d, QueuedAfterReading);
    }
    return false;
}

TEST(X11EndToEnd, TheClipboardIsTheClipboardSelection) {
    XvfbServer server;
    if (!server.IsRunning()) GTEST_SKIP() << "Xvfb could not be started: " << server.GetError();
    ScopedEnvironment display("DISPLAY", server.GetDisplay());
    X11BackendScope backend;
    Form form;
    form.SetClientSize({100, 60});
    form.Show();

    Clipboard::SetText("h\u00e9llo from the form");
    std::mutex mutex;
    std::string received;
    std::atomic<bool> gotIt{false}, owning{false}, pasted{false};
    std::thread other([&] {
        Display* d = XOpenDisplay(server.GetDisplay().c_str());
        if (!d) return;
        const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
        const Atom clipboard = XInternAtom(d, "CLIPBOARD", False), utf8 = XInternAtom(d, "UTF8_STRING", False),
                   into = XInternAtom(d, "RECEIVED", False);
        XConvertSelection(d, clipboard, utf8, into, w, CurrentTime);
        XFlush(d);
        XEvent e;
        if (WaitFor(d, w, SelectionNotify, e) && e.xselection.property == into) {
            Atom type = 0;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* bytes = nullptr;
            XGetWindowProperty(d, w, into, 0, 1 << 20, True, AnyPropertyType, &type, &format, &count, &after, &bytes);
            std::lock_guard lock(mutex);
            received.assign(reinterpret_cast<char*>(bytes), count);
            XFree(bytes);
        }
        gotIt = true;
        // Now this client owns the clipboard.
        XSetSelectionOwner(d, clipboard, w, CurrentTime);
        XSync(d, False);  // the server has made it the owner
        owning = true;
        // Answers every request until the form has pasted (a loaded machine
        // may make the form give up on a late answer and ask again), for at
        // most 30 seconds.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!pasted && std::chrono::steady_clock::now() < until) {
            if (!XCheckTypedWindowEvent(d, w, SelectionRequest, &e)) {
                pollfd p{ConnectionNumber(d), POLLIN, 0};
                poll(&p, 1, 25);
                XEventsQueued(d, QueuedAfterReading);
                continue;
            }
            const std::string text = "from another client";
            XSelectionRequestEvent& r = e.xselectionrequest;
            XSelectionEvent reply{};
            reply.type = SelectionNotify;
            reply.requestor = r.requestor;
            reply.selection = r.selection;
            reply.target = r.target;
            reply.time = r.time;
            reply.property = r.property;
            XChangeProperty(d, r.requestor, r.property, utf8, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
            XSendEvent(d, r.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
            XFlush(d);
        }
        XDestroyWindow(d, w);
        XCloseDisplay(d);
    });
    // The form's loop answers the other client's request.
    EXPECT_TRUE(RunUntil([&] { return gotIt.load(); }));
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(received, "h\u00e9llo from the form");
    }
    EXPECT_TRUE(RunUntil([&] { return owning.load(); }));
    // A loaded machine may be slow to answer: a longer wait than a user's.
    const int timeout = X11Clipboard::GetTimeout();
    X11Clipboard::SetTimeout(5000);
    std::string text;
    for (int attempt = 0; attempt < 3 && text != "from another client"; ++attempt) text = Clipboard::GetText();
    X11Clipboard::SetTimeout(timeout);
    pasted = true;
    EXPECT_EQ(text, "from another client");
    other.join();
}

}  // namespace
