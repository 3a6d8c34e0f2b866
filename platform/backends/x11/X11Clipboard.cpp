/*
 * Writes each copied text both to the process's own clipboard and to the open X connection, so the
 * text outlasts the thread's last window.
 */
#include "platform/backends/x11/X11Clipboard.h"

#include "platform/backends/x11/X11Connection.h"

#include <algorithm>
#include <atomic>

namespace System::Windows::Forms {

namespace {
std::atomic<int> timeoutMs{1000};
}  // namespace

int X11Clipboard::GetTimeout() { return timeoutMs.load(); }
void X11Clipboard::SetTimeout(int milliseconds) { timeoutMs.store(std::max(milliseconds, 1)); }

void X11Clipboard::SetText(const std::string& text) {
    fallback_.SetText(text);
    std::shared_ptr<X11Connection> c = connection_();
    if (c && c->IsOpen()) c->SetClipboardText(text);
}

std::optional<std::string> X11Clipboard::GetText() {
    std::shared_ptr<X11Connection> c = connection_();
    // While the connection is open its answer is final: an empty result does not fall back to the
    // process's copy.
    if (c && c->IsOpen()) return c->GetClipboardText(GetTimeout());
    return fallback_.GetText();
}

void X11Clipboard::Clear() {
    fallback_.Clear();
    std::shared_ptr<X11Connection> c = connection_();
    if (c && c->IsOpen()) c->ClearClipboard();
}

}  // namespace System::Windows::Forms
