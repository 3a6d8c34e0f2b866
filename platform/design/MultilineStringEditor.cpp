/*
 * Passes a string through the editor service's text dialog and returns the edited text as a new
 * value. The incoming value is handed back when it cannot be edited, when no service is available
 * or when the dialog is declined.
 */
#include "platform/design/MultilineStringEditor.h"

#include <string>

#include "platform/componentmodel/PropertyDescriptor.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/design/IWindowsFormsEditorService.h"

namespace System::ComponentModel::Design {

ORVA_DEFINE_TYPE(MultilineStringEditor)

using System::Drawing::Design::UITypeEditorEditStyle;
using System::Windows::Forms::Design::EditorDialog;
using System::Windows::Forms::Design::IWindowsFormsEditorService;

UITypeEditorEditStyle MultilineStringEditor::GetEditStyle(ITypeDescriptorContext*) const {
    return UITypeEditorEditStyle::DropDown;
}

System::Any MultilineStringEditor::EditValue(ITypeDescriptorContext* context, const System::IServiceProvider* provider,
                                             const System::Any& value) const {
    const std::string* text = System::AnyCastPtr<std::string>(value);
    // An empty value is accepted and edited as an empty string; once the dialog is accepted, the
    // result is a string even if nothing was typed.
    if ((!text && !value.IsEmpty()) || !provider) return value;
    auto* service = provider->GetService<IWindowsFormsEditorService>();
    if (!service) return value;
    EditorDialog dialog;
    dialog.kind = EditorDialog::Kind::Text;
    dialog.editorName = OrvaFullName;
    // Without a context or property descriptor the title stays empty.
    if (context && context->GetPropertyDescriptor()) dialog.title = context->GetPropertyDescriptor()->GetDisplayName();
    dialog.text = text ? *text : std::string();
    if (!service->ShowDialog(dialog)) return value;
    return System::Any(dialog.text);
}

}  // namespace System::ComponentModel::Design
