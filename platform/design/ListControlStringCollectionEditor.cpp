/*
 * Turns a string vector or an IList into dialog lines, has the editor service show them, and
 * carries accepted lines back. A vector yields a new value, while a list is refilled in place and
 * its original reference returned. Until the dialog is accepted, only the local dialog object is
 * modified.
 */
#include "platform/design/ListControlStringCollectionEditor.h"

#include <string>
#include <vector>

#include "platform/componentmodel/PropertyDescriptor.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/design/IWindowsFormsEditorService.h"
#include "platform/system/IList.h"

namespace System::Windows::Forms::Design {

ORVA_DEFINE_TYPE(ListControlStringCollectionEditor)

using System::Drawing::Design::UITypeEditorEditStyle;

UITypeEditorEditStyle ListControlStringCollectionEditor::GetEditStyle(
    System::ComponentModel::ITypeDescriptorContext*) const {
    return UITypeEditorEditStyle::Modal;
}

System::Any ListControlStringCollectionEditor::EditValue(System::ComponentModel::ITypeDescriptorContext* context,
                                                         const System::IServiceProvider* provider,
                                                         const System::Any& value) const {
    const auto* strings = System::AnyCastPtr<std::vector<std::string>>(value);
    auto* list = dynamic_cast<System::Collections::IList*>(value.GetObject());
    // A value of neither kind, or a null provider, comes back unchanged.
    if ((!strings && !list) || !provider) return value;
    auto* service = provider->GetService<IWindowsFormsEditorService>();
    if (!service) return value;

    EditorDialog dialog;
    dialog.kind = EditorDialog::Kind::Lines;
    dialog.editorName = OrvaFullName;
    dialog.title = "String Collection Editor";
    if (strings) {
        dialog.lines = *strings;
    } else {
        // Items become text here, so after an accepted edit the list holds strings, whatever its
        // items were before.
        for (int i = 0; i < list->GetListCount(); ++i) dialog.lines.push_back(list->GetListItem(i).ToString());
    }
    if (!service->ShowDialog(dialog)) return value;
    if (strings) return System::Any(dialog.lines);

    // The list is rewritten in place, between the context's change notifications.
    if (context && !context->OnComponentChanging()) return value;
    list->ClearList();
    for (const std::string& line : dialog.lines) list->AddListItem(System::Any(line));
    if (context) context->OnComponentChanged();
    return value;
}

}  // namespace System::Windows::Forms::Design
