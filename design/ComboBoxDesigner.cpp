#include "design/ComboBoxDesigner.h"

#include "design/ActionTable.h"
#include "design/PanelRows.h"

namespace Orva::Qiv::Designer {

using WinForms::Orva2ComboBox;

ORVA_DEFINE_TYPE(ComboBoxDesigner)

ORVA_REGISTER_TYPE(ComboBoxDesigner::ComboBoxActionList) {
    ActionTable<ComboBoxActionList> e(t);
    e.Category("Common Tasks");
    PanelRows::Font(e);
    // The control's own item collection (read-only): the string-collection
    // editor changes it in place, and the setter hands it to the descriptor
    // like every other setter.
    e.Property("Items", [](Orva2ComboBox& c) { return &c.GetItems(); },
               {.description = "The control's enumerated items as combo item list."})
        .Editor("System.Windows.Forms.Design.ListControlStringCollectionEditor, System.Design",
                "System.Drawing.Design.UITypeEditor");
    e.Property("StartIndex", &Orva2ComboBox::GetStartIndex);
    PanelRows::FaceAppearance<true>(e);
    e.Category("Behaviour");
    e.Property("AutoRoundedCorners", &Orva2ComboBox::GetAutoRoundedCorners);
}

ComboBoxDesigner::ComboBoxActionList::ComboBoxActionList(System::ComponentModel::IComponent* component)
    : ControlActionList(component, StaticType()) {}

ComboBoxDesigner::ComboBoxActionList::~ComboBoxActionList() = default;

ComboBoxDesigner::ComboBoxDesigner() = default;

ComboBoxDesigner::~ComboBoxDesigner() = default;

}  // namespace Orva::Qiv::Designer
