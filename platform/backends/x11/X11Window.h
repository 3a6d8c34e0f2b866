#pragma once
// One form's X window. The form paints into its back buffer (a cairo image
// surface); Present copies the dirty part into the window with XPutImage, so
// the window shows exactly the pixels the headless back end would keep.
// Window-system events come back through HandleEvent: expose, resize
// (ConfigureNotify), close (WM_DELETE_WINDOW), and mouse, wheel, keyboard and
// focus input for the form's input sink.
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "platform/drawing/Size.h"
#include "platform/forms/IWindowBackend.h"

union _XEvent;

namespace System::Windows::Forms {

class X11Connection;

class X11Window final : public INativeWindow {
public:
    // Creates the (unmapped) window; the connection must be open.
    X11Window(std::shared_ptr<X11Connection> connection, INativeWindowHost& host);
    ~X11Window() override;
    X11Window(const X11Window&) = delete;
    X11Window& operator=(const X11Window&) = delete;

    void SetTitle(const std::string& title) override;
    void SetBounds(System::Drawing::Rectangle bounds) override;
    void Show() override;
    void Hide() override;
    void Present(cairo_surface_t* backBuffer, System::Drawing::Rectangle dirty) override;
    void Destroy() override;

    // The X window id (0 once destroyed).
    unsigned long GetXWindow() const { return window_; }
    // The server has mapped the window (MapNotify seen, no UnmapNotify since).
    bool IsMapped() const { return mapped_; }
    // Waits until the server has carried out every request sent so far, so
    // that another client reading the screen sees the presented pixels.
    void Sync();

    // Called by the connection for each event of this window.
    void HandleEvent(union _XEvent& event);

private:
    void PresentConverted(const unsigned char* data, int stride, System::Drawing::Rectangle area);

    std::shared_ptr<X11Connection> connection_;
    INativeWindowHost* host_;
    unsigned long window_ = 0;
    void* gc_ = nullptr;
    System::Drawing::Size size_;
    bool mapped_ = false;
    // Keys held down, to tell auto-repeat from a new press.
    std::set<unsigned int> pressedKeys_;
};

}  // namespace System::Windows::Forms
