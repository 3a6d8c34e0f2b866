/*
 * Forwards each static call to the clipboard of whichever back end is current at that moment,
 * passing text through Detail::ValidUtf8 in both directions.
 */
#include "platform/forms/Clipboard.h"

#include "platform/forms/Detail/Utf8.h"
#include "platform/forms/IClipboard.h"
#include "platform/forms/IWindowBackend.h"
#include "platform/system/Exception.h"

namespace System::Windows::Forms {

namespace {

// The back end is held for the call, so its clipboard outlives the call.
struct Current {
    std::shared_ptr<IWindowBackend> backend = WindowBackends::GetCurrent();
    IClipboard* operator->() const { return &backend->GetClipboard(); }
};

}  // namespace

void Clipboard::SetText(const std::string& text) {
    if (text.empty()) throw ArgumentNullException("text");
    Current()->SetText(Detail::ValidUtf8(text));
}

std::string Clipboard::GetText() {
    std::optional<std::string> text = Current()->GetText();
    return text ? Detail::ValidUtf8(*text) : std::string();
}

bool Clipboard::ContainsText() {
    // The raw text is tested, before any UTF-8 replacement. A clipboard that holds an empty string
    // counts as holding no text, just like one that returns no value.
    std::optional<std::string> text = Current()->GetText();
    return text && !text->empty();
}

void Clipboard::Clear() { Current()->Clear(); }

}  // namespace System::Windows::Forms
