#pragma once
// Edits the items of a list control as lines of text through the editor
// service. Registered under
// "System.Windows.Forms.Design.ListControlStringCollectionEditor, System.Design".
//
// The value is either a reference (pointer or shared_ptr) to a class derived
// from System::Object that implements System::Collections::IList, rewritten in place with the edited lines as
// std::string items and returned as the same reference, or a
// std::vector<std::string>, returned as a new vector. Around an in-place
// edit the context's OnComponentChanging/OnComponentChanged are called.
// A cancelled dialog changes nothing.
#include "platform/componentmodel/UITypeEditor.h"

namespace System::Windows::Forms::Design {

class ListControlStringCollectionEditor : public System::Drawing::Design::UITypeEditor {
    ORVA_OBJECT(ListControlStringCollectionEditor, System::Drawing::Design::UITypeEditor,
                "System.Windows.Forms.Design.ListControlStringCollectionEditor")
public:
    using UITypeEditor::EditValue;
    using UITypeEditor::GetEditStyle;
    // Modal.
    System::Drawing::Design::UITypeEditorEditStyle GetEditStyle(
        System::ComponentModel::ITypeDescriptorContext* context) const override;
    System::Any EditValue(System::ComponentModel::ITypeDescriptorContext* context,
                          const System::IServiceProvider* provider, const System::Any& value) const override;
};

}  // namespace System::Windows::Forms::Design
