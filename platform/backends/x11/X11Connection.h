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
#include <optional>
#include <string>

#include "platform/forms/Dispatcher.h"

typedef struct _XDisplay Display;
union _XEvent;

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

    // The CLIPBOARD selection, owned through a hidden window of this
    // connection: SetClipboardText takes ownership and answers other
    // clients' requests (TARGETS, UTF8_STRING, TEXT, STRING) from Pump until
    // another client takes it. GetClipboardText asks the owner for
    // UTF8_STRING (then STRING) and waits at most timeoutMs for the answer,
    // reading an incremental transfer to its end; nothing when no one owns
    // the selection, it holds no text, or the owner does not answer.
    void SetClipboardText(const std::string& text);
    std::optional<std::string> GetClipboardText(int timeoutMs);
    void ClearClipboard();

    void WaitForEvents(int timeoutMs) override;
    void Wake() override;
    void Pump() override;

private:
    void Close();
    void DrainWakePipe();
    // Answers one SelectionRequest / SelectionClear for the hidden window.
    void HandleSelectionEvent(union _XEvent& event);
    // Waits (bounded by deadline, in ms of the monotonic clock) for an event
    // of this type on the hidden window.
    bool WaitForSelectionEvent(int type, union _XEvent& event, long long deadline);
    std::optional<std::string> RequestSelection(unsigned long target, long long deadline);

    Display* display_ = nullptr;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    std::map<unsigned long, X11Window*> windows_;
    unsigned long wmProtocols_ = 0;
    unsigned long wmDeleteWindow_ = 0;
    unsigned long netWmName_ = 0;
    unsigned long utf8String_ = 0;
    bool directPixels_ = false;
    unsigned long selectionWindow_ = 0;
    unsigned long clipboardAtom_ = 0;
    unsigned long targetsAtom_ = 0;
    unsigned long textAtom_ = 0;
    unsigned long incrAtom_ = 0;
    // Each request for another client's selection receives its answer in the
    // next property of this ring, so a late answer to an earlier request
    // that gave up is told apart from the current one.
    unsigned long transferAtoms_[4] = {};
    unsigned transferNext_ = 0;
    std::optional<std::string> clipboardText_;
};

}  // namespace System::Windows::Forms
