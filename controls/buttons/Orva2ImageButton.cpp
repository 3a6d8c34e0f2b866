/*
 * Registers the image-only button and starts it with a placeholder image; painting, mouse tracking
 * and the state images come from ImageControlCore.
 */
#include "controls/buttons/Orva2ImageButton.h"

#include "foundation/Suite/Resources.h"

namespace Orva::Qiv::WinForms {

using System::Windows::Forms::Control;

ORVA_REGISTER_TYPE(Orva2ImageButton) {
    t.Description("A button that shows an image for each of its states.").ToolboxItem(true);
    t.Designer("Orva.Qiv.Designer.ImageButtonDesigner");
    t.DefaultEvent("Click");
    // This text has to agree with the image size given in the constructor, or a new control would
    // differ from its declared default.
    DescribeImage(t, "64, 64");
    DescribeIndicateFocus(t, "The focus indicator.");
    DescribeTransparency(t);
    DescribeStates(t);
    // Inherited, shown nowhere: the control draws no text.
    t.Property("Font", &Control::GetFont, &Control::SetFont).Browsable(false);
    t.Property("Text", &Control::GetText, &Control::SetText).Browsable(false);
    t.Property("ForeColor", &Control::GetForeColor, &Control::SetForeColor).Browsable(false);
    DescribeDesignMode(t);
}

Orva2ImageButton::Orva2ImageButton()
    : ImageControlCore(Suite::Resources::FullImage_64px(), System::Drawing::Size(64, 64), System::Drawing::Size(64, 64)) {
    // The control is 10 pixels lower than its 64 x 64 image, so the centred image overhangs until
    // either size changes.
    InitializeDefaultSize(DefaultSize);
}

Orva2ImageButton::~Orva2ImageButton() = default;

}  // namespace Orva::Qiv::WinForms
