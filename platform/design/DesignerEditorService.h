#pragma once
// The design host's editor service: headless and scriptable. A responder
// plays the user: it sees each dialog, may change its text or lines, and
// returns true for OK. Without a responder every dialog is cancelled.
#include <functional>
#include <optional>

#include "platform/design/IWindowsFormsEditorService.h"

namespace System::Windows::Forms::Design {

class DesignerEditorService : public IWindowsFormsEditorService {
public:
    using Responder = std::function<bool(EditorDialog&)>;

    void SetResponder(Responder responder) { responder_ = std::move(responder); }
    bool ShowDialog(EditorDialog& dialog) override;

    int GetDialogCount() const noexcept { return count_; }
    // The last dialog as the responder left it; empty before the first.
    const std::optional<EditorDialog>& GetLastDialog() const noexcept { return last_; }

private:
    Responder responder_;
    int count_ = 0;
    std::optional<EditorDialog> last_;
};

}  // namespace System::Windows::Forms::Design
