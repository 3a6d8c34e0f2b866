#pragma once
// The system clipboard, for text: through the current back end's IClipboard
// (the X11 CLIPBOARD selection while a window is open, else a clipboard kept
// in the process). Text is UTF-8; invalid bytes are replaced by U+FFFD on
// the way in and on the way out.
#include <string>

namespace System::Windows::Forms {

class Clipboard {
public:
    Clipboard() = delete;

    // An empty text throws ArgumentNullException ("text").
    static void SetText(const std::string& text);
    // The clipboard's text; empty when it holds none.
    static std::string GetText();
    static bool ContainsText();
    static void Clear();
};

}  // namespace System::Windows::Forms
