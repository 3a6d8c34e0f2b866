#pragma once
// A command a designer offers in the component's context menu.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace System::ComponentModel::Design {

class DesignerVerb {
public:
    DesignerVerb(std::string text, std::function<void()> handler)
        : text_(std::move(text)), handler_(std::move(handler)) {}
    const std::string& GetText() const noexcept { return text_; }
    bool GetEnabled() const noexcept { return enabled_; }
    void SetEnabled(bool value) noexcept { enabled_ = value; }
    // Runs the handler (when enabled); its exceptions pass through.
    void Invoke() const {
        if (enabled_ && handler_) handler_();
    }

private:
    std::string text_;
    std::function<void()> handler_;
    bool enabled_ = true;
};

using DesignerVerbCollection = std::vector<DesignerVerb>;

}  // namespace System::ComponentModel::Design
