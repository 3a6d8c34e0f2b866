#pragma once
// The X11 back end's clipboard: the CLIPBOARD selection of the calling
// thread's display connection while it is open (a window of the thread is
// shown), else a clipboard kept in the process. A paste waits at most
// GetTimeout() milliseconds (one second unless set) for another client's
// answer.
#include <functional>
#include <memory>

#include "platform/forms/IClipboard.h"

namespace System::Windows::Forms {

class X11Connection;

class X11Clipboard final : public IClipboard {
public:
    using ConnectionSource = std::function<std::shared_ptr<X11Connection>()>;
    explicit X11Clipboard(ConnectionSource connection) : connection_(std::move(connection)) {}

    void SetText(const std::string& text) override;
    std::optional<std::string> GetText() override;
    void Clear() override;

    // How long a paste waits for another client, in milliseconds (at least 1).
    static int GetTimeout();
    static void SetTimeout(int milliseconds);

private:
    ConnectionSource connection_;
    InProcessClipboard fallback_;
};

}  // namespace System::Windows::Forms
