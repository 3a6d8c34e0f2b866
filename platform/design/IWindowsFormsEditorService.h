#pragma once
// How an editor talks to the user. The design host's service is headless:
// a program or test scripts the user's answer (DesignerEditorService).
#include <string>
#include <vector>

namespace System::Windows::Forms::Design {

// What an editor shows: a text (multi-line string editor) or a list of
// lines (string-collection editor). The user's answer edits it in place.
struct EditorDialog {
    enum class Kind { Text, Lines };
    Kind kind = Kind::Text;
    // The editor's class name, e.g. "System.ComponentModel.Design.MultilineStringEditor".
    std::string editorName;
    std::string title;
    std::string text;
    std::vector<std::string> lines;
};

class IWindowsFormsEditorService {
public:
    virtual ~IWindowsFormsEditorService() = default;
    // Shows the dialog modally; true when the user accepts (OK).
    virtual bool ShowDialog(EditorDialog& dialog) = 0;
};

}  // namespace System::Windows::Forms::Design
