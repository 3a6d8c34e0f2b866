#include "platform/design/DesignerEditorService.h"

namespace System::Windows::Forms::Design {

bool DesignerEditorService::ShowDialog(EditorDialog& dialog) {
    ++count_;
    bool accepted = responder_ ? responder_(dialog) : false;
    last_ = dialog;
    return accepted;
}

}  // namespace System::Windows::Forms::Design
