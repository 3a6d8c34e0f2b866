#pragma once
// The X11 back end: each shown form is an X window. Every user-interface
// thread that shows a form gets a connection of its own to the display (an
// X11Connection, which is also that thread's loop event source); the
// connection opens with the thread's first window and closes with its last.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/backends/x11/X11Clipboard.h"
#include "platform/forms/IWindowBackend.h"

namespace System::Windows::Forms {

class X11Connection;

class X11Backend final : public IWindowBackend {
public:
    X11Backend() : clipboard_([this] { return ConnectionOfThisThread(); }) {}
    ~X11Backend() override = default;

    std::string GetName() const override { return "x11"; }
    // Throws InvalidOperationException when the display cannot be opened.
    std::unique_ptr<INativeWindow> CreateNativeWindow(INativeWindowHost& host) override;
    // The calling thread's connection.
    std::shared_ptr<IEventSource> GetEventSource() override;
    // The CLIPBOARD selection of the calling thread's connection.
    IClipboard& GetClipboard() override { return clipboard_; }

private:
    std::shared_ptr<X11Connection> ConnectionOfThisThread();

    std::mutex mutex_;
    std::map<std::thread::id, std::shared_ptr<X11Connection>> connections_;
    X11Clipboard clipboard_;
};

}  // namespace System::Windows::Forms
