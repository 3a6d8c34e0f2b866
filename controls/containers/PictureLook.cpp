/*
 * Turns a picture box's state into pixels and loads images for it. GatherPictureLook takes a
 * snapshot of the box, and the painters work from that snapshot without going back to the control.
 * The rounded and circular painters compose the visible part into an offscreen bitmap, wrap it in
 * a texture brush and fill a path with it, so the path's edge cuts the picture to shape.
 * PaintTurnedImage is both a painter in its own right and the image step inside that composition.
 */
#include "controls/containers/PictureLook.h"

#include "foundation/Helpers/GraphicsHelper.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Drawing2D/GraphicsPath.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/ImageAnimator.h"
#include "platform/drawing/OffscreenLayer.h"
#include "platform/drawing/RectangleF.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/TextureBrush.h"
#include "platform/forms/PictureBox.h"

namespace Orva::Qiv::WinForms {

using Helpers::GraphicsHelper;
using System::Drawing::Bitmap;
using System::Drawing::Graphics;
using System::Drawing::Image;
using System::Drawing::RectangleF;
namespace D2 = System::Drawing::Drawing2D;

PictureLook GatherPictureLook(System::Windows::Forms::PictureBox& box, Enums::FlipOrientation flip, float rotate,
                              System::Drawing::Color fillColor) {
    PictureLook look;
    look.client = box.GetClientRectangle();
    look.image = box.GetImage();
    // Dropped before the frame update, so a disposed image is never touched again and the later
    // null checks fall through to the fill colour.
    if (look.image && look.image->IsDisposed()) look.image.reset();
    if (look.image) System::Drawing::ImageAnimator::UpdateFrames(look.image);
    look.flip = flip;
    look.rotate = rotate;
    look.padding = box.GetPadding();
    look.sizeMode = box.GetSizeMode();
    look.fillColor = fillColor;
    return look;
}

namespace {

System::Drawing::Rectangle ImagePlace(const PictureLook& look) {
    return GraphicsHelper::ImageRectangleFromSizeMode(look.image.get(), look.client, look.padding, look.sizeMode);
}

}  // namespace

void PaintTurnedImage(Graphics& g, const PictureLook& look) {
    if (!look.image) return;
    const std::shared_ptr<Image> turned = GraphicsHelper::FlipRotateImage(look.image, look.flip, look.rotate);
    // Measured on the unturned image, which gives the right place because turning keeps the
    // image's canvas size.
    const System::Drawing::Rectangle place = ImagePlace(look);
    if (place.Width <= 0 || place.Height <= 0) return;
    g.DrawImage(*turned, place);
}

std::shared_ptr<Bitmap> ComposePicture(const PictureLook& look, System::Drawing::Rectangle area) {
    std::shared_ptr<Bitmap> picture = System::Drawing::OffscreenLayer::Create(area);
    if (!picture) return nullptr;
    std::unique_ptr<Graphics> g = Graphics::FromImage(*picture);
    // Shifts control coordinates into the bitmap: with area.X = 40, control x 40 lands on bitmap x
    // 0. The negation is done in double because the smallest int has no positive counterpart.
    g->TranslateTransform(static_cast<float>(-static_cast<double>(area.X)),
                          static_cast<float>(-static_cast<double>(area.Y)));
    // The fill colour stands in for a missing image only; it is not painted behind one, so
    // uncovered pixels stay transparent.
    if (look.image) {
        PaintTurnedImage(*g, look);
    } else {
        System::Drawing::SolidBrush fill(look.fillColor);
        g->FillRectangle(fill, look.client);
    }
    return picture;
}

namespace {

// The composed picture of the part of the client rectangle that can show
// (see OffscreenLayer), as a brush laid 1:1 on the control; null when
// nothing shows.
std::unique_ptr<System::Drawing::TextureBrush> PictureBrush(Graphics& g, const PictureLook& look) {
    const System::Drawing::Rectangle area =
        System::Drawing::OffscreenLayer::Bounds(look.client, System::Drawing::OffscreenLayer::VisibleBounds(g));
    std::shared_ptr<Bitmap> picture = ComposePicture(look, area);
    if (!picture) return nullptr;
    auto brush = std::make_unique<System::Drawing::TextureBrush>(picture);
    // Undoes the shift made in ComposePicture: bitmap x 0 goes back to control x 40 when area.X is
    // 40. Without it the texture would start at the control's origin and the picture would be
    // displaced whenever the area does not begin there.
    brush->TranslateTransform(static_cast<float>(area.X), static_cast<float>(area.Y));
    return brush;
}

}  // namespace

void PaintRoundedPicture(Graphics& g, const PictureLook& look, int radius, const Suite::CustomizableEdges* edges) {
    if (!look.HasContent()) return;
    std::unique_ptr<System::Drawing::TextureBrush> picture = PictureBrush(g, look);
    if (!picture) return;
    // Set only once there is something to paint, and left set on g afterwards.
    g.SetSmoothingMode(D2::SmoothingMode::AntiAlias);
    System::Drawing::TextureBrush& brush = *picture;
    const D2::GraphicsPath outline = GraphicsHelper::RoundRect(GraphicsHelper::SmoothRect(RectangleF(look.client)),
                                                               static_cast<float>(radius) * 2.0f, edges);
    g.FillPath(brush, outline);
}

void PaintCirclePicture(Graphics& g, const PictureLook& look) {
    if (!look.HasContent()) return;
    std::unique_ptr<System::Drawing::TextureBrush> picture = PictureBrush(g, look);
    if (!picture) return;
    System::Drawing::TextureBrush& brush = *picture;
    D2::GraphicsPath ellipse;
    ellipse.AddEllipse(GraphicsHelper::SmoothRect(RectangleF(look.client)));
    g.FillPath(brush, ellipse);
}

void LoadPictureLocation(System::Windows::Forms::PictureBox& box, const std::string& location) {
    std::shared_ptr<Image> result;
    if (location.empty()) {
        result = box.GetErrorImage();
    } else {
        try {
            result = System::Windows::Forms::PictureBox::LoadImageLocation(location);
        } catch (const System::Exception&) {
            // Every failure (unreadable, refused, failed download, not an
            // image) shows the error image; nothing is reported.
            result = box.GetErrorImage();
        }
    }
    // When the load fails and the box has no error image either, result is null and the box keeps
    // the image it already shows.
    if (result) box.SetImage(std::move(result));
}

}  // namespace Orva::Qiv::WinForms
