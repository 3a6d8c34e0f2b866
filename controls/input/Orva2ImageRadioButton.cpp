/*
 * Gives ImageToggle the empty and marked circle bitmaps, in that order, with true as the last
 * argument where Orva2ImageCheckBox passes false; the rest is left to that base.
 */
#include "controls/input/Orva2ImageRadioButton.h"

#include "foundation/Suite/Resources.h"

namespace Orva::Qiv::WinForms {

ORVA_REGISTER_TYPE(Orva2ImageRadioButton) {
    t.Description("A radio button drawn as an image for each of its states.").ToolboxItem(true);
    t.Designer("Orva.Qiv.Designer.ImageRadioButtonDesigner");
    DescribeToggle(t);
}

Orva2ImageRadioButton::Orva2ImageRadioButton()
    : ImageToggle(Suite::Resources::UncheckedRadioButton_20px(), Suite::Resources::CheckedRadioButton_20px(), true) {}

Orva2ImageRadioButton::~Orva2ImageRadioButton() = default;

}  // namespace Orva::Qiv::WinForms
