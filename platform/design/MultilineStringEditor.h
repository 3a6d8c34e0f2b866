#pragma once
// Edits a string as multi-line text through the editor service (lines
// separated by Environment::NewLine). Registered under
// "System.ComponentModel.Design.MultilineStringEditor, System.Design".
#include "platform/componentmodel/UITypeEditor.h"

namespace System::ComponentModel::Design {

class MultilineStringEditor : public System::Drawing::Design::UITypeEditor {
    ORVA_OBJECT(MultilineStringEditor, System::Drawing::Design::UITypeEditor,
                "System.ComponentModel.Design.MultilineStringEditor")
public:
    using UITypeEditor::EditValue;
    using UITypeEditor::GetEditStyle;
    // DropDown.
    System::Drawing::Design::UITypeEditorEditStyle GetEditStyle(ITypeDescriptorContext* context) const override;
    // A string (or an empty value) in, the edited string out; any other value
    // and a cancelled dialog give the value back unchanged, as does a
    // provider without an editor service.
    System::Any EditValue(ITypeDescriptorContext* context, const System::IServiceProvider* provider,
                          const System::Any& value) const override;
};

}  // namespace System::ComponentModel::Design
