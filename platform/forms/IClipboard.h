#pragma once
// The seam between Clipboard and the window system: a back end offers the
// system clipboard through it (the X11 back end the CLIPBOARD selection);
// InProcessClipboard keeps the text in the process, for the headless back
// end and for a program that has no window open.
#include <mutex>
#include <optional>
#include <string>

namespace System::Windows::Forms {

class IClipboard {
public:
    virtual ~IClipboard() = default;
    // Puts text (valid UTF-8) on the clipboard, replacing what it held.
    virtual void SetText(const std::string& text) = 0;
    // The clipboard's text, or nothing when it holds no text (or the owner
    // did not answer in time).
    virtual std::optional<std::string> GetText() = 0;
    virtual void Clear() = 0;
};

class InProcessClipboard final : public IClipboard {
public:
    void SetText(const std::string& text) override {
        std::lock_guard lock(mutex_);
        text_ = text;
    }
    std::optional<std::string> GetText() override {
        std::lock_guard lock(mutex_);
        return text_;
    }
    void Clear() override {
        std::lock_guard lock(mutex_);
        text_.reset();
    }

private:
    std::mutex mutex_;
    std::optional<std::string> text_;
};

}  // namespace System::Windows::Forms
