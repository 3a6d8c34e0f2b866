/*
 * Paints a picture box along one of two routes, chosen by the border radius. GatherLook takes the
 * state for one paint, and the chosen route draws from it before the Paint event is raised.
 * Loading, turning and storing the image are left to the base class.
 */
#include "controls/containers/Orva2PictureBox.h"

#include "foundation/Enums/EnumNames.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/forms/PaintEventArgs.h"

namespace Orva::Qiv::WinForms {

ORVA_REGISTER_TYPE(Orva2PictureBox) {
    namespace SP = ShapeProperties;
    Enums::RegisterEnumNames();
    t.Description("A picturebox control.")
        .ToolboxItem(true)
        .ToolboxBitmap("System.Windows.Forms.PictureBox")
        .Designer("Orva.Qiv.Designer.PictureBoxDesigner");
    RoundedShape::Describe(t, SP::AutoRoundedCorners{}, SP::BorderRadius{}, SP::IsDesignMode{}, SP::CustomizableEdges{},
                           [](auto& b) { DescribeImageTurn(b); }, SP::ShadowDecoration{}, SP::FillColor{"White"},
                           SP::UseTransparentBackground{});
    DescribeImageLocation(t);
}

Orva2PictureBox::Orva2PictureBox() : PictureShapeBox(System::Drawing::Size(300, 200)) {}

Orva2PictureBox::~Orva2PictureBox() = default;

void Orva2PictureBox::OnPaint(System::Windows::Forms::PaintEventArgs& e) {
    System::Drawing::Graphics& g = e.GetGraphics();
    const PictureLook look = GatherLook();
    const int radius = GetBorderRadius();
    if (radius > 0) {
        // The local shared_ptr keeps the edges alive while PaintRoundedPicture uses the raw
        // pointer.
        const std::shared_ptr<Suite::CustomizableEdges> edges = GetCustomizableEdges();
        PaintRoundedPicture(g, look, radius, edges.get());
    } else {
        // On this square route the fill shows only in a box without an image; transparent parts of
        // an image do not get it behind them.
        if (!look.image && !look.fillColor.IsEmpty()) {
            System::Drawing::SolidBrush fill(look.fillColor);
            g.FillRectangle(fill, look.client);
        }
        // An image that is neither turned nor mirrored can use the platform's drawing, which
        // handles SizeMode itself.
        if (look.IsUpright())
            PaintImage(g);  // the platform's own image drawing
        else
            PaintTurnedImage(g, look);
    }
    // One Paint per paint, whichever way the picture was drawn.
    Control::OnPaint(e);
}

}  // namespace Orva::Qiv::WinForms
