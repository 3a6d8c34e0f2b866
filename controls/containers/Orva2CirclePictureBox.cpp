/*
 * Registers the round picture box and supplies what it adds to PictureShapeBox: a circular shadow,
 * an ImageLocation that loads on a change of text, and the painting. OnPaint hands the state
 * collected by GatherLook to PaintCirclePicture, then lets the Paint handlers draw on top.
 */
#include "controls/containers/Orva2CirclePictureBox.h"

#include "foundation/Enums/EnumNames.h"
#include "foundation/Enums/ShadowMode.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Graphics.h"
#include "platform/forms/PaintEventArgs.h"

namespace Orva::Qiv::WinForms {

ORVA_REGISTER_TYPE(Orva2CirclePictureBox) {
    namespace SP = ShapeProperties;
    Enums::RegisterEnumNames();
    t.Description("Advanced circle picturebox.")
        .ToolboxItem(true)
        .ToolboxBitmap("System.Windows.Forms.PictureBox")
        .Designer("Orva.Qiv.Designer.CirclePictureBoxDesigner");
    RoundedShape::Describe(
        t, SP::IsDesignMode{},
        [](auto& b) {
            DescribeImageTurn(b);
            DescribeImageLocation(b);
        },
        SP::ShadowDecoration{}, SP::FillColor{"White"}, SP::UseTransparentBackground{});
}

Orva2CirclePictureBox::Orva2CirclePictureBox() : PictureShapeBox(System::Drawing::Size(64, 64)) {
    GetShadowDecoration()->SetMode(Enums::ShadowMode::Circle);
}

Orva2CirclePictureBox::~Orva2CirclePictureBox() = default;

void Orva2CirclePictureBox::SetImageLocation(const std::string& value) {
    // The comparison is exact, so a path that differs in letter case alone counts as new and is
    // loaded again.
    if (value == GetImageLocation()) return;
    // Clearing a location that was set also comes through here, since the empty text differs from
    // the stored one.
    StoreAndLoad(value);
}

void Orva2CirclePictureBox::OnPaint(System::Windows::Forms::PaintEventArgs& e) {
    e.GetGraphics().SetSmoothingMode(System::Drawing::Drawing2D::SmoothingMode::AntiAlias);
    PaintCirclePicture(e.GetGraphics(), GatherLook());
    // The handlers run after the picture (the platform's own painting is not used).
    Control::OnPaint(e);
}

}  // namespace Orva::Qiv::WinForms
