#pragma once
// One user-interface thread's connection to the X display, and that thread's
// loop event source: WaitForEvents waits on the display's socket and on a
// wake-up pipe (written by Wake from any thread, so BeginInvoke from another
// thread ends the wait); Pump reads the queued X events and hands each to
// the window it belongs to. Events for windows that are gone are dropped.
//
// The display opens with the first window and closes when the last one is
// destroyed; in between the connection is used on its own thread only.
#include <cstdint>
#include <map>

#include "platform/forms/Dispatcher.h"

typedef struct _XDisplay Display;

namespace System::Windows::Forms {

class X11Window;

class X11Connection final : public IEventSource {
public:
    X11Connection();
    ~X11Connection() override;
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    // Opens the display named by DISPLAY when it is not open; false when it
    // cannot be opened.
    bool Open();
    bool IsOpen() const { return display_ != nullptr; }
    Display* GetDisplay() const { return display_; }

    void AddWindow(unsigned long window, X11Window* target);
    // The last window's removal closes the display.
    void RemoveWindow(unsigned long window);

    // Atoms and pixel format, valid while the display is open.
    unsigned long GetWmProtocolsAtom() const { return wmProtocols_; }
    unsigned long GetWmDeleteWindowAtom() const { return wmDeleteWindow_; }
    unsigned long GetNetWmNameAtom() const { return netWmName_; }
    unsigned long GetUtf8StringAtom() const { return utf8String_; }
    // The default visual takes cairo's 32-bit xRGB words as they are.
    bool IsDirectPixelFormat() const { return directPixels_; }

    void WaitForEvents(int timeoutMs) override;
    void Wake() override;
    void Pump() override;

private:
    void Close();
    void DrainWakePipe();

    Display* display_ = nullptr;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    std::map<unsigned long, X11Window*> windows_;
    unsigned long wmProtocols_ = 0;
    unsigned long wmDeleteWindow_ = 0;
    unsigned long netWmName_ = 0;
    unsigned long utf8String_ = 0;
    bool directPixels_ = false;
};

}  // namespace System::Windows::Forms
