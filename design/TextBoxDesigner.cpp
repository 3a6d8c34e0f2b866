#include "design/TextBoxDesigner.h"

#include "design/ActionTable.h"
#include <string>

#include "design/PanelRows.h"

namespace Orva::Qiv::Designer {

using WinForms::Orva2TextBox;

ORVA_DEFINE_TYPE(TextBoxDesigner)

ORVA_REGISTER_TYPE(TextBoxDesigner::TextBoxActionList) {
    ActionTable<TextBoxActionList> e(t);
    // Text and PlaceholderText open the multi-line string editor. The
    // control's Text is hidden from the property grid, but offered here.
    const std::string multiline = "System.ComponentModel.Design.MultilineStringEditor, System.Design";
    const std::string editorBase = "System.Drawing.Design.UITypeEditor";
    e.Category("Common Tasks");
    PanelRows::Font(e);
    e.Property("Text", &Orva2TextBox::GetText, PanelRows::TextWords()).Editor(multiline, editorBase);
    e.Property("PlaceholderText", &Orva2TextBox::GetPlaceholderText).Editor(multiline, editorBase);
    PanelRows::FaceAppearance<true>(e);
    e.Property("PlaceholderForeColor", &Orva2TextBox::GetPlaceholderForeColor);
    e.Category("Behaviour");
    e.Property("Animated", &Orva2TextBox::GetAnimated);
    e.Property("AutoRoundedCorners", &Orva2TextBox::GetAutoRoundedCorners);
}

TextBoxDesigner::TextBoxActionList::TextBoxActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

TextBoxDesigner::TextBoxActionList::~TextBoxActionList() = default;

TextBoxDesigner::TextBoxDesigner() = default;

TextBoxDesigner::~TextBoxDesigner() = default;

}  // namespace Orva::Qiv::Designer
