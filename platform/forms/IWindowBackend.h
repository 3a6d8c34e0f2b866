#pragma once
// The seam between forms and the windowing system. A back end makes one
// native window per shown Form; the form paints into its own back buffer (a
// cairo image surface of the client size) and asks the window to present the
// part that changed. The headless back end keeps the buffer only; the X11
// back end copies it to a real window. A back end reports what the window
// system does to the window (resize, expose, close request) through the
// INativeWindowHost that the form hands it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/drawing/Rectangle.h"
#include "platform/drawing/Size.h"
#include "platform/forms/INativeInputSink.h"  // input and focus

typedef struct _cairo_surface cairo_surface_t;

namespace System::Windows::Forms {

class IEventSource;

// What a native window calls back into (a Form implements it).
class INativeWindowHost {
public:
    virtual ~INativeWindowHost() = default;
    // The window system gave the window a new client size.
    virtual void OnNativeResize(System::Drawing::Size clientSize) = 0;
    // Part of the window must be shown again from the back buffer.
    virtual void OnNativeExpose(System::Drawing::Rectangle area) = 0;
    // The user asked to close the window (a close button, a window manager).
    virtual void OnNativeCloseRequest() = 0;
    // The back buffer the window presents from; valid until the next resize.
    virtual cairo_surface_t* GetBackBufferSurface() = 0;

    // ---- input and focus ----
    // Where the window's mouse, keyboard and focus events go (null: the
    // host takes none). Fetch it for each event; do not keep it.
    virtual INativeInputSink* GetInputSink() { return nullptr; }
    // ---- end input and focus ----
};

class INativeWindow {
public:
    virtual ~INativeWindow() = default;
    virtual void SetTitle(const std::string& title) = 0;
    // Screen position and client size.
    virtual void SetBounds(System::Drawing::Rectangle bounds) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Copy `dirty` (client coordinates) of the back buffer to the screen.
    virtual void Present(cairo_surface_t* backBuffer, System::Drawing::Rectangle dirty) = 0;
    // Release the native window; the object is destroyed right after.
    virtual void Destroy() = 0;
};

class IWindowBackend {
public:
    virtual ~IWindowBackend() = default;
    virtual std::string GetName() const = 0;
    virtual std::unique_ptr<INativeWindow> CreateNativeWindow(INativeWindowHost& host) = 0;
    // The loop's source of this back end's events (its connection to the
    // window system and a wake-up), or null when it has none. A form that
    // opens a window installs it into the dispatcher of its thread, so the
    // loop waits on the window system and pumps its events every turn.
    virtual std::shared_ptr<IEventSource> GetEventSource() { return nullptr; }
};

// The back ends the program knows, by name. A back end registers a factory
// and a probe that says whether it can run here (for x11: DISPLAY is set and
// the display opens). The library's own ones, "headless" (automatic priority
// 0) and "x11" (priority 10), live in platform/backends, above this layer,
// and register themselves when the program starts (every program linked with
// them keeps their registering object). Anything else can call Register at
// start-up.
class WindowBackends {
public:
    using Factory = std::function<std::unique_ptr<IWindowBackend>()>;
    using Probe = std::function<bool()>;

    // Registers (or replaces) a back end. `autoPriority` orders automatic
    // selection: the highest priority whose probe succeeds wins; headless has 0.
    static void Register(const std::string& name, Factory factory, Probe probe, int autoPriority);
    static std::vector<std::string> GetNames();
    static bool IsRegistered(const std::string& name);

    // The back end in use, chosen on first use: the one named by
    // SetCurrent, else the one named by the ORVA_BACKEND environment variable
    // (headless or x11), else the best available one. Throws
    // InvalidOperationException when no back end is registered.
    static std::shared_ptr<IWindowBackend> GetCurrent();
    // Selects a back end by name; throws ArgumentException for an unknown one.
    // Windows already created keep the back end that made them.
    static void SetCurrent(const std::string& name);
    static void SetCurrent(std::unique_ptr<IWindowBackend> backend);
    // Forgets the current choice; the next GetCurrent chooses again.
    static void Reset();
};

}  // namespace System::Windows::Forms
