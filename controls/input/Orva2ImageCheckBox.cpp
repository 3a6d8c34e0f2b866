/*
 * Gives ImageToggle the unchecked and checked box bitmaps, in that order, with false as the last
 * argument; painting, clicks and property descriptions are left to that base.
 */
#include "controls/input/Orva2ImageCheckBox.h"

#include "foundation/Suite/Resources.h"

namespace Orva::Qiv::WinForms {

ORVA_REGISTER_TYPE(Orva2ImageCheckBox) {
    t.Description("A check box drawn as an image for each of its states.").ToolboxItem(true);
    t.Designer("Orva.Qiv.Designer.ImageCheckBoxDesigner");
    DescribeToggle(t);
}

Orva2ImageCheckBox::Orva2ImageCheckBox()
    : ImageToggle(Suite::Resources::UncheckedCheckbox_20px(), Suite::Resources::CheckedCheckbox_20px(), false) {}

Orva2ImageCheckBox::~Orva2ImageCheckBox() = default;

}  // namespace Orva::Qiv::WinForms
